#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

class PurchasePop : public Creatable<PurchasePop, QJBasePopup> {};

}  // namespace zivrel
