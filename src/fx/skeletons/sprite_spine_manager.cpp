/*
 * Runs the pool for the two templates that `Serves` names and fills it ahead of play.
 * `InitializePool` takes skeletons out through the ordinary `GetSpine` and has each return itself
 * after a short delay. `Prepare` runs inside `GetSpine`, for new and reused skeletons alike.
 */
#include "fx/skeletons/sprite_spine_manager.h"

#include "engine/render/renderers/renderer.h"
#include "engine/scene/scene.h"
#include "fx/skeletons/spine_pool_object.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

/// The sixth colour is too rare to be worth it.
constexpr int kPrewarmedColors = 5;
constexpr int kPrewarmedPerKind = 3;
constexpr float kPrewarmSeconds = 0.1f;

// Four kinds in five colours and the rainbow make 21 entries, so `InitializePool` asks for 63
// skeletons.
std::vector<ItemType> NeedInitializeItems() {
    std::vector<ItemType> kinds;
    for (const auto kindOf : {ButterflyOf, RowBreakerOf, ColumnBreakerOf, BombBreakerOf}) {
        for (int color = 1; color <= kPrewarmedColors; ++color) kinds.push_back(kindOf(color));
    }
    kinds.push_back(ItemType::CookieRainbow);
    return kinds;
}

}  // namespace

SpriteSpineManager& SpriteSpineManager::Instance() {
    return Service<SpriteSpineManager>("SpriteSpineManager");
}

bool SpriteSpineManager::Serves(std::string_view path) {
    return path == Configure::SpineSymbol || path == Configure::SpineJellyfish;
}

void SpriteSpineManager::InitializePool() {
    for (const ItemType kind : NeedInitializeItems()) {
        const std::string_view path = IsButterfly(kind) ? Configure::SpineJellyfish : Configure::SpineSymbol;
        for (int count = 0; count < kPrewarmedPerKind; ++count) {
            // The three stay out together, so an empty queue yields three objects. Returned at
            // once, the first would simply be handed out again.
            const Ref<SceneObject> spine = GetSpine(path, Configure::GetSpineSymbolSkinName(kind), "normal");
            if (spine) spine->Get<SpinePoolObject>()->CallAfter(kPrewarmSeconds, &SpinePoolObject::Recircle);
        }
    }
}

void SpriteSpineManager::Prepare(SceneObject& spine, std::string_view path) {
    // Undoes any scale left by the last user.
    spine.SetLocalScale(1);
    const Ref<Renderer> renderer = spine.Get<Renderer>();
    if (renderer && path == Configure::SpineSymbol) renderer->sortingOrder = Configure::orderItem;
}

}  // namespace Korvane::Vardelle
