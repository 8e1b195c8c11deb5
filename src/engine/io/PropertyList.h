#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

// XML property lists whose root is a dictionary.

namespace engine {

/// Nothing when the text is not such a list. Dates and data are read as their text.
std::optional<ValueMap> parsePropertyList(std::string_view xml);

/// Null values are left out.
std::string formatPropertyList(const ValueMap& entries);

/// Reads an asset; a missing or malformed one is reported.
std::optional<ValueMap> loadPropertyListAsset(const std::string& name);

}  // namespace engine
