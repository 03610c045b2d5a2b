#pragma once

#include <array>
#include <string>
#include <string_view>

#include "pieces/item_type.h"
#include "shell/config/paths/effect_paths.h"
#include "shell/config/paths/picture_paths.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/config/paths/sound_paths.h"
#include "shell/config/tables/kind_table.h"

/// The game's book of names. An asset path has no extension; one that ends in "/" is a folder, and a prefix
/// is completed with a number or a name by whoever uses it.
namespace Korvane::Vardelle::Configure {

inline constexpr std::string_view ConfigDir = "Config/";

// Scenes.
inline constexpr std::string_view LevelSelect = "LevelSelectVardelle";
inline constexpr std::string_view LevelPlay = "Play";

// What coins buy, as the statistics name it.
inline constexpr std::string_view PROP_HAMMER = "prop_hammer";
inline constexpr std::string_view PROP_BOMB = "prop_bomb";
inline constexpr std::string_view PROP_SAME = "prop_same";
inline constexpr std::string_view PROP_PRE_COLROW = "prop_pre_colrow";
inline constexpr std::string_view PROP_PRE_BOMB = "prop_pre_bomb";
inline constexpr std::string_view PROP_PRE_SAME = "prop_pre_same";
inline constexpr std::string_view PROP_FIVE_MOVE = "prop_five_move";

// Where a rewarded video was started, as the statistics name it.
inline constexpr std::string_view USE_VIDEO_MAIN = "video_main";
inline constexpr std::string_view USE_VIDEO_STORE = "video_store";
inline constexpr std::string_view USE_VIDEO_BUY_PRE_ITEM = "video_buy_pre_item";
inline constexpr std::string_view USE_VIDEO_BUY_PROP = "video_buy_prop";
inline constexpr std::string_view USE_VIDEO_OUTMOVE = "video_outmove";
inline constexpr std::string_view USE_VIDEO_WIN = "video_win";
inline constexpr std::string_view USE_VIDEO_LOSE = "video_lose";

// Sorting orders of the board's layers.
inline constexpr int orderTIle = 0;
inline constexpr int orderBear = 1;
inline constexpr int orderJelly = 2;
inline constexpr int orderItem = 3;
inline constexpr int orderOil = 4;
inline constexpr int orderLock = 5;

/// Seconds after a request for lives before the next may be made.
inline constexpr int AskLifeInterval = 14400;
/// Whole seconds from a request for lives to its first answer: from the first up to, not including, the
/// second.
inline constexpr int LifeAnswerSoonest = 1800;
inline constexpr int LifeAnswerLatest = 3600;

/// Stars that fill one star chest.
inline constexpr int ChestStarTargetAmount = 20;

namespace GameConfig {
inline constexpr int LifeMaxAmount = 5;
}

namespace StaticConfigPath {
inline constexpr std::string_view SKU = "Config/SKUTable";
}

inline constexpr std::array cookieTypeList{ItemType::Cookie1, ItemType::Cookie2, ItemType::Cookie3,
                                           ItemType::Cookie4, ItemType::Cookie5, ItemType::Cookie6};
inline constexpr std::array butterflyTypeList{ItemType::Butterfly1, ItemType::Butterfly2,
                                              ItemType::Butterfly3, ItemType::Butterfly4,
                                              ItemType::Butterfly5, ItemType::Butterfly6};

/// The sprite or template that a piece takes when it changes to the kind.
extern const KindTable TypeResourcePathDict;

/// The path of a special's picture, or the prefix of a numbered family's pictures.
extern const KindTable typePrefixDict;

/// The skin that dresses the skeleton of a special, or "default" for any other kind.
std::string GetSpineSymbolSkinName(ItemType itemType);

}  // namespace Korvane::Vardelle::Configure

namespace Korvane::Vardelle::PathConst::Paths {

inline constexpr std::string_view Resources = "Resources/";
inline constexpr std::string_view PrefabsPath = Configure::PrefabsPath;
inline constexpr std::string_view SoundPath = Configure::SoundPath;
inline constexpr std::string_view FXPath = Configure::FXPath;
inline constexpr std::string_view FlyObjectsPath = "Prefabs/FlyObjectInGame/";
inline constexpr std::string_view SpineFilePath = "Prefabs/SpineAnim/Bytes/";

}  // namespace Korvane::Vardelle::PathConst::Paths
