#pragma once

#include <optional>
#include <string_view>

#include "pieces/item_type.h"

namespace Korvane::Vardelle {

/// A timebomb can show no higher number.
inline constexpr int kMaxTimebombCounter = 99;

/// The kind that a code of the level text names, compared exactly; nothing for an unknown code.
std::optional<ItemType> ParsePieceCode(std::string_view code);

}  // namespace Korvane::Vardelle
