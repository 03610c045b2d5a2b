/*
 * Checks how UIManager creates, stacks, hides and destroys panels. The fixture registers templates
 * whose root carries a Probe, a panel that counts its calls, so a test drives the manager and then
 * reads the counters, the stack and the state of the objects. Whether a panel is listed in the
 * stack and whether it exists are separate matters, and several tests check them apart.
 * Destruction may take a frame, which is why some checks follow a step.
 */
#include "engine/ui/controls/button.h"
#include "shell/events/messenger.h"
#include "shell/panels/base_ui_panel.h"
#include "shell/panels/ui_manager.h"
#include "support/engine/interface.h"
#include "support/engine/test_engine.h"
#include "support/engine/widgets.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UIType;

// Show and RefreshView count their calls and do nothing else; the base versions are not run. The
// base's data member is made public so that a test can see what ShowPanel handed over.
struct Probe final : BaseUIPanel {
    explicit Probe(UIType type) : type(type) {}

    UIType GetUIType() const override { return type; }
    void Show() override { ++shows; }
    void RefreshView() override { ++refreshes; }

    using BaseUIPanel::data;
    UIType type;
    int shows = 0;
    int refreshes = 0;
};

class Panels : public testing::Test {
protected:
    // Four types get a template, and Store's alone has a close button. Other types are left
    // without one, which the last test uses.
    Panels() {
        AddCanvas("CanvasUI2");
        for (const UIType type : {Store, BuyLife, Rank, SettingPage}) {
            CurrentCatalog().AddTemplate(GetUIPath(type), [type](SceneObject& root) {
                root.Add<Image>();
                root.Add<Probe>(type);
                if (type == Store) AddBox(root.AddChild("Content"), "ButtonClose").Add<Button>();
            });
        }
    }

    // The Ref that comes back turns false once the panel is destroyed, and the tests use that to
    // detect its end.
    Ref<Probe> Find(UIType type) { return manager.GetPanelScript<Probe>(type, false); }

    TestEngine game;
    UIManager& manager = UIManager::Instance();
};

TEST_F(Panels, AreMadeAndShownOnceButPushedEachTime) {
    manager.ShowPanel(Store, 7);
    const Ref<Probe> store = Find(Store);
    manager.ShowPanel(Store);
    EXPECT_EQ(manager.ShowAndGetPanel<Probe>(Store), store);
    EXPECT_EQ(manager.ShowAndGetPanel<Probe>(Rank)->shows, 1);

    EXPECT_EQ(store->shows, 1);
    EXPECT_EQ(std::any_cast<int>(store->data), 7);
    EXPECT_EQ(store->Object().Parent(), UIManager::GetCanvas());
    // Two calls of ShowPanel push Store twice. ShowAndGetPanel pushes nothing, neither for Store
    // nor for Rank.
    EXPECT_THAT(manager.PanelStack(), ElementsAre(Store, Store));
    EXPECT_FALSE(UIManager::GetPanelScript<Probe>(true));
}

TEST_F(Panels, RedrawWhileHiddenAndComeBackWithoutAShow) {
    manager.ShowPanel(Store);
    game.Step();
    // With false the panel is switched off but kept. It still hears the refresh, and showing it
    // again reuses it without another call of Show.
    manager.HidePanel(Store, false);
    Messenger::Broadcast(MessageEvents::UI_Refresh);
    EXPECT_FALSE(Find(Store)->Object().IsActive());
    EXPECT_EQ(Find(Store)->refreshes, 1);

    manager.ShowPanel(Store);
    EXPECT_TRUE(Find(Store)->Object().IsActive());
    EXPECT_EQ(Find(Store)->shows, 1);
}

TEST_F(Panels, TheCloseButtonDestroysThePanelAndPopsTwice) {
    for (const UIType type : {SettingPage, Rank, Store}) manager.ShowPanel(type);
    const Ref<Probe> store = Find(Store);
    int notices = 0;
    store->OnDestroyedEvent.Add(manager, [&notices] { ++notices; });

    Click(game, "PanelStore/Content/ButtonClose");

    EXPECT_FALSE(store);
    EXPECT_EQ(notices, 1);
    // Closing removes two entries from the stack: Store itself and Rank below it, which leaves
    // SettingPage.
    EXPECT_THAT(manager.PanelStack(), ElementsAre(SettingPage));
}

TEST_F(Panels, OneThatGoesSparesItsSuccessor) {
    manager.ShowPanel(Store);
    const Ref<Probe> old = Find(Store);
    // The old panel closes and a new one of the same type is shown before a frame has passed. When
    // the old one finally goes, it must not take the manager's record of the new one with it.
    old->OnClose();
    manager.ShowPanel(Store);
    game.Step(2);

    EXPECT_FALSE(old);
    EXPECT_TRUE(manager.ExistPanel(Store));
}

TEST_F(Panels, RulesRefuseAPanelOrHoldItBack) {
    // While Store exists, Rank is refused and BuyLife is held back. A panel held back is created
    // but stays inactive and off the stack.
    manager.panelInfos = {{.type = Rank, .stopList = {Store}}, {.type = BuyLife, .pauseList = {Store}}};
    manager.ShowPanel(Store);
    manager.ShowPanel(BuyLife);
    EXPECT_FALSE(Find(BuyLife)->Object().IsActive());
    EXPECT_THAT(manager.PanelStack(), ElementsAre(Store));

    // Refusing is a hide like any other, so it resumes and pops.
    manager.ShowPanel(Rank);
    game.Step();
    EXPECT_FALSE(manager.ExistPanel(Rank));
    EXPECT_TRUE(Find(BuyLife)->Object().IsActive());
    EXPECT_EQ(Find(BuyLife)->shows, 2);
    // The refusal of Rank popped the entry for Store, so the stack is empty although nobody closed
    // Store.
    EXPECT_THAT(manager.PanelStack(), IsEmpty());
}

TEST_F(Panels, OnlyTheFirstDialogDimsTheScreen) {
    // The panels pile up, so the order matters. Store keeps its image with SettingPage already
    // open, while Rank, opened on top of Store, has its own switched off.
    for (const auto& [type, dims] : {std::pair{SettingPage, true}, {Store, true}, {Rank, false}}) {
        manager.ShowPanel(type);
        game.Step();
        EXPECT_EQ(Find(type)->Object().Get<Image>()->Enabled(), dims) << NameOf(type);
    }
}

TEST_F(Panels, DieWithTheirSceneAndAreNotMadeWithoutCanvasPathOrTemplate) {
    // Discount gets no panel, yet it is pushed on the stack and no fault is reported. LevelInfo
    // has a path but no template there, and that is a fault naming the path.
    manager.ShowPanel(Discount);
    EXPECT_THAT(manager.PanelStack(), ElementsAre(Discount));
    ExpectNoFaults(game);
    EXPECT_FALSE(manager.CreatePanel(LevelInfo));
    ExpectFault(game, "Prefabs/UI/PanelLevelInfo");

    manager.ShowPanel(Store);
    CurrentCatalog().AddScene("Empty", [](Scene&) {});
    LoadScene("Empty");
    game.Step();

    // The manager outlives the scene. Store's entry went with its panel, Discount's had no panel
    // to lose, and in the new scene there is no canvas to put another Store on.
    EXPECT_THAT(manager.PanelStack(), ElementsAre(Discount));
    EXPECT_FALSE(manager.ExistPanel(Store));
    EXPECT_FALSE(manager.ShowAndGetPanel(Store));
}

}  // namespace
}  // namespace Korvane::Vardelle
