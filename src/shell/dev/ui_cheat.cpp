/*
 * Wires the overlay's buttons in OnCreate, then hides the unused controls and decides in OnStart
 * whether the overlay shows at all. While it is active, Update copies the profiler's current and
 * average frame rates to the two texts. The buttons reach out to the board and the Android host.
 */
#include "shell/dev/ui_cheat.h"

#include "board/board.h"
#include "engine/core/text.h"
#include "engine/render/display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "host/android_sdk_manager.h"
#include "shell/device/profiler_manager.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

// These names must match children of the template, because OnStart uses each result of Find
// without a check.
constexpr std::string_view kHiddenChildren[] = {"TextResolution",   "ButtonShowNative", "ButtonHideNative",
                                                "InputFieldWidth",  "InputFieldHeight", "InputFieldXOffset",
                                                "InputFieldYOffset"};

}  // namespace

void UICheat::OnCreate() {
    const SceneObject& root = Object();
    root.Find<Text>("TextResolution")
        ->SetText(fmt::format("分辨率:{0}x{1}", Display::Size().x, Display::Size().y));
    root.Find<Button>("ButtonPassGame")->onClick.Add(this, &UICheat::OnPassGame);
    root.Find<Button>("ButtonShowNative")->onClick.Add(this, &UICheat::OnShowNative);
    root.Find<Button>("ButtonHideNative")->onClick.Add(this, [] {
        AndroidSDKManager::Instance().HideNative();
    });
}

void UICheat::OnStart() {
    for (const std::string_view name : kHiddenChildren) Object().Find(name)->SetActive(false);
    // The flag is read once here, so a later change doesn't show or hide an overlay that has
    // already started.
    Object().SetActive(GameDataManager::Instance().useCheatUI);
}

void UICheat::Update() {
    // Both rates lose their fraction, so 59.9 shows as 59.
    fpsText->SetText(fmt::format("FPS:{}", static_cast<int>(ProfilerMgr::GetFPS())));
    textAFPS->SetText(fmt::format("AFPS;{}", static_cast<int>(ProfilerMgr::GetAverageFPS())));
}

void UICheat::OnPassGame() {
    // Without a board the press does nothing.
    if (const Ref<Board> board = Board::Instance()) board->OneKeyPassGame();
}

void UICheat::OnShowNative() {
    // Reads a field of the form as a whole number; text that doesn't parse counts as 0, so the
    // call is made even with an unfilled form.
    const auto number = [this](std::string_view field) {
        return ParseInt(Object().Find<InputField>(field)->GetText()).value_or(0);
    };
    AndroidSDKManager::Instance().ShowNative(number("InputFieldWidth"), number("InputFieldHeight"),
                                             number("InputFieldXOffset"), number("InputFieldYOffset"));
}

}  // namespace Korvane::Vardelle
