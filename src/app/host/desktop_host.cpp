#include "app/host/desktop_host.h"

#include "content/kit/kit.h"
#include "content/scenery/creatures.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

/// Over everything that the game draws.
constexpr int kDialogOrder = 30000;

constexpr char kQuit[] = "0";
constexpr char kStay[] = "1";

/// Tibo over a message, with room for buttons below. Returns the content.
SceneObject& AddNotice(SceneObject& root, std::string_view title, std::string_view message,
                       std::string_view mood) {
    SceneObject& content =
        AddDialog(MakeCanvas(root, kDialogOrder), {.title = title, .size = {400, 410}, .closeButton = false});
    SceneObject& tibo = AddGroup(content, "Tibo", At(0, 78, 210, 180));
    tibo.SetLocalScale(0.75f);
    AddTibo(tibo, mood);
    AddLabel(content, "TextMessage", At(0, -36, 330, 72), message, Ink(24).Wrapped());
    AddFrameStates(root);
    return content;
}

}  // namespace

void DesktopHost::OnBackPressed() {
    if (dialog) return Answer(kStay);
    dialog = Instantiate("QuitQuestion", [this](SceneObject& root) {
        SceneObject& content =
            AddNotice(root, "Leave the reef?", "Your progress is saved.\nTibo will miss you!", "sad");
        AddTextButton(content, "ButtonQuit", At(-86, -126, 156, 68), "Quit", Hue::Coral)
            .onClick.Add(root, [this] { Answer(kQuit); });
        AddTextButton(content, "ButtonStay", At(86, -126, 156, 68), "Stay").onClick.Add(root, [this] {
            Answer(kStay);
        });
    });
}

void DesktopHost::Pay(std::string_view /*skuId*/) {
    if (dialog) return;
    dialog = Instantiate("NoStoreNotice", [](SceneObject& root) {
        SceneObject& content =
            AddNotice(root, "No store here",
                      "Nothing is sold for money on this computer. Win levels to earn coins!", "wave");
        AddTextButton(content, "ButtonOk", At(0, -126, 200, 68), "OK").onClick.Add(root, [&root] {
            Destroy(root);
        });
    });
}

void DesktopHost::Answer(const char* button) {
    Destroy(dialog);
    runtime.PostHostMessage(HostMessages::kReceiver, HostMessages::kOnDialogPopUpCallBack, button);
}

}  // namespace Korvane::Vardelle
