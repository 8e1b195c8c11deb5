// An OK from the points service takes a record out of the queue for good, so nothing but a zero may read as one.

#include <algorithm>

#include "Fuzz.h"
#include "core/points/HttpConnectCustom.h"

using namespace zivrel;

namespace {

bool startsWithZero(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    return !digits.empty() && digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(fuzz::beginInput(data, size));
    const bool accepted = HttpConnectCustom::analyzeResponData(body) == POINT_SERVER_STATUS_OK;
    fuzz::require(accepted == startsWithZero(body), "a reply is OK exactly when it starts with the number 0");
    return 0;
}
