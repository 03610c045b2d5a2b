#pragma once

// What the files of this folder share.

#include <string_view>
#include <vector>

#include "content/kit/kit.h"
#include "engine/assets/catalog.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {

/// The reward popup, the daily reward and the free coins.
void AddRewardPanels(Catalog& catalog);
/// The chests' tip and the star gift.
void AddChestPanels(Catalog& catalog);
void AddGiftPage(Catalog& catalog);
void AddBuyLifePanel(Catalog& catalog);
void AddStorePanel(Catalog& catalog);
void AddRankPanel(Catalog& catalog);

/// The width of a row in a list that fills a page.
inline constexpr float kRowWidth = 432;

std::string_view RewardIconPath(VideoRewardType type);
/// The icon table of a panel that shows rewards.
std::vector<VideoRewardItem> RewardIcons();

/// The head pictures of other players.
std::vector<const Sprite*> Avatars();

/// Turning rays on a soft light, to stand behind a prize.
SceneObject& AddHalo(Kit::Host parent, std::string name, const Kit::Box& box,
                     Color color = Kit::Palette::kGold);

/// Furnishes a page that leaves room for the map's two bars: the scenery "RawImage", a tall dark frame, and
/// "ImageTitle" on its upper edge. Its inside is `PageColumn(452, 148, 104)`.
void AddPageFrame(Kit::Host content, std::string_view title);

}  // namespace Korvane::Vardelle
