// The templates of cells, tiles, the frame, and the layers under and over the pieces.

#include <fmt/core.h>

#include "content/board/board_content.h"
#include "engine/anim/tweens/tweens.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/scene/scene.h"
#include "fx/flights/bezier_fly_object.h"
#include "fx/flights/fly_object.h"
#include "level/cells/node.h"
#include "level/cells/tile.h"
#include "pieces/layers/cell_layers.h"
#include "pieces/layers/covering.h"
#include "shell/config/configure.h"
#include "shell/config/sorting_orders.h"

namespace Korvane::Vardelle {
namespace {

// One above the locks, so the cloth covers a locked piece. The plaque takes one more, and the
// picture and count on it two more.
constexpr int kCoveringOrder = SortingOrders::S_Lock + 1;
constexpr int kFlightOrder = 30;

/// Keeps a cell's soft mask to the floor: over a hole it would light the water.
class FloorOnly final : public Component {
    // The mask must already hang under its cell when it starts, because the cell is looked up
    // through the parent here and nowhere else. Without a parent, or with one that has no Node,
    // the mask stays visible.
    void OnStart() override {
        const Ref<Node> cell = Object().Parent() ? Object().Parent()->Get<Node>() : nullptr;
        if (cell && !cell->CanStoreItem()) Object().SetActive(false);
    }
};

/// A template that is one sprite and whatever `finish` adds.
Template& AddSprite(Catalog& catalog, std::string_view path, const std::string& picture, int order,
                    const Builder& finish = {}) {
    // Captures by value, so the builder owns its copies of `picture` and `finish`. Callers pass
    // temporaries, which are gone by the time a builder runs after this call; a capture by
    // reference would dangle.
    const auto build = [=](SceneObject& root) {
        root.Add<SpriteRenderer>(picture, order);
        if (finish) finish(root);
    };
    Template& added = catalog.AddTemplate(path, build);
    // The icon is the sprite itself unless the caller overwrites it through the returned
    // reference.
    added.spritePath = picture;
    return added;
}

// `Layer` cannot be deduced from the arguments, so each call names it. The number behind `type`
// ends the texture's name: "jelly" with a type of value 2 loads "jelly2" from the sprite folder.
// Renumbering the enum therefore changes which pictures are loaded.
template <class Layer, class Type>
Template& AddLayer(Catalog& catalog, std::string_view path, std::string_view picture, Type type, int order) {
    return AddSprite(catalog, path,
                     fmt::format("{}{}{}", Configure::SpritePath, picture, static_cast<int>(type)), order,
                     [type](SceneObject& root) { root.Add<Layer>().type = type; });
}

void AddFloor(Catalog& catalog) {
    const auto tile = [](SceneObject& root) { root.Add<Tile>(); };
    catalog.AddTemplate(Configure::NodePrefabPath, [](SceneObject& root) { root.Add<Node>(); });
    catalog.AddTemplate(Configure::NodeBlurMaskPrefabPath, [](SceneObject& root) {
        // The picture is a child, so when FloorOnly switches off the root, the picture goes with
        // it.
        AddPicture(root, "Sprite", "Textures/map/node_blur", Configure::orderTIle);
        root.Add<FloorOnly>();
    });
    // Has no sprite but still carries a Tile, like the light and dark ones.
    catalog.AddTemplate(Configure::NoneTilePrefabPath, tile);
    AddSprite(catalog, Configure::LightTilePrefabPath, "Textures/map/LightTile", Configure::orderTIle, tile);
    AddSprite(catalog, Configure::DarkTilePrefabPath, "Textures/map/DarkTile", Configure::orderTIle, tile);

    // Three shapes in four turns make twelve templates, from map_bar_outer_0 to map_bar_inner_3.
    // The template's path and its texture end in the same name, so a new shape needs a texture for
    // each of its four turns.
    for (const std::string_view shape : {"outer", "line", "inner"}) {
        for (int turn = 0; turn < 4; ++turn) {
            const std::string name = fmt::format("map_bar_{}_{}", shape, turn);
            AddSprite(catalog, fmt::format("{}{}", Configure::TileBar, name), "Textures/map/" + name,
                      Configure::orderBear);
        }
    }
    AddSprite(catalog, Configure::verticalBar, "Textures/map/map_bar_d0", Configure::orderItem);
    AddSprite(catalog, Configure::horizontalBar, "Textures/map/map_bar_d1", Configure::orderItem);
}

void ExitArrow(SceneObject& root) {
    SceneObject& arrow = AddPicture(root, "Arrow", Configure::map_exit, Configure::orderOil, {0, 0.12f});
    // Starts at the 0.12 set above, eases down to 0 in 0.6 seconds and then returns, so a full bob
    // takes 1.2 seconds. It has no last loop.
    TweenLocalMoveY(arrow, 0, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopStyle::BackAndForth);
}

// Builds the cloth and hands Covering the three renderers it refers to: the border, the wanted
// piece and the count. The last two hang under the plaque, so they move with it.
void Sailcloth(SceneObject& root) {
    Covering& covering = root.Add<Covering>();
    covering.border = root.Add<SpriteRenderer>("Textures/symbol/covering", kCoveringOrder);
    SceneObject& plaque = AddPicture(root, "Plaque", "Textures/symbol/covering_plaque", kCoveringOrder + 1);
    SceneObject& wanted = AddPicture(plaque, "Wanted", "Textures/symbol/f0", kCoveringOrder + 2, {0, 0.17f});
    // Shrinks the wanted piece alone. The count is its sibling, not its child, and keeps its size.
    wanted.SetLocalScale(0.55f);
    covering.wantedItem = wanted.Get<SpriteRenderer>();
    covering.text = AddNumber(plaque, "Count", kCoveringOrder + 2, {0, -0.33f}, Color::Hex(0x6b3a14));
}

void FlyingCopy(SceneObject& root) {
    root.SetLayer(RenderLayer::FX);
    // No picture is given here, so the copy shows nothing until its renderer gets a sprite.
    root.Add<SpriteRenderer>().sortingOrder = kFlightOrder;
    BezierFlyObject& flight = root.Add<BezierFlyObject>();
    flight.shouldRotate = false;
    flight.cornerScale = 1.3f;
    flight.cornerOffsetY = 1.5f;
}

void FlyingFishbowl(SceneObject& root) {
    root.SetLayer(RenderLayer::FX);
    // Unlike FlyingCopy, the sprite is fixed and sits on a child, so the root has no renderer of
    // its own.
    AddPicture(root, "Object", "Textures/symbol/fishbowl", kFlightOrder);
    FlyObject& flight = root.Add<FlyObject>();
    flight.shouldRotate = false;
    flight.cornerScale = 1.4f;
    flight.cornerOffsetY = 3;
}

}  // namespace

void AddCellTemplates(Catalog& catalog) {
    AddFloor(catalog);
    // The same constant is the template's path here and the arrow's texture in ExitArrow, so
    // changing it affects both.
    catalog.AddTemplate(Configure::map_exit, ExitArrow);

    // A template's sprite is its icon among the targets.
    AddLayer<Jelly>(catalog, Configure::Jelly1, "jelly", JellyType::Jelly1, Configure::orderJelly)
        .spritePath = "Textures/symbol/target_jelly";
    // Keeps the icon that AddSprite set, its own texture. Of the jelly and oil layers, only the
    // first of each gets a target icon.
    AddLayer<Jelly>(catalog, Configure::Jelly2, "jelly", JellyType::Jelly2, Configure::orderJelly);
    AddLayer<Oil>(catalog, Configure::Oil1, "oil", OilType::Oil1, SortingOrders::S_Oil).spritePath =
        "Textures/symbol/target_oil";
    AddLayer<Oil>(catalog, Configure::Oil2, "oil", OilType::Oil2, SortingOrders::S_Oil);
    AddLayer<Lock>(catalog, Configure::Lock1, "lock", LockType::Lock1, SortingOrders::S_Lock);
    AddLayer<Lock>(catalog, Configure::Lock2, "lock", LockType::Lock2, SortingOrders::S_Lock);
    AddSprite(catalog, Configure::JellyBear, "Textures/symbol/jellybear", Configure::orderBear);
    AddSprite(catalog, Configure::FootclothPrefab, std::string{Configure::Footcloth},
              SortingOrders::S_Footcloth, [](SceneObject& root) { root.Add<Footcloth>(); });

    // The three paths below are literals, so a lookup must spell them in exactly the same way.
    catalog.AddTemplate("Prefabs/Items/Covering", Sailcloth);
    catalog.AddTemplate("Prefabs/FlyObjectInGame/BezierFlyObject", FlyingCopy);
    catalog.AddTemplate("Prefabs/FlyObjectInGame/Fishbowl", FlyingFishbowl);
}

}  // namespace Korvane::Vardelle
