
/*
 * Builds the pause dialog with its switches for music and sound and its three ways on: resume,
 * retry or go home. The panel starts hidden, and its component is linked with both the board and
 * the bottom bar.
 */
#include "board/board.h"
#include "content/level_ui/layouts.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/dialogs/ui_pause.h"

namespace Korvane::Vardelle {

using namespace Kit;

void AddPausePanel(SceneObject& canvas, Board& board) {
    SceneObject& root = Hidden(canvas.AddChild("PanelPause"));
    SceneObject& content = AddDialog(root, {.title = "Paused", .size = {410, 480}});

    AddPlate(content, "Inset", At(0, 110, 330, 140), "UI/inset");
    AddSwitchButton(content, "ButtonMusicOn", At(-70, 126, 84), "music");
    AddLabel(content, "LabelMusic", At(-70, 64, 120, 30), "Music", Ink(22));
    AddSwitchButton(content, "ButtonSoundOn", At(70, 126, 84), "sound");
    AddLabel(content, "LabelSound", At(70, 64, 120, 30), "Sound", Ink(22));

    AddTextButton(content, "ButtonResume", At(0, -14, 280, 78), "Play on");
    AddTextButton(content, "ButtonRetry", At(-86, -102, 160, 62), "Retry", Hue::Blue, "UI/glyph_replay");
    AddTextButton(content, "ButtonHome", At(86, -102, 160, 62), "Home", Hue::Coral, "UI/glyph_home");
    AddIcon(content, "Heart", At(-104, -164, 34), "UI/heart_broken");
    AddLabel(content, "Warning", At(20, -164, 210, 30), "Either one costs a life",
             Ink(21, Palette::kSoftBrown));
    AddSlideMotion(root);

    UIPause& pause = root.Add<UIPause>();
    pause.board = board;
    board.pauseUI = pause;
    // The bottom bar holds the pause button, so it gets the panel too. AddBottomBar must have set
    // board.bottomUI before this, or there is nothing to dereference.
    board.bottomUI->pauseUI = pause;
}

}  // namespace Korvane::Vardelle
