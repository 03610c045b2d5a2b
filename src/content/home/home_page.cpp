// The home page: its strip of pages, its bars, and the pages of lives and of the team.

#include <array>

#include "content/home/home.h"
#include "content/meta_ui/home_widgets.h"
#include "content/scenery/creatures.h"
#include "content/scenery/scenery.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/rect_clip.h"
#include "shell/widgets/buttons/button_transition.h"
#include "shell/widgets/scrolling/loop_scroll_view.h"
#include "shell/widgets/scrolling/pass_event_scroll_rect.h"
#include "shell/widgets/scrolling/slider_control.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/home/home_button_select_message.h"
#include "ui_meta/lives/ui_bar_life.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;
using Ambervale::SliderControl;

// The name is used to build and find objects, the caption is what the player reads. They can
// differ, as with "Task" and "Tasks", so a caption may be changed freely but a name may not.
struct TabLook {
    const char* name;
    const char* caption;
    const char* icon;
};

/// In the order of `HomeTab`.
constexpr std::array<TabLook, 5> kTabs{{{"Lives", "Lives", "UI/tab_lives"},
                                        {"Shop", "Shop", "UI/tab_shop"},
                                        {"Home", "Home", "UI/tab_home"},
                                        {"Team", "Team", "UI/tab_team"},
                                        {"Task", "Tasks", "UI/tab_task"}}};
// Kept as a float so that the divisions for anchors and widths below don't round down to whole
// numbers.
constexpr float kTabCount = kTabs.size();

/// What the bars and a page's heading leave of the screen's height.
constexpr float kRoomTop = kTopBarHeight + 84, kRoomBottom = kTabBarHeight + 8;
constexpr float kRoomWidth = 456;
/// The height that a row of buttons takes from a room.
constexpr float kButtonRow = 76;

// Without arguments a room leaves 160 at the top and 100 at the bottom. With a row of buttons at
// both ends these become 236 and 176.
Box Room(float moreAtTop = 0, float moreAtBottom = 0) {
    return PageColumn(kRoomWidth, kRoomTop + moreAtTop, kRoomBottom + moreAtBottom);
}

// Centres a button in the row that Room(…, kButtonRow) sets free. That row runs from 100 to 176
// above the bottom, and the button, 62 high around 138, fills 107 to 169.
Box UnderRoom(float width) {
    return At(Anchor::kBottom, 0, kRoomBottom + kButtonRow / 2, width, 62);
}

SliderControl& AddStrip(SceneObject& root) {
    auto& view = AddGroup(root, "MiddlePanel").Add<ScrollRect>();
    // Pages move sideways only, and a swipe doesn't coast, so SliderControl alone decides where
    // the strip comes to rest.
    view.vertical = view.inertia = false;
    SceneObject& viewport = AddGroup(view, "Viewport");
    // Cuts off the neighbouring pages, which lie beside the view at full size.
    viewport.Add<RectClip>();
    view.viewport = RectTransform::Of(viewport);
    // The strip is five times as wide as the viewport, so a fifth of it is exactly one screen
    // whatever the window's width. The Home page, third in line, spans 0.4 to 0.6.
    SceneObject& pages = AddGroup(viewport, "Pages", {Anchor::kBottomLeft, {kTabCount, 1}});
    view.content = RectTransform::Of(pages);
    // Never shown, yet it has to exist: the slider is handed this scrollbar further down.
    view.horizontalScrollbar = Hidden(AddGroup(view, "Scrollbar Horizontal")).Add<Scrollbar>();
    for (float left = 0; const TabLook& tab : kTabs) {
        AddGroup(pages, tab.name, {{left / kTabCount, 0}, {(left + 1) / kTabCount, 1}});
        ++left;
    }

    auto& slider = view.Object().Add<SliderControl>();
    slider.m_ScrollRect = view;
    slider.m_Scrollbar = view.horizontalScrollbar;
    // The strip opens on Home, which works as long as kTabs and HomeTab keep the same order.
    slider.m_DefaultIndex = static_cast<int>(HomeTab::Home);
    return slider;
}

/// Gives a page a heading and, behind it, the place of one of the episodes.
SceneObject& Furnish(SceneObject& tab, std::string_view heading, int episode) {
    // Scenery comes first so that whatever is added to the tab later is drawn over it. The episode
    // counts from 0 and at() throws past the end, so the 8 used for the shop needs at least nine
    // backdrops.
    AddScenery(tab.AddChild("Scenery"), EpisodeBackdrops().at(episode), Mood::Calm);
    AddRibbon(tab, "Heading", At(Anchor::kTop, 0, -kTopBarHeight - 44, 320, 72), heading);
    return tab;
}

void AddLivesList(SceneObject& tab, const Box& box, Builder cell) {
    AddPlate(tab, "Well", box, "UI/inset_dark").color.a = 0.7f;
    // The same place as the well but 12 less in height, so the rows don't run over the rounded
    // ends of the plate.
    const Box inside{box.anchorMin, box.anchorMax, box.offset, box.size - Vec2{0, 12}};
    auto& list =
        AddScrollView<PassEventScrollRect>(tab, "Scroll View", inside).Object().Add<LoopScrollView>();
    list.direction = LoopScrollView::Direction::Vertical;
    list.m_Cell = std::move(cell);
    // One size for both lists, so BuildLivesCell and BuildTeamLivesCell have to make cells that
    // fit it.
    list.cellSize = kLivesCellSize;
    // A list is at least a page long, so the page is the smallest window's and the buffer fills the tallest.
    list.m_Page = {4, 1};
    list.m_BufferNo = 9;
}

void BuildLivesTab(SceneObject& tab, GameMainPage& page) {
    SceneObject& info = AddGroup(tab, "PlayerInfo", At(Anchor::kTop, 0, -kRoomTop - 32, 340, 64));
    Button& name = AddButton(info, "Button", Fill(), "UI/card");
    AddIcon(name, "Avatar", At(Anchor::kLeft, 24, 2, 76), "UI/avatar_5");
    AddLabel(name, "Text", Fill({68, 6, 58, 12}), "", Ink(28));
    AddIcon(AddIcon(name, "Edit", At(Anchor::kRight, -32, 2, 42), "UI/round_blue"), "Icon", At(0, 2, 24),
            "UI/glyph_pencil");

    // The row on top is for the player's name, the one at the bottom for the video button. The
    // name's card ends 224 below the top and the list starts at 236.
    const Box list = Room(kButtonRow, kButtonRow);
    AddLivesList(tab, list, BuildLivesCell);
    SceneObject& empty = AddGroup(tab, "NoLives", list);
    AddTibo(AddGroup(empty, "Tibo", At(0, 54, 0))).Object().SetLocalScale(0.85f);
    AddLabel(empty, "Text", At(0, -84, 380, 76), "No lives are waiting.\nAsk your team for some!",
             Outlined(24));
    // The notice fills the same box as the list, so the page is given the group in order to show
    // or hide it as lives come and go.
    page.textNoLives = empty;

    SceneObject& video = AddGroup(tab, "WatchVideo", UnderRoom(250));
    // The button alone is hidden. Its group stays active, so a component there could still bring
    // the button back.
    Hidden(AddTextButton(video, "Button", Fill(), "Free coins", Hue::Blue, "UI/video"));
}

void BuildTeamTab(SceneObject& tab) {
    AddLivesList(tab, Room(0, kButtonRow), BuildTeamLivesCell);

    Button& ask = AddButton(tab, "ButtonAskLives", UnderRoom(280));
    // The button brings its own grey face for when it can't be used, so the usual greying would
    // only dull it twice.
    ask.Object().Get<ButtonTransition>()->useGrayEffect = false;
    // Both faces fill the whole button and lie on top of one another. They differ in colour, icon
    // and caption, and the grey one starts with no text.
    const auto addFace = [&ask](std::string name, Hue hue, std::string_view icon, std::string_view caption) {
        Image& face = AddPlate(ask, std::move(name), Fill(), InHue("UI/button_", hue));
        AddIcon(face, "Icon", At(Anchor::kLeft, 38, 4, 40), icon);
        AddLabel(face, "Text", Fill({62, 0, 18, 8}), caption, OnHue(28, hue));
    };
    addFace("Active", Hue::Green, "UI/heart", "Ask for lives");
    addFace("Deactive", Hue::Grey, "UI/clock", "");
}

void AddCounters(SceneObject& root, GameMainPage& page) {
    SceneObject& frame = AddTopBar(root, "TopBarPage");
    AddLifeBar(frame, "BarLife", At(-165, 0, 122, kCounterHeight));
    // Found by the names given just above, so these lookups must follow the calls that add the
    // bars. The icons are the points where flying lives and coins land.
    page.uiBarLife = frame.Find<UIBarLife>("BarLife");
    page.lifeFlyEndPos = frame.Find("BarLife/Icon");
    AddCounter(frame, "ButtonCoin", At(-19, 0, 132, kCounterHeight), "UI/coin", "ButtonAdd");
    page.coinFlyEndPos = frame.Find("ButtonCoin/Icon");
    AddCounter(frame, "ButtonStar", At(121, 0, 110, kCounterHeight), "UI/star");
    AddRoundButton(frame, "ButtonSetting", At(210, 0, 46), "UI/glyph_settings");
}

// The clip sits on the tab and moves Rect2 alone, so the flat face below stays where it is. The
// icon grows a little longer than the plate rises, 0.35 seconds against 0.25.
Clip TabRises() {
    return {.tracks = {{.target = "Rect2", .y = {{0, -16}, {0.25f, 0, Ease::OutBack}}},
                       {.target = "Rect2/Icon", .scale = {{0, 0.7f}, {0.35f, 1, Ease::OutBack}}}}};
}

void AddTabs(SceneObject& root, SliderControl& slider) {
    constexpr float kWidth = kLayoutWidth / kTabCount;
    Image& bar = AddPlate(root, "Buttons", AlongBottom(kTabBarHeight), "UI/bar_bottom");
    // A press that misses the buttons stops at the bar and doesn't reach the page behind it.
    bar.takesPointer = true;
    for (int index = 0; const auto& [name, caption, icon] : kTabs) {
        // Centres of five equal slots, measured from the middle of the bar. Index 0 gives -2
        // widths, index 2 gives 0 and index 4 gives 2 widths.
        const float x = (static_cast<float>(index) + 0.5f) * kWidth - kLayoutWidth / 2;
        SceneObject& tab = AddGroup(bar, std::string{"Button"} + name, At(x, -5, kWidth, 82));
        AddIcon(AddPlate(tab, "Rect1", Fill({3, 3, 3, 3}), "UI/tab"), "Icon", At(0, 3, 58), icon);
        // One inset is negative, so the raised face sticks out beyond the tab's own box and looks
        // lifted.
        Image& raised = AddPlate(tab, "Rect2", Fill({0, -14, 0, 2}), "UI/tab_active");
        AddIcon(raised, "Icon", At(0, 16, 70), icon);
        AddLabel(raised, "Text", At(0, -27, 84, 28), caption, Outlined(21));
        tab.Add<ClipPlayer>().AddClip("Selected", TabRises);
        tab.Add<HomeButtonSelectMessage>().m_ButtonIndex = index;

        // Added after both faces so that it covers them and takes the press, whichever of them is
        // showing.
        SceneObject& button = AddBlocker(tab, "Button").Object();
        // The index is captured by value, as the loop goes on counting and its variable ends with
        // the loop. The slider is captured by reference and passed as the listener's owner.
        button.Add<Button>().onClick.Add(&slider, [&slider, index] { slider.OnButtonClick(index); });
        Hidden(AddBadge(button, "ImageTipPop", At(31, 36, 32, 30)));
        ++index;
    }
}

// The word pops up in a quarter of a second, stays clear until 1.4 and fades by 1.8 while still
// rising, 60 in all.
Clip TipFloats() {
    return {.tracks = {{.y = {{0, 0}, {1.8f, 60, Ease::OutQuad}},
                        .scale = {{0, 0.6f}, {0.25f, 1, Ease::OutBack}},
                        .alpha = {{0, 0}, {0.1f, 1}, {1.4f, 1}, {1.8f, 0}}}}};
}

void AddTipWord(SceneObject& root) {
    Image& tip = Hidden(AddPlate(root, "TipWord", At(0, 20, 380, 72), "UI/hud_blue"));
    AddLabel(tip, "Text", Fill({20, 0, 20, 6}), "", Outlined(34));
    // The group lets the clip's alpha fade the plate and its text as one.
    tip.Object().Add<CanvasGroup>();
    tip.Object().Add<Animator>().AddState({.name = "Play", .clip = TipFloats});
}

void AddDeveloperControls(SceneObject& root) {
    constexpr float kY = 290;
    // At most three digits, so the largest level that can be typed is 999.
    AddInputField(root, "InputFieldLevelSelect", At(Anchor::kBottom, -80, kY, 110, 48), "Level", 3)
        .digitsOnly = true;
    AddTextButton(root, "ButtonTestEnterLevel", At(Anchor::kBottom, 20, kY, 76, 48), "Go", Hue::Blue);
    AddToggle(root, "TogglePerformanceLow", At(Anchor::kBottom, 98, kY, 60, 52), "UI/glyph_down");
}

std::vector<TaskData> BadgeTasks() {
    using enum TaskType;
    // What a DestroyItem task counts: id 0 stands for an ordinary piece and id 8 for a rainbow.
    const BaseItemData plain{.id = 0, .color = 0, .hp = 1}, rainbow{.id = 8, .color = 0, .hp = 1};
    std::vector<TaskData> tasks;
    // Step 1 gives task 10001 with 20 levels and a last value of 8, step 9 gives 10009 with 180
    // and 40.
    for (int step = 1; step <= 9; ++step) tasks.push_back({10000 + step, PassLevel, 20 * step, 4 + 4 * step});
    // Ids must stay unique, but their range doesn't tell the type: 20008 is a purchase task among
    // those for pieces.
    tasks.insert(tasks.end(), {{20001, DestroyItem, 500, 10, plain},
                               {20002, DestroyItem, 1000, 20, plain},
                               {20003, DestroyItem, 2000, 40, plain},
                               {20004, DestroyItem, 10, 10, rainbow},
                               {20005, DestroyItem, 30, 20, rainbow},
                               {20006, DestroyItem, 60, 30, rainbow},
                               {20007, DestroyItem, 100, 100, rainbow},
                               {20008, PurchaseTime, 1, 50},
                               {30001, PurchaseTime, 3, 150},
                               {30002, PurchaseTime, 5, 250},
                               {30003, PurchaseTime, 10, 500}});
    return tasks;
}

}  // namespace

// The order of the calls is also the order of drawing. The strip comes first and the bars lie over
// it, and the slider it returns is needed by the tabs. The pages are then filled in place, so that
// doesn't change what covers what.
void BuildHomePage(SceneObject& root) {
    auto& page = Place(root, Fill()).Add<GameMainPage>();
    page.tasklist = BadgeTasks();
    SliderControl& slider = AddStrip(root);
    AddCounters(root, page);
    AddTabs(root, slider);
    AddDeveloperControls(root);

    const SceneObject& pages = slider.m_ScrollRect->content->Object();
    // Pages are found by the names in kTabs, and the result is used at once, so a name changed
    // there has to be changed here as well.
    BuildLivesTab(Furnish(*pages.Find("Lives"), "Lives", 2), page);
    FillShopTab(AddGroup(Furnish(*pages.Find("Shop"), "Shop", 8), "Room", Room()));
    // Home gets no heading or scenery from Furnish and sets itself up. The star flow's group is
    // added to the root after the bars, so its stars can fly over them.
    BuildHomeTab(*pages.Find("Home"), page, AddGroup(root, "StarFlow"));
    BuildTeamTab(Furnish(*pages.Find("Team"), "Team", 1));
    FillTaskTab(AddGroup(Furnish(*pages.Find("Task"), "Tasks", 4), "Room", Room()));
    // Comes last so that a tip lies over everything else on the page.
    AddTipWord(root);
}

}  // namespace Korvane::Vardelle
