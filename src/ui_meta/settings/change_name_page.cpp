/*
 * Copies the field's text into `username` on each change and stores it when the player continues.
 * The button works only while that text is not empty, so `OnContinue` makes no check.
 */
#include "ui_meta/settings/change_name_page.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {

void ChangeNamePage::FindComponents() {
    Object().GetInChildren<InputField>()->onValueChanged.Add(this, &ChangeNamePage::OnValueChanged);
    btnContinue = DelegateButton("Button", &ChangeNamePage::OnContinue);
    // Matches the empty `username` at the start.
    btnContinue->SetInteractable(false);
}

void ChangeNamePage::OnValueChanged(const std::string& text) {
    username = text;
    btnContinue->SetInteractable(!username.empty());
}

void ChangeNamePage::OnContinue() {
    GameDataManager::Instance().SetUsername(username);
    OnClose();
}

}  // namespace Korvane::Vardelle
