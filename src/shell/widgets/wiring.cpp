/*
 * Puts numbers on labels and restarts effects; an effect is activated before its particles
 * restart, so it may be passed in while hidden.
 */
#include "shell/widgets/wiring.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/text.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {

void ShowNumber(Text& label, int number) {
    label.SetText(std::to_string(number));
}

void ShowCoins(Text& label) {
    ShowNumber(label, GameDataManager::Instance().CoinCount());
}

void RestartEffect(SceneObject& effect) {
    effect.SetActive(true);
    RestartParticles(effect);
}

}  // namespace Korvane::Vardelle
