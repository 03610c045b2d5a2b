#pragma once

#include <string_view>
#include <vector>

#include "content/effects/emitters.h"
#include "engine/assets/catalog.h"

namespace Korvane::Vardelle::Fx {

/// Emitters that play together on one object, back to front.
using Effect = std::vector<Emitter>;

/// Above everything that lies on a cell.
inline constexpr int kEffectOrder = 20;

/// Puts the emitters on the object, and the object on the effects' layer. Light is drawn one order below
/// `order`, so that any number of effects take two batches.
void Emit(SceneObject& object, const Effect& effect, int order = kEffectOrder);

void AddEffect(Catalog& catalog, std::string_view path, Effect effect);

/// Adds the effect, and a lighter form of it for slow devices. Both take themselves away when they have
/// played out, however they were spawned.
void AddHeavyEffect(Catalog& catalog, std::string_view path, const Effect& effect);

void AddMatchEffects(Catalog& catalog);
void AddSpecialEffects(Catalog& catalog);
void AddRainbowEffects(Catalog& catalog);
void AddComboEffects(Catalog& catalog);
void AddObstacleEffects(Catalog& catalog);
void AddMarkersAndTrails(Catalog& catalog);
void AddBoosterAnimations(Catalog& catalog);
void AddWords(Catalog& catalog);

}  // namespace Korvane::Vardelle::Fx
