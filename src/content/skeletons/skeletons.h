#pragma once

#include <string>
#include <string_view>

#include "engine/anim/skeletons/skeleton_data.h"
#include "engine/assets/catalog.h"
#include "shell/prelude.h"

// What the files of this folder share.

namespace Korvane::Vardelle {

/// Line breakers, bombs and the rainbow, which are skins of one figure; and the jellyfish.
void AddSpecialSkeletons(Catalog& catalog);
/// The freed seahorse and the climbing pufferfish.
void AddCreatureSkeletons(Catalog& catalog);
void AddGiftBoxSkeleton(Catalog& catalog);
void AddLevelGroupSkeleton(Catalog& catalog);

/// The star gift of the interface: "gift_idle2" while it waits, "gift_idle" once it is due, and "gift_open".
SkeletonData StarGift();

/// The path of a sprite that is one moving part of a figure.
std::string FigurePart(std::string_view name);

}  // namespace Korvane::Vardelle
