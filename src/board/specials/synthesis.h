#pragma once

#include <span>

#include "shell/prelude.h"

// The flash of a group that flies together, turned to fit its shape. It shows at `heir`, the piece that
// becomes the special.
namespace Korvane::Vardelle {

class Item;

/// A streak that lies along a row when not turned.
void ShowLineSynthesis(std::span<const Ref<Item>> group, const Item& heir);

/// An L with its arms to the right and upward, or a T with its bar along the row and its stem upward.
void ShowBombSynthesis(std::span<const Ref<Item>> group, const Item& heir);

}  // namespace Korvane::Vardelle
