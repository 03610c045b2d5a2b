/*
 * Registers the panels of the meta interface and supplies what they share: reward icons, avatars,
 * a halo and the page frame. AddMetaInterface only passes the catalog on to one function for each
 * group of panels.
 */
#include "content/meta_ui/meta_ui.h"

#include <array>

#include "content/content.h"
#include "content/scenery/places.h"
#include "content/scenery/scenery.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// In the order of `VideoRewardType`.
constexpr std::array<std::string_view, static_cast<int>(VideoRewardType::Count)> kRewardIcons{
    "UI/coin",      "UI/before_line", "UI/before_bomb", "UI/before_rainbow", "UI/icon_hammer",
    "UI/icon_bomb", "UI/icon_same",   "UI/heart",       "UI/heart_infinite"};

// The pictures must be numbered from 0 to 7 without a gap.
constexpr int kAvatarCount = 8;

}  // namespace

void AddMetaInterface(Catalog& catalog) {
    AddRewardPanels(catalog);
    AddChestPanels(catalog);
    AddGiftPage(catalog);
    AddBuyLifePanel(catalog);
    AddStorePanel(catalog);
    AddRankPanel(catalog);
}

std::string_view RewardIconPath(VideoRewardType type) {
    // Throws for a value outside the table, Count included. The view points at a literal, so it
    // stays valid.
    return kRewardIcons.at(static_cast<int>(type));
}

// Entry n holds the type with value n. A type added to the enum without a path in kRewardIcons
// would still compile and leave an empty path here.
std::vector<VideoRewardItem> RewardIcons() {
    std::vector<VideoRewardItem> table;
    for (int type = 0; type < std::ssize(kRewardIcons); ++type) {
        table.push_back({static_cast<VideoRewardType>(type), Load<Sprite>(kRewardIcons[type])});
    }
    return table;
}

std::vector<const Sprite*> Avatars() {
    std::vector<const Sprite*> heads;
    for (int head = 0; head < kAvatarCount; ++head) {
        heads.push_back(Load<Sprite>(fmt::format("UI/avatar_{}", head)));
    }
    return heads;
}

SceneObject& AddHalo(Host parent, std::string name, const Box& box, Color color) {
    SceneObject& halo = AddGroup(parent, std::move(name), box);
    AddIcon(halo, "Glow", Fill(), "UI/glow").color = color.WithAlpha(0.7f);
    // Added after the glow, so the rays turn in front of it.
    AddRays(halo, "Rays", Fill(), color.WithAlpha(0.6f));
    return halo;
}

// The order of the calls is the order of the layers: scenery, backing, frame, title. The ribbon
// reaches down to 146 from the top, which is why the inside starts at 148 although the backing
// starts at 102.
void AddPageFrame(Host content, std::string_view title) {
    AddScenery(AddGroup(content, "RawImage"), EpisodeBackdrops().front(), Mood::Calm);
    // The frame's own picture would let a dialog beneath show through.
    Image& backing = AddPlate(content, "Backing", PageColumn(460, 102, 98), "UI/rounded");
    backing.color = Palette::kNavy;
    // The negative margin lets the frame stand 2 beyond the backing, whose edge stays covered.
    AddPlate(backing, "Frame", Fill(-2), "UI/inset_dark");
    AddRibbon(content, "ImageTitle", At(Anchor::kTop, 0, -110, 340, 72), title);
}

}  // namespace Korvane::Vardelle
