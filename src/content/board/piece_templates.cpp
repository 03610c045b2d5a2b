// The templates of pieces and obstacles that are drawn by sprites. Specials are skeletons.

#include <fmt/core.h>

#include "content/board/board_content.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"
#include "shell/config/tables/data_map_const.h"

namespace Korvane::Vardelle {
namespace {

// Bounds the stone, coconut and MoveStaticStone families as well as the gems on each shell leaf.
// Chocolate has its own count.
constexpr int kMostLayers = 5;
constexpr int kOverPiece = Item::kSortingOrder + 1;

/// A template's picture has its name, in the folder of the board's symbols.
std::string PictureOf(std::string_view templatePath) {
    // Takes what follows the last slash. A bare name such as "num0" works too: `rfind` then gives
    // `npos`, adding 1 wraps it to 0, and the whole name is kept.
    return fmt::format("{}{}", Configure::SpritePath, templatePath.substr(templatePath.rfind('/') + 1));
}

void MakePiece(SceneObject& root, ItemType type, int color) {
    Item& item = root.Add<Item>();
    item.type = type;
    item.color = color;
}

// The sprite sits on the root beside the Item. `picture` is copied into the builder, which may
// outlive the caller's string.
void AddPiece(Catalog& catalog, std::string_view path, ItemType type, int color, const std::string& picture) {
    catalog
        .AddTemplate(path,
                     [=](SceneObject& root) {
                         root.Add<SpriteRenderer>(picture, Item::kSortingOrder);
                         MakePiece(root, type, color);
                     })
        .spritePath = picture;
}

/// A kind whose template the builders find in the table of paths.
void AddListedPiece(Catalog& catalog, ItemType type, int color = kColorless) {
    // The type needs an entry in the table, since both the template's path and its picture come
    // from it.
    const std::string path = DataMapConst::mapItemTypeAndPrefabPath[type];
    AddPiece(catalog, path, type, color, PictureOf(path));
}

void AddCookie(Catalog& catalog, int color) {
    const std::string path = DataMapConst::mapItemTypeAndPrefabPath[CookieOf(color)];
    const std::string picture = PictureOf(path);
    catalog
        .AddTemplate(path,
                     [=](SceneObject& root) {
                         // The picture is the cookie's first child, the object that TryHit in
                         // waves.cpp puts back to rest. Another child added before it would take
                         // that place.
                         root.AddChild("Sprite").Add<SpriteRenderer>(picture, Item::kSortingOrder);
                         MakePiece(root, CookieOf(color), color);
                     })
        .spritePath = picture;
}

void AddTimebomb(Catalog& catalog, int color) {
    // Colours count from 1 but these paths from 0, so colour 1 asks for number 0. All timebombs
    // share one ItemType, and only the colour tells them apart.
    const std::string path = Numbered(Configure::timebombPrefix, color - 1);
    const std::string picture = PictureOf(path);
    catalog
        .AddTemplate(path,
                     [=](SceneObject& root) {
                         // Keep this name: the clips in piece_clips.cpp aim their second track at
                         // "timer_bomb". The frame and the number hang below it, so they squash
                         // and swing along with the picture.
                         SceneObject& mine = AddPicture(root, "timer_bomb", picture, Item::kSortingOrder);
                         SceneObject& frame =
                             AddPicture(mine, "bomb_timer_frame", PictureOf("bomb_timer_frame"), kOverPiece,
                                        {0.24f, -0.32f});
                         AddPicture(frame, "num", PictureOf("num0"), kOverPiece + 1);
                         MakePiece(root, ItemType::Timebomb, color);
                     })
        .spritePath = picture;
}

void Fishbowl(SceneObject& root) {
    root.Add<SpriteRenderer>(PictureOf(Configure::FishboxPrefab), Item::kSortingOrder);
    AddNumber(root, "Number", kOverPiece, {0, -0.36f}, kWhite);
    // The fishbowl goes by the type FireflyBox, so code that looks for it by type must use that
    // name.
    MakePiece(root, ItemType::FireflyBox, kColorless);
}

/// A block's drawing hangs on its lower left piece. `fill` dresses each quarter, turned by `degrees` from
/// the upper left one.
template <class Fill>
SceneObject& BlockContainer(SceneObject& root, Fill fill) {
    // Half of a cell 1.28 wide. The container's offset puts it where the block's four cells meet.
    // The "Center" quarter then lands at 0.64 - 0.64 = 0 on both axes, right on the lower left
    // piece, and "TopRight" at 1.28, 1.28.
    constexpr float kHalfCell = 0.64f;
    // The names are as seen from the lower left piece: "Center" is its own quarter, "Top" the one
    // above and "Right" the one beside it. The order runs counterclockwise, 90 degrees a step.
    const struct {
        const char* name;
        const char* corner;
        Vec2 toward;
        float degrees;
    } quarters[] = {{"Top", "left_top", {-1, 1}, 0},
                    {"Center", "left_bottom", {-1, -1}, 90},
                    {"Right", "right_bottom", {1, -1}, 180},
                    {"TopRight", "right_top", {1, 1}, 270}};

    SceneObject& container = root.AddChild("Container");
    container.SetLocalPosition({kHalfCell, kHalfCell, 0});
    for (const auto& [name, corner, toward, degrees] : quarters) {
        SceneObject& quarter = container.AddChild(name);
        quarter.SetLocalPosition({toward * kHalfCell, 0});
        // The quarter is already in place. `fill` may pick a texture by corner, as the cake does,
        // or turn a shared one by the degrees, as the pearl's leaves do.
        fill(quarter, corner, degrees);
    }
    return container;
}

/// A powder keg, boarded up with two planks to a quarter.
void CakeDrawing(SceneObject& root) {
    SceneObject& container = BlockContainer(root, [](SceneObject& quarter, const char* corner, float) {
        // Each corner has textures of its own, such as cake_left_top1 and cake_left_top2, so the
        // degrees go unused. The second plank lies over the first.
        for (const int layer : {1, 2}) {
            AddPicture(quarter, std::to_string(layer), PictureOf(fmt::format("cake_{}{}", corner, layer)),
                       kOverPiece + layer);
        }
    });
    AddPicture(container, "07", PictureOf("cake_keg"), kOverPiece);
    AddPicture(container, "Wood", PictureOf("cake_frame"), kOverPiece + 3);
}

/// A giant pearl under four shell leaves, each set with five gems along its rim.
void FiveLayerBombDrawing(SceneObject& root) {
    SceneObject& container = BlockContainer(root, [](SceneObject& quarter, const char*, float degrees) {
        // Turns the whole quarter, so one leaf texture and one set of gem positions serve all four
        // corners.
        quarter.SetLocalRotation(RotationZ(degrees));
        quarter.Add<SpriteRenderer>(PictureOf("vault_leaf"), kOverPiece + 1);
        for (int layer = 1; layer <= kMostLayers; ++layer) {
            // The rim is an arc of radius 0.94 around the block's middle, which lies at 0.64,
            // -0.64 from the upper left quarter; that must match kHalfCell. Gems sit at 103, 119,
            // 135, 151 and 167 degrees, evenly about the diagonal. The third comes out near -0.02,
            // 0.02, almost at the middle of its quarter.
            const Vec2 alongRim = RotationZ(87.0f + 16.0f * static_cast<float>(layer)) * Vec3{0.94f, 0, 0};
            AddPicture(quarter, std::to_string(layer), PictureOf("vault_gem"), kOverPiece + 2,
                       Vec2{0.64f, -0.64f} + alongRim);
        }
    });
    // Lowest of the three orders, so the leaves and then the gems lie over the pearl.
    AddPicture(container, "4", PictureOf("vault_pearl"), kOverPiece);
}

}  // namespace

void AddPieceTemplates(Catalog& catalog) {
    using enum ItemType;
    // Starts at 1, as AddTimebomb relies on when it subtracts one.
    for (int color = 1; color <= kColorCount; ++color) {
        AddCookie(catalog, color);
        AddTimebomb(catalog, color);
        AddListedPiece(catalog, EggOf(color), color);
    }
    for (int layers = 1; layers <= kMostLayers; ++layers) {
        AddListedPiece(catalog, NthOfFamily(Stone1Layer, layers));
        AddListedPiece(catalog, NthOfFamily(Coconut1Layer, layers));
        // This family's paths come from a numbered prefix, not from the table, so AddListedPiece
        // does not fit.
        const std::string amphora = Numbered(Configure::MoveStaticStonePrefabPrefix, layers);
        AddPiece(catalog, amphora, NthOfFamily(MoveStaticStone1, layers), kColorless, PictureOf(amphora));
    }
    // The limit follows the enum's range from first to last chocolate. The path is in the table,
    // but the picture is numbered separately and not derived from that path.
    for (int layers = 1; layers <= NumberInFamily(Chocolate1Layer, Chocolate6Layer); ++layers) {
        const ItemType type = NthOfFamily(Chocolate1Layer, layers);
        AddPiece(catalog, DataMapConst::mapItemTypeAndPrefabPath[type], type, kColorless,
                 Numbered(Configure::chocolatePrefix, layers));
    }
    AddListedPiece(catalog, StoneOil);
    // A cat's colour is the number by which its target knows it.
    AddListedPiece(catalog, Cat1, 1);
    AddListedPiece(catalog, Cat2, 2);
    AddPiece(catalog, Configure::monster, Monster, kColorless, PictureOf(Configure::monster));

    catalog.AddTemplate(Configure::FishboxPrefab, Fishbowl).spritePath = PictureOf(Configure::FishboxPrefab);
    // An Item with no renderer, so the piece exists but draws nothing.
    catalog.AddTemplate(Configure::EmptyItem, [](SceneObject& root) { MakePiece(root, None, kColorless); });
    // The two blocks register only a drawing: their builders add no Item, and no icon is set here.
    catalog.AddTemplate(Configure::SymbolCake, CakeDrawing);
    catalog.AddTemplate(Configure::SymbolFiveLayerBomb, FiveLayerBombDrawing);
}

}  // namespace Korvane::Vardelle
