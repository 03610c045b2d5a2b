#include "app/host/desktop_host.h"

#include <algorithm>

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

constexpr Vec2 kNoticeSize{400, 410};
/// Four lines, which most messages need at most.
constexpr Vec2 kMessageRoom{340, 108};
/// As tall as a dialog can be.
constexpr float kTallestNotice = 720;
constexpr float kMessageY = -20;
constexpr float kTiboY = 96;
constexpr float kButtonsY = -126;

struct NoticeFrame {
    SceneObject& content;
    /// Of the row of buttons, under the message.
    float buttonsY;
};

/// The height that the message takes at its full size, which a long path makes more than the usual room.
float MessageHeight(std::string_view message, const Lettering& lettering) {
    TextBlock block;
    block.Set(message, lettering.style, {{}, {kMessageRoom.x, kTallestNotice}});
    return std::clamp(block.Size().y, kMessageRoom.y, kMessageRoom.y + kTallestNotice - kNoticeSize.y);
}

/// Tibo over a message, with room for buttons below. The notice grows to give the message the lines that
/// it needs, as far as it can.
NoticeFrame AddNotice(SceneObject& root, std::string_view title, std::string_view message,
                      std::string_view mood) {
    Lettering lettering = Ink(22).Wrapped();
    lettering.style.breakLongWords = true;
    const float grown = MessageHeight(message, lettering) - kMessageRoom.y;
    SceneObject& content =
        AddDialog(MakeCanvas(root, kDialogOrder),
                  {.title = title, .size = kNoticeSize + Vec2{0, grown}, .closeButton = false});
    SceneObject& tibo = AddGroup(content, "Tibo", At(0, kTiboY + grown / 2, 210, 150));
    tibo.SetLocalScale(0.62f);
    AddTibo(tibo, mood);
    AddLabel(content, "TextMessage", At(0, kMessageY, kMessageRoom.x, kMessageRoom.y + grown), message,
             lettering);
    AddFrameStates(root);
    return {content, kButtonsY - grown / 2};
}

/// Shows the game's notices one at a time, each until the player closes it, over whatever scene is up.
class NoticeBoard final : public Component {
    void Update() override {
        if (shown) return;
        const std::optional<Notice> notice = TakeNotice();
        if (!notice) return;
        shown = Instantiate("Notice", [&notice](SceneObject& root) {
            const NoticeFrame frame = AddNotice(root, notice->title, notice->text, "sad");
            AddTextButton(frame.content, "ButtonOk", At(0, frame.buttonsY, 200, 68), "OK")
                .onClick.Add(root, [&root] { Destroy(root); });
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
        const NoticeFrame frame = AddNotice(root, "Leave the reef?", QuitMessage(), "sad");
        AddTextButton(frame.content, "ButtonQuit", At(-86, frame.buttonsY, 156, 68), "Quit", Hue::Coral)
            .onClick.Add(root, [this] { Answer(kQuit); });
        AddTextButton(frame.content, "ButtonStay", At(86, frame.buttonsY, 156, 68), "Stay")
            .onClick.Add(root, [this] { Answer(kStay); });
    });
}

void DesktopHost::Pay(std::string_view /*skuId*/) {
    if (dialog) return;
    dialog = Instantiate("NoStoreNotice", [](SceneObject& root) {
        const NoticeFrame frame =
            AddNotice(root, "No store here",
                      "Nothing is sold for money on this computer. Win levels to earn coins!", "wave");
        AddTextButton(frame.content, "ButtonOk", At(0, frame.buttonsY, 200, 68), "OK")
            .onClick.Add(root, [&root] { Destroy(root); });
    });
}

void DesktopHost::Answer(const char* button) {
    Destroy(dialog);
    runtime.PostHostMessage(HostMessages::kReceiver, HostMessages::kOnDialogPopUpCallBack, button);
}

}  // namespace Korvane::Vardelle
