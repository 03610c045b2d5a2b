// Makes the object of each kind of piece on a cell. What a piece does once it stands is in item/.

#include <algorithm>

#include <fmt/core.h>

#include "board/board.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/render/renderers/text_renderer.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"
#include "fx/skeletons/attach_to_spine_bone.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/blocks/block_symbol_base.h"
#include "pieces/builders/item_creator.h"
#include "pieces/item.h"
#include "shell/config/configure.h"
#include "shell/config/paths/numbered.h"
#include "shell/config/sorting_orders.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/resources/resource_manager.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

/// A bomb's sparks die down while it waits.
constexpr float kFuseSeconds = 5;
/// A rainbow that a level's script drops in names no colour at all.
constexpr int kScriptedRainbowColor = -1;

int RandomColor() {
    return PlayRandom().Range(1, kColorCount + 1);
}

/// Makes the cell's new piece. Its object gets its look from `dress`, and knows its kind before its
/// creation step runs.
Ref<Item> Build(Node& node, ItemType type, const Builder& dress) {
    // `dress` goes first because a template may bring its own `Item`, which `GetOrAdd` then keeps;
    // after a bare sprite it adds one. The kind must be set before `Initialize` runs.
    const auto build = [&](SceneObject& root) {
        dress(root);
        Item& item = root.GetOrAdd<Item>();
        item.type = type;
        item.Initialize(node);
    };
    // Only the pointer to an earlier piece is overwritten here. `ChangeTo` therefore destroys the
    // old piece before it builds the new one.
    node.item = Instantiate("Item", build, node.Object())->Get<Item>();
    return node.item;
}

// Null when the template does not load, and then the cell is left as it was. Callers check before
// they touch the result.
Ref<Item> FromTemplate(Node& node, ItemType type, std::string_view path) {
    const Template* source = Load<Template>(path);
    return source ? Build(node, type, source->build) : nullptr;
}

// The lambda holds only a view of `path`, often of a temporary string. That works because the
// build runs before this call returns.
Ref<Item> FromSprite(Node& node, ItemType type, std::string_view path) {
    return Build(node, type, [path](SceneObject& root) { root.Add<SpriteRenderer>(path); });
}

// Lets a null piece through, so a builder that can fail may be wrapped without a check of its own.
Ref<Item> WithLayers(Ref<Item> item, int layerNumber) {
    if (item) item->layerNumber = layerNumber;
    return item;
}

/// A special, drawn by a skeleton.
Ref<Item> CreateItemGameObject(Node& node, ItemType type) {
    // Nothing dresses the object at this point: the look comes from `SetSpineSprite` below, once
    // the kind and colour are in place.
    const Ref<Item> item = Build(node, type, [](SceneObject&) {});
    item->Object().SetName(fmt::format("Item {}", ToString(type)));
    item->color = ColorOf(type);
    const Ref<SceneObject> skeleton = item->SetSpineSprite();

    ParticleManager& particles = ParticleManager::Instance();
    if (item->IsCookieRainbow()) {
        const auto glow =
            particles.SpawnParticle(Configure::effect_same_daiji, {}, item->Object(), particles.kKeep);
        if (glow) Util::SetLayerRecursively(*glow, RenderLayer::Default);
    } else if (item->IsBombBreaker()) {
        const auto sparks =
            particles.SpawnParticle(Configure::effect_bomb_daiji, {}, item->Object(), kFuseSeconds);
        // The sparks are tied to the skeleton's bone, so they follow the fuse as the bomb is
        // animated.
        if (sparks) sparks->Add<AttachToSpineBone>().Set(skeleton, "slotFire");
    }
    return item;
}

// `color` counts from 1 but the templates count from 0, so colour 3 loads number 2.
Ref<Item> BuildTimebomb(Node& node, int color, int count) {
    const Ref<Item> item =
        FromTemplate(node, ItemType::Timebomb, Numbered(Configure::timebombPrefix, color - 1));
    if (!item) return nullptr;
    item->SetTimebombNumber(count);
    return item;
}

// The level counts a factory's colour from 0 and a piece counts from 1: a 2 in the level gives
// `color` 3, while the picture's path keeps the 2. That picture is drawn one sorting order above
// the basket frame.
Ref<Item> BuildFactory(Node& node, int colorFromZero) {
    const Ref<Item> item = FromSprite(node, ItemType::Factory, Configure::basketFrame);
    item->color = colorFromZero + 1;
    ResourceManager::CreateSprite(Numbered(Configure::factoryPrefix, colorFromZero) + "_3", item->Object(),
                                  Item::kSortingOrder + 1);
    return item;
}

// The same count goes into the visible number and into `layerNumber`.
Ref<Item> BuildFireflyBox(Node& node, int fireflies) {
    const Ref<Item> item = FromTemplate(node, ItemType::FireflyBox, Configure::FishboxPrefab);
    if (item) item->Object().Find<TextRenderer>("Number")->text = std::to_string(fireflies);
    return WithLayers(item, fireflies);
}

template <class Symbol>
Ref<Item> BuildBlockPart(Node& node, ItemType type) {
    const Ref<Item> item = FromTemplate(node, type, Configure::EmptyItem);
    if (!item) return nullptr;
    item->mSymbolBase = item->Object().Add<Symbol>();
    // The symbol gets its piece and cell only after `Add` has returned, so it cannot count on
    // either while it is being added.
    item->mSymbolBase->item = item;
    item->mSymbolBase->node = node;
    return item;
}

}  // namespace

// Specials and moving stones are sorted out first, and the switch takes the remaining kinds.
// Details such as layers and colours come from the level's entry for this cell, whatever the
// reason for building the piece.
Ref<Item> Node::InstantiateItem(ItemType kind) {
    using enum ItemType;
    const LevelData& level = board->Level();
    const ItemData& data = level.itemDetailedInfomation[OrderOnBoard()];

    if (IsBreaker(kind)) return CreateItemGameObject(*this, kind);
    if (IsMoveStaticStone(kind)) {
        const int layers = NumberInFamily(MoveStaticStone1, kind);
        return FromTemplate(*this, kind, Numbered(Configure::MoveStaticStonePrefabPrefix, layers));
    }
    switch (kind) {
        case None:
        // A random cookie builds nothing here, so its colour has to be drawn before this call.
        case CookieRandom: return nullptr;
        // Draws a colour and calls itself once more with an egg that names it.
        case EggRandom: return InstantiateItem(EggOf(RandomColor()));
        case HardStone:
        // An unset count of -1 becomes 1, so the overload below does not turn the piece away.
        case Chocolate: return InstantiateItem(kind, 0, std::max(data.layerNumber, 1));
        case Monster: return FromTemplate(*this, kind, Configure::monster);
        case Timebomb:
            // A level colour of -1 means that one is drawn. Any other is passed on as it stands,
            // counted from 1.
            return BuildTimebomb(*this, data.color == -1 ? RandomColor() : data.color,
                                 level.timebombValue.at(OrderOnBoard()));
        case Factory: return BuildFactory(*this, data.color);
        case FireflyBox: return BuildFireflyBox(*this, data.layerNumber);
        case Cake: return WithLayers(BuildBlockPart<CakeSymbol>(*this, kind), data.layerNumber);
        case FiveLayerCake: return BuildBlockPart<FiveLayerBombSymbol>(*this, kind);
        default: return FromTemplate(*this, kind, DataMapConst::mapItemTypeAndPrefabPath[kind]);
    }
}

// Builds a layered obstacle from the sprite numbered by its layers. `BreakUp` uses it too, to put
// back a hard stone or chocolate with one layer less.
Ref<Item> Node::InstantiateItem(ItemType kind, int color, int layerNumber) {
    if (layerNumber == -1) return nullptr;

    const Ref<Item> piece = FromSprite(*this, kind, Numbered(Configure::typePrefixDict[kind], layerNumber));
    piece->color = color;
    piece->layerNumber = layerNumber;
    return piece;
}

Ref<Item> Node::InstantiateItem(const ItemCreator& itemCreator) {
    const ItemType kind = itemCreator.GetItemType();
    // A scripted timebomb takes its colour and counter from the script, where the general overload
    // would read the level's data for the cell. Script colour 0 becomes 1 here, and
    // `BuildTimebomb` turns it back into 0 for the template.
    if (kind == ItemType::Timebomb) {
        return BuildTimebomb(*this, itemCreator.attr.color + 1, itemCreator.attr.timer);
    }
    const Ref<Item> piece = InstantiateItem(kind);
    // This has to follow the build, which has already set the colour from the kind.
    if (piece && piece->IsCookieRainbow()) piece->color = kScriptedRainbowColor;
    return piece;
}

}  // namespace Korvane::Vardelle
