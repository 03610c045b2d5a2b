#include "app/host/desktop_host.h"

#include "content/kit/kit.h"
#include "content/scenery/creatures.h"
#include "engine/platform/notices.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/unsaved_work.h"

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
    SceneObject& tibo = AddGroup(content, "Tibo", At(0, 96, 210, 150));
    tibo.SetLocalScale(0.62f);
    AddTibo(tibo, mood);
    // Room for four lines, since a notice may name a file.
    AddLabel(content, "TextMessage", At(0, -20, 340, 108), message, Ink(22).Wrapped());
    AddFrameStates(root);
    return content;
}

/// Shows the game's notices one at a time, each until the player closes it, over whatever scene is up.
class NoticeBoard final : public Component {
    void Update() override {
        if (shown) return;
        const std::optional<Notice> notice = TakeNotice();
        if (!notice) return;
        shown = Instantiate("Notice", [&notice](SceneObject& root) {
            SceneObject& content = AddNotice(root, notice->title, notice->text, "sad");
            AddTextButton(content, "ButtonOk", At(0, -126, 200, 68), "OK").onClick.Add(root, [&root] {
                Destroy(root);
            });
        });
        KeepAcrossScenes(*shown);
    }

    Ref<SceneObject> shown;
};

std::string QuitMessage() {
    // The question is the last chance to write what a failed write left unsaved.
    Unsaved().RetryAll();
    if (Unsaved().AllSaved()) return "Your progress is saved.\nTibo will miss you!";
    return fmt::format("Your progress could not be saved: {}. If you quit now, it is lost.",
                       Unsaved().Reason());
}

}  // namespace

DesktopHost::DesktopHost(Runtime& runtime) : runtime(runtime) {
    Service<NoticeBoard>("NoticeBoard");
}

void DesktopHost::OnBackPressed() {
    if (dialog) return Answer(kStay);
    dialog = Instantiate("QuitQuestion", [this](SceneObject& root) {
        SceneObject& content = AddNotice(root, "Leave the reef?", QuitMessage(), "sad");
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
