// The page of all chapters, and the page of one chapter's levels.

#include <array>

#include "content/home/home.h"
#include "content/meta_ui/home_widgets.h"
#include "content/scenery/scenery.h"
#include "engine/render/sprites/sprite.h"
#include "engine/ui/canvas_group.h"
#include "ui_meta/chapters/big_level.h"
#include "ui_meta/chapters/level.h"
#include "ui_meta/chapters/small_level_page.h"

namespace Korvane::Vardelle {
namespace {

using namespace Kit;

// The order is the chapter's number, and the length sets kChapterCount. A new title also needs a
// backdrop: BuildChapterPage reads one for each chapter with at(), which throws when the list is
// too short.
constexpr std::array kChapterTitles{"Sunny Lagoon", "Old Wreck", "Ice Caves", "Glowing Deep", "Pearl Palace"};
constexpr int kChapterCount = kChapterTitles.size();

// The chapter counts from 0 in code and in bigLevelIndex, but from 1 in the object's name and in
// the levels shown.
void AddChapterCard(Host column, int chapter) {
    constexpr float kTextX = 92, kTextWidth = 220;
    SceneObject& card = AddGroup(column, fmt::format("Chapter{}", chapter + 1), At(0, 0, 440, 130));
    Button& button = AddButton(card, "Button", Fill(), "UI/card");
    button.face = nullptr;
    AddIcon(button, "Picture", At(-122, 3, 165, 110)).sprite = ChapterPicture(chapter);
    AddLabel(button, "TextTitle", At(kTextX, 36, kTextWidth, 36), kChapterTitles[chapter], Ink(30));
    // Chapters follow one another without a gap. With n levels in each, chapter 0 shows 1 to n and
    // chapter 1 shows n + 1 to 2n.
    const int first = chapter * BigLevel::LevelCountsInBig + 1;
    Text& levels = AddLabel(button, "TextLevels", At(kTextX, 6, kTextWidth, 24),
                            fmt::format("Levels {} to {}", first, first + BigLevel::LevelCountsInBig - 1),
                            Ink(19, Palette::kSoftBrown));
    AddProgressBar(button, "Slider", At(kTextX, -27, kTextWidth, 28), "UI/fill_green");

    // The lock is a second plate over the whole card, added after the rest so that it lies on top.
    // It is partly clear, so the picture still shows dimly through it.
    Image& lock = AddPlate(button, "Lock", Fill(), "UI/card");
    lock.color = Color::Hex(0x123f9e, 0.74f);
    AddIcon(lock, "Icon", At(-122, 4, 66), "UI/lock");
    AddLabel(lock, "Text", At(kTextX, 22, kTextWidth, 40), "", Outlined(30));
    // Repeats the line beneath it in a light colour, since the brown text is hard to read through
    // the dark plate. The text is taken from the first label, so the two agree when built.
    AddLabel(lock, "TextLevels", At(kTextX, -14, kTextWidth, 26), levels.GetText(),
             Outlined(19, Palette::kNavy, Palette::kFoam));
    card.Add<BigLevel>().bigLevelIndex = chapter;
}

void BuildChaptersPage(SceneObject& root) {
    SceneObject& content = AddOverlay(root);
    SceneObject& scenery = root.AddChild("Scenery");
    // The scenery is created after the overlay, so it has to be moved to the front of the list of
    // children to be drawn behind it.
    scenery.SetSiblingIndex(0);
    AddScenery(scenery, LevelBackdrops().front(), Mood::Calm);

    AddRibbon(content, "Heading", At(0, 348, 320, 72), "Chapters");
    AddRoundButton(content, "ButtonClose", At(202, 354, 54), "UI/glyph_close", Hue::Coral);
    LayoutGroup& column = AddColumn(content, "Chapters", At(0, -42, 440, 690));
    for (int chapter = 0; chapter < kChapterCount; ++chapter) AddChapterCard(column, chapter);
    AnimateDialog(root.Add<BigLevelPage>());
}

// The number is the place within a chapter, from 1 up, and not the level's number in the whole
// game. One set of buttons serves all chapters.
void AddLevelButton(Host grid, int number) {
    SceneObject& cell = AddGroup(grid, fmt::format("Level{}", number), At(0, 0, 86, 92));
    cell.Add<CanvasGroup>();
    // The clip is just stored under its name here. No autoPlay is set, so a button stays still
    // until something plays "Fade".
    cell.Add<ClipPlayer>().AddClip("Fade", Motion::PopIn);

    Button& button = AddButton(cell, "level", At(0, 4, 78), "UI/level_open");
    AddIcon(button, "Newest", Fill(), "UI/level_current");
    AddIcon(AddIcon(button, "Lock", Fill(), "UI/level_locked"), "Icon", At(0, 2, 32), "UI/glyph_lock");
    AddLabel(button, "Number", At(0, 4, 52, 36), "", Outlined(26));
    SceneObject& stars = AddGroup(button, "Starts");
    // An empty star always lies beneath a full one named "show", so hiding "show" is enough to
    // mark a star as not earned. The order is left, middle, right, with the middle one hanging
    // lowest.
    for (const Vec2& place : {Vec2{-24, -27}, Vec2{0, -34}, Vec2{24, -27}}) {
        AddIcon(AddIcon(stars, "Star", At(place.x, place.y, 28), "UI/star_empty"), "show", Fill(), "UI/star");
    }
    cell.Add<Level>();
}

void BuildChapterPage(SceneObject& root) {
    auto& page = Place(root, Fill()).Add<SmallLevelPage>();
    const std::vector<const Sprite*> backdrops = LevelBackdrops();
    // The backdrops are plain pointers that the page doesn't own, so the sprites must outlive it.
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        page.chapters.push_back({kChapterTitles[chapter], backdrops.at(chapter)});
    }
    // The page keeps hold of the scenery, which starts with the first chapter's backdrop, so that
    // it can be changed without building the page again.
    page.background = AddScenery(root.AddChild("Scenery"), backdrops.front(), Mood::Calm);

    SceneObject& frame = AddTopBar(root, "TopBar");
    AddRoundButton(frame, "Button-Back", At(-210, 0, 46), "UI/glyph_back");
    AddLifeBar(frame, "BarLife", At(-110, 0, 122, kCounterHeight));
    AddCounter(frame, "ButtonCoin", At(36, 0, 132, kCounterHeight), "UI/coin", "Button-AddCoin");
    AddCounter(frame, "ButtonStar", At(176, 0, 110, kCounterHeight), "UI/star");

    // The ribbon's centre is 134 below the top. It is 72 high, so it starts at 98 and leaves a gap
    // of 22 under the 76 of the bar.
    constexpr float kHeadingY = -kTopBarHeight - 58;
    page.textTitle = LabelOf(AddRibbon(root, "Heading", At(Anchor::kTop, -54, kHeadingY, 344, 72), ""));
    AddStarGiftBox(root, At(Anchor::kTop, 178, kHeadingY + 2, 96, 100));

    // The plate starts 192 below the top, which leaves the same 22 beneath the ribbon's lower edge
    // at 170.
    Image& plate = AddPlate(root, "Levels", PageColumn(460, kTopBarHeight + 116, 12), "UI/inset_dark");
    plate.color.a = 0.55f;
    page.scrollView = AddScrollView(plate, "Scroll View", Fill({0, 6, 2, 6}));
    auto& grid = page.scrollView->content->Object().Add<GridLayoutGroup>();
    grid.columns = 5;
    // Has to equal the size that AddLevelButton gives its cells. Five columns of 86 take 430 of
    // the plate's 460.
    grid.cellSize = {86, 92};
    grid.padding = {0, 4, 0, 8};
    // The content grows with its rows; without this the scroll view wouldn't know how far it can
    // go.
    grid.fitHeight = true;
    for (int number = 1; number <= BigLevel::LevelCountsInBig; ++number) AddLevelButton(grid, number);
    grid.Object().Add<LevelAnimation>();
}

}  // namespace

void AddChapterPages(Catalog& catalog) {
    catalog.AddTemplate(GetUIPath(UIType::BigLevelPage), BuildChaptersPage);
    catalog.AddTemplate(GetUIPath(UIType::SmallLevelPage), BuildChapterPage);
}

}  // namespace Korvane::Vardelle
