/*
 * Makes the pointer and key gestures of a monkey, aimed either at a live control or at any point
 * of the screen. Presses and holds go through ChooseControl, which keeps a count by path and leans
 * towards controls that were seldom chosen. Each gesture acts on the game at once and returns
 * words for the trail.
 */
#include "playtest/runs/monkey/hands.h"

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/control.h"
#include "headless/interface.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using namespace std::literals;

/// Of this many live controls the least pressed is taken.
constexpr int kCandidates = 3;

constexpr std::array kTexts{"a"sv,    "Tibo"sv,      " "sv,
                            "42"sv,   "\"\\/\n\t"sv, "{0}%s<b>"sv,
                            "é鱼🐟"sv, "\xff\xc3"sv,  "a name that is far too long for any field"sv};

/// The letter, the digit and the space are developers' keys, which must do nothing for a player.
constexpr std::array kKeys{Key::Backspace, Key::Enter, Key::Space, Key{'q'}, Key{'0'}};

std::string Describe(Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

}  // namespace

Ref<SceneObject> Hands::ChooseControl() {
    std::vector<Ref<Control>> controls = FindComponents<Control>();
    random.Shuffle(controls);

    Ref<SceneObject> chosen;
    // Points into the map of counts. A std::map never moves its entries, so the pointer stays good
    // while the loop adds others.
    int* fewest = nullptr;
    // Looks at one to three live controls in shuffled order. With counts of 4, 0 and 2 the second
    // is taken; with a single candidate its count plays no part, so often-pressed controls still
    // get their turn.
    int candidates = random.Range(1, kCandidates + 1);
    for (const Ref<Control>& control : controls) {
        if (!IsLive(control->Object())) continue;
        // A control seen for the first time enters the map with 0, so the map also lists controls
        // that were considered but not yet pressed.
        int& count = presses[PathOf(control->Object())];
        if (!fewest || count < *fewest) {
            fewest = &count;
            chosen = control->Object();
        }
        if (--candidates == 0) break;
    }
    // Counts the choice, not the taps: a press of four taps adds one, and so does a hold.
    if (fewest) ++*fewest;
    return chosen;
}

Vec2 Hands::AnyPoint() {
    const float x = random.Range(-0.02f, 1.02f), y = random.Range(-0.02f, 1.02f);
    // The shares reach 2% past each edge, so a screen 1000 wide gives -20 to 1020.
    return Vec2{x, y} * Vec2{CurrentPlatform().screenSize};
}

std::string Hands::PressControl() {
    const Ref<SceneObject> control = ChooseControl();
    if (!control) return "find nothing to press";

    // Path and place are read first, because the first tap may remove or move the control. Later
    // taps, two to four in all one time in six, still land on the same place.
    const std::string path = PathOf(*control);
    const Vec2 place = ScreenCenterOf(*control);
    const int taps = random.Range(0, 6) == 0 ? random.Range(2, 5) : 1;
    for (int tap = 0; tap < taps; ++tap) game.Tap(place);
    return fmt::format("press {} x{}", path, taps);
}

std::string Hands::HoldControl() {
    const Ref<SceneObject> control = ChooseControl();
    if (!control) return "find nothing to hold";

    const std::string path = PathOf(*control);
    game.Press(ScreenCenterOf(*control));
    // The back key comes while the pointer is down, so the control may be gone before the release.
    PressBack();
    game.Run(random.Range(0.0f, 2.0f));
    game.Release();
    return "hold " + path;
}

std::string Hands::TapAnywhere() {
    const Vec2 point = AnyPoint();
    game.Tap(point);
    return "tap " + Describe(point);
}

std::string Hands::DragAnywhere() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    game.Drag(from, to, random.Range(1, 15));
    return fmt::format("drag {} to {}", Describe(from), Describe(to));
}

std::string Hands::TurnWheel() {
    const Vec2 point = AnyPoint();
    game.MoveTo(point);
    game.Engine().Post({InputEvent::Type::Wheel, {random.Range(-2, 3), random.Range(-9, 10)}});
    game.Step();
    return "turn the wheel at " + Describe(point);
}

std::string Hands::TypeAnything() {
    game.Type(random.Pick(kTexts));
    game.PressKey(random.Pick(kKeys));
    return "type";
}

std::string Hands::PressBack() {
    game.PressKey(Key::Back);
    return "back key";
}

}  // namespace Korvane::Vardelle::Playtest
