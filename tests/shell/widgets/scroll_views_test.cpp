/*
 * Scrolls, swipes and drags scroll widgets in a headless engine and checks where cells, pages and
 * fades end up. The LoopList tests hand numbers to a list and read them back from the cells, so
 * that a wrong number or a wrong place shows at once. The Pager tests send real pointer input to
 * nested scrollers and check which of them takes it. Engine time has to pass between an action and
 * its check, through Step or Run, wherever a widget reacts over time.
 */
#include <numeric>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"
#include "shell/widgets/scrolling/loop_scroll_view.h"
#include "shell/widgets/scrolling/pass_event_scroll_rect.h"
#include "shell/widgets/scrolling/slider_control.h"
#include "shell/widgets/scrolling/vertical_soft_mask_scroll_rect.h"
#include "support/engine/interface.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"
#include "ui_meta/home/global_delegate.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Direction = LoopScrollView::Direction;

// Gives consecutive numbers, so Numbers(26, 5) is 26 to 30.
std::vector<int> Numbers(int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Keeps the number it was last given, which lets Shown compare it with the cell's place. The data
// must hold plain ints, as any_cast throws on another type.
struct NumberCell final : UILoopItem {
    void OnUpdate(int, SceneObject&, const std::any& userdata) override {
        number = std::any_cast<int>(userdata);
    }

    // No place in a list has this number, so a cell shown before its first update fails in Shown.
    int number = -1;
};

/// Cells of 50 by 50, five lines in view and two more kept.
class LoopList : public testing::Test {
protected:
    void Make(Direction direction, Vec2i page) {
        const auto build = [&](SceneObject& root) {
            // A page is rows by columns, while a size is width by height, hence the swap: {5, 1}
            // gives 50 by 250 and {2, 5} gives 250 by 100.
            RectTransform::Of(root).SetSize(Vec2{page.y, page.x} * 50.0f);
            // The empty content size leaves the view vertical at first. Shown picks its formula by
            // that flag, so a horizontal list passes only if the axis has been switched by then.
            view = MakeScrollView(root, {});
            list = root.Add<LoopScrollView>();
            list->m_Cell = [](SceneObject& cell) { cell.Add<NumberCell>(); };
            list->cellSize = {50, 50};
            list->m_Page = page;
            list->direction = direction;
        };
        Instantiate("List", build, AddCanvas());
    }

    // Content moves against the scrolling: a positive y goes down the list, a negative x goes
    // right.
    void ScrollTo(Vec2 position) {
        view->content->SetAnchoredPosition(position);
        game.Step();
    }

    /// The numbers on the active cells, each of which must stand in its number's place.
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const Ref<NumberCell>& cell : view->Object().GetAllInChildren<NumberCell>()) {
            // Turns the position into column and row; y is negative below the top, hence the -50.
            const Vec2i place = RectTransform::Of(cell->Object()).AnchoredPosition() / Vec2{50, -50};
            const Vec2i page = list->m_Page;
            // A vertical list fills row by row, a horizontal one column by column. With page {2,
            // 5}, column 13 and row 1 hold 13 * 2 + 1 = 27.
            EXPECT_EQ(cell->number, view->vertical ? place.y * page.y + place.x : place.x * page.x + place.y);
            numbers.push_back(cell->number);
        }
        // Cells are reused, so their order among the children says nothing about their numbers.
        std::ranges::sort(numbers);
        return numbers;
    }

    TestEngine game;
    Ref<ScrollRect> view;
    Ref<LoopScrollView> list;
};

TEST_F(LoopList, KeepsAFewCellsAndMovesThemAsItScrolls) {
    Make(Direction::Vertical, {5, 1});
    list->Data(Numbers(0, 3));
    EXPECT_EQ(Shown(), Numbers(0, 3));
    list->Data(Numbers(0, 20));
    EXPECT_EQ(view->content->Size().y, 1000);

    for (const auto& [scrolled, first] : {std::pair{95, 0}, {105, 1}, {740, 13}, {420, 7}, {0, 0}}) {
        ScrollTo({0, scrolled});
        EXPECT_EQ(Shown(), Numbers(first, 7)) << scrolled;
    }
    EXPECT_EQ(view->content->Object().ChildCount(), 7);
}

TEST_F(LoopList, HidesTheCellsPastTheEndOfAShortenedList) {
    Make(Direction::Horizontal, {2, 5});
    list->Data(Numbers(0, 40));
    ScrollTo({-740, 0});
    EXPECT_EQ(Shown(), Numbers(26, 14));

    // Forty numbers make 20 columns and 31 make 16. At -740 the cells still start at column 13,
    // which leaves 26 to 30. Once the view has come back to its new end at 800 - 250 = 550, they
    // start at column 10, number 20.
    list->Data(Numbers(0, 31));
    EXPECT_EQ(Shown(), Numbers(26, 5));
    game.Run(2);
    EXPECT_EQ(Shown(), Numbers(20, 11));

    list->Data(Numbers(0, 3));
    game.Run(2);
    EXPECT_EQ(Shown(), Numbers(0, 3));
    EXPECT_EQ(view->content->Object().ChildCount(), 3);
}

/// Three pages that fill the screen. The middle one has a list at the top and a button at the bottom.
class Pager : public testing::Test {
protected:
    // Heights on the screen, counted from the bottom: the list is centred at 400 + 250, the button
    // at 400 - 300, and 400 lies between them.
    static constexpr float kOnList = 650, kOnPage = 400, kOnButton = 100;

    Pager() {
        // Subscribed before the pager is built, so that the page announced at the start is caught
        // too.
        GlobalDelegate::OnHomeButtonSelect().Add(canvas,
                                                 [this](auto, int page) { announced.push_back(page); });
        Instantiate("Pager", std::bind_front(&Pager::Build, this), canvas);
        game.Step();
    }

    void Build(SceneObject& root) {
        RectTransform::Of(root).Stretch();
        root.Add<Image>();
        // A content wider than the window's 480 makes the strip horizontal; the stretch below then
        // sets its real extent.
        strip = MakeScrollView(root, {1440, 800});
        strip->content->Stretch({0, 0}, {3, 1});
        strip->horizontalScrollbar = root.AddChild("Scrollbar").Add<Scrollbar>();
        auto& control = root.Add<Ambervale::SliderControl>();
        control.m_ScrollRect = strip;
        control.m_Scrollbar = strip->horizontalScrollbar;

        for (int page = 0; page < 3; ++page) AddBox(strip->content->Object(), "Page", {(page - 1) * 480, 0});
        SceneObject& middle = *strip->content->Object().Child(1);
        // The content is no wider than the view, so this list is vertical, with 600 - 200 = 400 to
        // scroll.
        list = MakeScrollView<PassEventScrollRect>(AddBox(middle, "List", {0, 250}, {400, 200}), {400, 600});
        // A drag that begins on the button must not end as a click on it.
        AddBox(middle, "Button", {0, -300}, {400, 100}).Add<Button>().onClick.Add(canvas, [] {
            ADD_FAILURE();
        });
    }

    /// The page at which the strip comes to rest.
    float Settled() {
        game.Run(2);
        // Three pages rest at 0, 0.5 and 1, which become 0, 1 and 2.
        return strip->NormalizedPosition().x * 2;
    }

    TestEngine game;
    // Must stay below the engine, since members are initialised in order and the canvas needs a
    // running one.
    SceneObject& canvas = AddCanvas();
    Ref<ScrollRect> strip;
    Ref<PassEventScrollRect> list;
    std::vector<int> announced;
};

TEST_F(Pager, ASwipeTurnsOnePageWhereverItBegins) {
    EXPECT_THAT(announced, ElementsAre(1));
    for (const float height : {kOnPage, kOnList, kOnButton}) {
        announced.clear();
        game.Drag({300, height}, {220, height + 10});
        EXPECT_FLOAT_EQ(Settled(), 2) << height;
        // There is no page after the last, so this swipe changes nothing and announces nothing.
        game.Drag({300, kOnPage}, {220, kOnPage});
        EXPECT_FLOAT_EQ(Settled(), 2);
        game.Drag({220, kOnPage}, {300, kOnPage});
        EXPECT_FLOAT_EQ(Settled(), 1);
        EXPECT_THAT(announced, ElementsAre(2, 1));
    }
    EXPECT_EQ(list->content->AnchoredPosition().y, 0);
}

TEST_F(Pager, StaysOnItsPageThroughTapsVerticalDragsAndResizes) {
    announced.clear();
    // Goes 150 down and 40 sideways, so it counts as vertical and must not turn the page.
    game.Drag({300, 450}, {260, 300});
    EXPECT_FLOAT_EQ(Settled(), 1);
    game.Tap({300, kOnPage});
    EXPECT_FLOAT_EQ(Settled(), 1);
    game.Engine().Resize({1200, 800});
    EXPECT_FLOAT_EQ(Settled(), 1);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(Pager, LeavesVerticalDragsAndTheWheelToTheList) {
    std::vector<std::pair<int, int>> ends;
    list->onRefresh.Add(canvas, [&ends](int axis, int end) { ends.emplace_back(axis, end); });

    game.MoveTo({240, kOnList});
    game.Engine().Post({InputEvent::Type::Wheel, {0, -5}});
    game.Step();
    EXPECT_EQ(list->content->AnchoredPosition().y, 300);

    // The drag stays the list's although it ends further sideways than up.
    game.Press({400, 560});
    // The first move is straight up, which settles whose drag it is. The content stands at 300 of
    // 400, so the whole pull of 230 passes its end, and that is reported on release.
    game.MoveTo({400, 580});
    game.MoveTo({20, 790});
    EXPECT_THAT(ends, IsEmpty());
    game.Release();
    EXPECT_THAT(ends, ElementsAre(std::pair{0, 1}));
    EXPECT_FLOAT_EQ(Settled(), 1);
}

TEST(SoftMask, FadesTheTopAsDeepAsTheListHasScrolled) {
    TestEngine game;
    ScrollRect& view = MakeScrollView(AddBox(AddCanvas(), "List", {0, 100}, {200, 400}), {200, 2000});
    const Ref<Image> row = AddBox(view.content->Object(), "Row").Get<Image>();
    view.Object().Add<ExScrollRect>();
    // The material's values are fractions of the window's height of 800.
    const auto pixels = [&row](std::string_view name) { return row->material->GetFloat(name) * 800; };

    for (const float scrolled : {0, 60}) {
        view.content->SetAnchoredPosition({0, scrolled});
        game.Step();
        EXPECT_NEAR(pixels("_yRangeTop"), scrolled, 0.01);
        // Measured from the top of the window, the view runs from 100 to 500. The upper fade ends
        // as far below 100 as the list has scrolled, and the lower one takes the last 20, from
        // 480.
        EXPECT_NEAR(pixels("_yMin"), 100 + scrolled, 0.01);
        EXPECT_NEAR(pixels("_yMax"), 480, 0.01);
        EXPECT_NEAR(pixels("_yRangeBottom"), 20, 0.01);
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
