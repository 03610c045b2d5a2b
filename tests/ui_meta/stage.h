#pragma once

#include <string>
#include <vector>

#include "content/kit/placement.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/panels/ui_manager.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

// Opens panels and widgets on the bare stage, and reads them.

namespace Korvane::Vardelle {

/// Lets `fill` furnish an object that covers the screen, away from the page that holds such widgets.
inline void PlaceOnStage(TestGame& game, std::string name, void (*fill)(SceneObject&)) {
    Instantiate(
        std::move(name), [fill](SceneObject& root) { fill(Kit::Place(root, Kit::Fill())); },
        UIManager::GetCanvas());
    game.Step(2);
}

/// Long enough for any panel to come or go.
inline constexpr double kPanelSeconds = 0.5;

inline void OpenPanel(TestGame& game, UIType type) {
    UIManager::Instance().ShowPanel(type);
    game.Run(kPanelSeconds);
}

inline void ClickAndWait(TestGame& game, std::string_view path) {
    Click(game, path);
    game.Run(kPanelSeconds);
}

inline bool PanelExists(UIType type) {
    return UIManager::Instance().ExistPanel(type);
}

/// The words that are shown on and under an object.
inline std::vector<std::string> WordsIn(const SceneObject& object) {
    std::vector<std::string> words;
    for (const Ref<Text>& text : object.GetAllInChildren<Text>()) words.push_back(text->GetText());
    return words;
}

inline std::vector<std::string> PopupLines() {
    return WordsIn(ObjectAt("PanelVideoReward/Content/Grid"));
}

}  // namespace Korvane::Vardelle
