#pragma once

// The interface kit: all that a panel's layout is written with. After `using namespace Kit;`
//
//     void BuildSettings(SceneObject& root) {
//         SceneObject& content = AddDialog(root, {.title = "Settings", .size = {400, 380}});
//         AddSwitchButton(content, "ButtonMusic", At(-60, 40, 84), "music");
//         AddLabel(content, "TextHint", At(0, -30, 320, 30), "See you soon", Ink(22));
//         AddTextButton(content, "ButtonQuit", At(0, -110, 220, 72), "Quit", Hue::Coral);
//         AnimateDialog(root.Add<SettingPage>());
//     }
//
// Each `Add...` takes a parent, a name and a box, makes a child that is drawn over its older siblings, and
// returns that child's main component, which can be kept in a `Ref` or be the next parent. Sprites are
// given by path; the interface's own are in assets/art/ui/. Only controls and backdrops take the pointer.

#include "content/kit/buttons.h"
#include "content/kit/dialog.h"
#include "content/kit/elements.h"
#include "content/kit/lists.h"
#include "content/kit/motions.h"
#include "content/kit/placement.h"
#include "content/kit/sparkles.h"
#include "content/kit/style.h"
#include "content/kit/widgets.h"
