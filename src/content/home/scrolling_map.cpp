// The scrolling level map and its two bars. No scene of the game holds them: each is a template to put
// under "CanvasUI2".

#include "content/home/home.h"
#include "content/scenery/scenery.h"
#include "engine/assets/assets.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/rect_clip.h"
#include "shell/config/tables/data_map_const.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/map/map_bars.h"
#include "ui_meta/map/scrolling/level_group_view.h"
#include "ui_meta/map/scrolling/level_items.h"
#include "ui_meta/map/scrolling/ui_select_level.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

constexpr int kLevelsPerGroup = LevelGroupView::kLevelsPerGroup;
// Rounds up, so that a last group that is not full still gets its card: with 20 levels to a group,
// 41 levels would give (41 + 19) / 20 = 3 groups.
constexpr int kGroups = (GameDataManager::totalLevelNum + kLevelsPerGroup - 1) / kLevelsPerGroup;
// This division drops any remainder, so a group has to be a whole number of pages, or its last
// levels would have no page.
constexpr int kPages = kLevelsPerGroup / LevelGroupView::kLevelsPerPage;
constexpr float kGroupViewHeight = 300;

// A cell of the long list, given to the map as a function and not through the catalog. Its size
// repeats `cellSize` in BuildScrollingMap, so the two change together.
void BuildListCell(SceneObject& root) {
    MakeButton(Place(root, At(0, 0, 104, 84)));
    AddIcon(AddIcon(root, "ImageLock", At(0, 4, 72), "UI/level_locked"), "Icon", At(0, 2, 32),
            "UI/glyph_lock");
    AddIcon(root, "Image", At(0, 4, 72), "UI/level_open");
    AddLabel(root, "Text", At(0, 8, 48, 36), "", Outlined(24));
    SceneObject& backgrounds = AddGroup(root, "StarBGs");
    // The filled stars are named ImageStar1 to ImageStar3 from left to right. Each lies exactly
    // over an empty one.
    for (int star = 1; const Vec2& place : {Vec2{-23, -20}, Vec2{0, -27}, Vec2{23, -20}}) {
        AddIcon(backgrounds, "Star", At(place.x, place.y, 28), "UI/star_empty");
        AddIcon(root, fmt::format("ImageStar{}", star++), At(place.x, place.y, 28), "UI/star");
    }
    root.Add<UILevelItem3>();
}

// A cell of a group's page, as big as the grid cells in AddGroupView. Its number is a child of
// ImageStarNone and so goes with that picture, while the list cell has its "Text" directly on the
// root.
void BuildGroupCell(SceneObject& root) {
    MakeExButton(Place(root, At(0, 0, 76, 64)));
    AddIcon(AddIcon(root, "ImageLock", Fill(), "UI/level_locked"), "Icon", At(0, 2, 26), "UI/glyph_lock");
    AddLabel(AddIcon(root, "ImageStarNone", Fill(), "UI/level_open"), "Text", At(0, 2, 42, 30), "",
             Outlined(21));
    root.Add<UILevelItem2>();
}

void BuildPlainLevelButton(SceneObject& root) {
    MakeButton(MakePlate(Place(root, At(0, 0, 78)), "UI/level_open"));
    AddLabel(root, "Text", At(0, 2, 52, 36), "1", Outlined(26));
    root.Add<UILevelItem>();
}

/// A view whose "Content" slides sideways, with a dot for each of its `count` stops.
SceneObject& AddPager(Host parent, std::string name, int count, std::vector<Ref<Image>>& dots) {
    // The dots are appended to `dots`, which is not cleared first, and all start as off. Callers
    // look up "Content" by name and fill it themselves.
    SceneObject& pager = AddGroup(parent, std::move(name));
    AddGroup(pager, "Content");
    LayoutGroup& row = AddRow(pager, "Dots", AlongBottom(24), 4);
    for (int dot = 0; dot < count; ++dot) dots.emplace_back(AddIcon(row, "Dot", At(0, 0, 18), "UI/dot_off"));
    return pager;
}

// Stop 0 is in the middle and each further one lies `kInterval` more to the right. Cards and pages
// both use this, so one step of sliding is equally long in both pagers.
Box Stop(int index, Vec2 size) {
    return At(LevelGroupView::kInterval * static_cast<float>(index), 10, size.x, size.y);
}

// Needs `levelGroupGo` to be set already. Levels count from 1: with 20 to a group, group 2 runs
// from 41 to 60, or to the last level if that comes sooner. Groups must be added in rising order,
// so that entry n of `bigLevelInfos` describes group n.
void AddGroupCard(LevelGroupView& view, int group) {
    const int first = group * kLevelsPerGroup + 1;
    const int last = std::min(first + kLevelsPerGroup - 1, GameDataManager::totalLevelNum);
    view.bigLevelInfos.push_back(
        {.Name = fmt::format("Levels {} to {}", first, last),
         .SpineSkinName = fmt::format("episode{}", DataMapConst::GetCurrentBigLevelMapIndex(first))});

    Button& card = AddButton(*view.levelGroupGo->Find("Content"), fmt::format("Group{}", group),
                             Stop(group, {340, 260}));
    // `group` is captured by value because the parameter is gone by the time of a press.
    card.onClick.Add(&view, [&view, group] { view.OpenGroup(group); });
    AddGroup(AddGroup(card, "ImageGroup"), "SpinePoint", At(0, 12, 0)).SetLocalScale(0.92f);
    AddRibbon(card, "Title", At(0, -102, 320, 72), view.bigLevelInfos.back().Name);
}

// The box hangs from the top bar: its middle is half its own height below the bar's lower edge.
// The clip hides the stops that lie to the side of the current one.
LevelGroupView& AddGroupView(SceneObject& root) {
    const Box box =
        At(Anchor::kTop, 0, -kTopBarHeight - kGroupViewHeight / 2, kLayoutWidth, kGroupViewHeight);
    auto& view = AddGroup(root, "Groups", box).Add<LevelGroupView>();
    view.Object().Add<RectClip>();
    view.uiLevelItemPrefabNew = BuildGroupCell;
    view.dotSelect = Load<Sprite>("UI/dot_on");
    view.dotDeselect = Load<Sprite>("UI/dot_off");

    view.levelGroupGo = AddPager(view, "LevelGroup", kGroups, view.levelGroupDots);
    for (int group = 0; group < kGroups; ++group) AddGroupCard(view, group);
    // There is one set of pages, not one for each group. It starts hidden, so the group cards are
    // what is seen first.
    view.smallLevelGroupGo = Hidden(AddPager(view, "SmallLevelGroup", kPages, view.smallLevelGroupDots));
    for (int page = 0; page < kPages; ++page) {
        // Four columns take 4 * 76 + 3 * 2 = 310 of the 320, and four rows take 4 * 64 + 3 * 1 =
        // 259 of the 260, so a page has room for 16 cells.
        AddGrid(*view.smallLevelGroupGo->Find("Content"), fmt::format("Page{}", page), Stop(page, {320, 260}),
                4, {76, 64}, {2, 1})
            .alignment = Anchor::kTop;
    }

    AddRoundButton(view, "ButtonPrevious", At(-207, 14, 50), "UI/glyph_back").onClick.Add(&view, [&view] {
        view.Turn(-1);
    });
    AddRoundButton(view, "ButtonNext", At(207, 14, 50), "UI/glyph_next").onClick.Add(&view, [&view] {
        view.Turn(1);
    });
    return view;
}

/// A bar across the top with the lives, the purse and the video for free coins.
Image& MakePurseBar(SceneObject& bar) {
    Image& plate = MakePlate(Place(bar, AlongTop(kTopBarHeight)), "UI/bar_top");
    // The bare parts of the bar take presses too, so these do not reach what lies behind it.
    plate.takesPointer = true;
    // BuildScrollingMap finds this button by the path "Life/Button", so both names matter.
    SceneObject& life = AddGroup(bar, "Life", At(-136, 5, 56));
    AddButton(life, "Button", At(0, 0, 52), "UI/tab_lives");
    AddCounter(bar, "Coin", At(0, 5, 170, 36), "UI/coin", "Button");
    AddRoundButton(bar, "ButtonFreeCoin", At(136, 5, 48), "UI/glyph_video", Hue::Gold);
    return plate;
}

void BuildScrollingMap(SceneObject& root) {
    auto& map = Place(root, Fill()).Add<UISelectLevel>();
    AddScenery(root.AddChild("Scenery"), LevelBackdrops().front(), Mood::Calm);
    map.groupView = AddGroupView(root);

    // The list starts 8 below the group view. At the bottom it ends 10 above the input field,
    // whose upper edge is at 34 + 52 / 2 = 60 over the tab bar.
    const Box list = PageColumn(456, kTopBarHeight + kGroupViewHeight + 8, kTabBarHeight + 70);
    // The well has the list's own box and is added before it, so it lies behind the cells. It is
    // half clear to let the scenery through.
    AddPlate(root, "Well", list, "UI/inset_dark").color.a = 0.55f;
    map.scrollRectLevelGroup = AddScrollView(root, "Scroll View", list);
    auto& grid = map.scrollRectLevelGroup->content->Object().Add<GridLayoutGroup>();
    grid.columns = UISelectLevel::kListColumns;
    // Has to be set before the bottom padding, which is read from it.
    grid.cellSize = {104, 84};
    // The list opens a row short of its end for the last levels.
    grid.padding.bottom = grid.cellSize.y;
    // The content grows with its rows, which is what gives the view something to scroll.
    grid.fitHeight = true;
    map.gameLevelItemPrefab = BuildListCell;

    InputField& field =
        AddInputField(root, "InputField", At(Anchor::kBottom, -50, kTabBarHeight + 34, 170, 52), "Level", 3);
    field.digitsOnly = true;
    // The button is a child of the field but stands outside it: its middle is 56 beyond the
    // field's right edge, and half its width is 48, which leaves a gap of 8.
    AddTextButton(field, "Button", At(Anchor::kRight, 56, 0, 96, 52), "Go");

    SceneObject& top = MakePurseBar(root.AddChild("Top")).Object();
    AddRoundButton(top, "ButtonReturn", At(-209, 5, 48), "UI/glyph_back");
    map.btnBuyLife = top.Find<Button>("Life/Button");
}

// Unlike the bar inside the map, this one is a canvas of its own, and the root is canvas and bar
// at once. The component comes last, when the children are all there.
void BuildTopBar(SceneObject& root) {
    MakePurseBar(MakeCanvas(root, 0));
    AddRoundButton(root, "Button_SubmitScore", At(209, 5, 48), "UI/glyph_up");
    root.Add<UITopLevelSelect>();
}

void BuildBottomBar(SceneObject& root) {
    MakePlate(Place(MakeCanvas(root, 0), AlongBottom(kTabBarHeight)), "UI/bar_bottom").takesPointer = true;
    // The inset of 10 is at the top and keeps the toggles off the bar's upper edge.
    LayoutGroup& row = AddRow(root, "Toggles", Fill({0, 10, 0, 0}));
    const Box tab = At(0, 0, 140, 78);
    // A braced list is evaluated from left to right, so the toggles stand in the row in the same
    // order as in `toggles`. Separate arguments of a function call would not promise that.
    root.Add<UIBottomLevelSelect>().toggles = {AddToggle(row, "Shop", tab, "UI/tab_shop"),
                                               AddToggle(row, "Map", tab, "UI/tab_home"),
                                               AddToggle(row, "Rank", tab, "UI/trophy")};
}

}  // namespace

// The cells of the list and of the group pages are not registered here, because the map holds
// their builders directly.
void AddScrollingMap(Catalog& catalog) {
    catalog.AddTemplate("Prefabs/UI/UISelectLevel", BuildScrollingMap);
    catalog.AddTemplate("Prefabs/UI/ButtonLevelSelectItem", BuildPlainLevelButton);
    catalog.AddTemplate("Prefabs/UI/UITopLevelSelect", BuildTopBar);
    catalog.AddTemplate("Prefabs/UI/UIBottomLevelSelect", BuildBottomBar);
}

}  // namespace Korvane::Vardelle
