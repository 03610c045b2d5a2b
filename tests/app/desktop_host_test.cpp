/*
 * Plays the desktop host's dialogs in a test game: the quit question, the notices and the refusal
 * to sell. The tests raise a dialog through the host or TellPlayer, press its buttons with Choose
 * and then look at the scene's objects, the engine's wish to quit or the player's coins. A dialog
 * is found by its path in the scene, so renaming an object there breaks these tests.
 */
#include "app/host/desktop_host.h"

#include "engine/platform/notices.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/config/configure.h"
#include "shell/config/sku_id.h"
#include "shell/startup/game_driver.h"
#include "support/engine/interface.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

struct Desktop : testing::Test {
    // Lets the game run 0.6 seconds before the click, and one step after it so that the click has
    // taken effect when the caller looks.
    void Choose(std::string_view button) {
        game.Run(0.6);
        Click(game, button);
        game.Step();
    }

    // `desktop` is built on the engine of `game`, so it must be declared after it; it is then also
    // destroyed first.
    TestGame game;
    DesktopHost desktop{game.Engine()};
};

TEST_F(Desktop, QuitsOnlyWhenThePlayerSaysSo) {
    // Set by hand, so that the check after ButtonStay shows that the answer clears it.
    GameDriver::State().quitNativeDialogShowing = true;
    desktop.OnBackPressed();
    Choose("QuitQuestion/Content/ButtonStay");
    EXPECT_FALSE(GameDriver::State().quitNativeDialogShowing);

    // The second press takes back the first: the question is gone and the game goes on.
    desktop.OnBackPressed();
    desktop.OnBackPressed();
    game.Step(2);
    EXPECT_FALSE(FindObject("QuitQuestion"));
    EXPECT_FALSE(game.Engine().WantsToQuit());

    desktop.OnBackPressed();
    Choose("QuitQuestion/Content/ButtonQuit");
    EXPECT_TRUE(game.Engine().WantsToQuit());
}

TEST_F(Desktop, ShowsTheGamesNoticesOneAtATimeWhateverTheScene) {
    TellPlayer({.title = "First", .text = "The first notice."});
    TellPlayer({.title = "Second", .text = "The second notice."});
    game.Step();
    EXPECT_EQ(TextAt("Notice/Content/TextMessage"), "The first notice.");
    // The notice on show must outlive the change of scene, and the second must go on waiting
    // behind it.
    LoadScene(Configure::LevelSelect);
    game.Step(2);
    EXPECT_EQ(TextAt("Notice/Content/TextMessage"), "The first notice.");

    Choose("Notice/Content/ButtonOk");
    game.Step();
    EXPECT_EQ(TextAt("Notice/Content/TextMessage"), "The second notice.");
    Choose("Notice/Content/ButtonOk");
    game.Step();
    EXPECT_FALSE(FindObject("Notice"));
}

TEST_F(Desktop, ANoticeGrowsToShowALongPathAtItsOwnSizeBrokenAfterItsFolders) {
    // Seven folders of 24 characters after "/tmp" make a path of 172 characters without a space to
    // break at.
    std::string path = "/tmp";
    for (int folder = 0; folder < 7; ++folder) path += fmt::format("/reef-folder-of-saves-{:02}", folder);
    const std::string message = "The old file was kept as " + path + "/Save/GameData.sav.damaged.";
    for (const std::string& text : {std::string{"The first notice."}, message}) {
        SCOPED_TRACE(text);
        TellPlayer({.title = "Saved game damaged", .text = text});
        game.Run(0.6);
        const Ref<Text> words = ObjectAt("Notice/Content/TextMessage").Get<Text>();
        // The text must not have been shrunk to fit, so the room for the long message has to come
        // from a taller notice.
        EXPECT_EQ(words->Block().FittedSize(), words->style.size);
        const auto bounds = [](std::string_view part) {
            return RectTransform::Of(ObjectAt(fmt::format("Notice/Content/{}", part))).WorldBounds();
        };
        EXPECT_LE(words->Block().Size().y, RectTransform::Of(words->Object()).Size().y + 0.1f);
        // Y grows upwards here: Tibo stands above the text and the text above the button, with no
        // overlap.
        EXPECT_GT(bounds("Tibo").min.y, bounds("TextMessage").max.y);
        EXPECT_GT(bounds("TextMessage").min.y, bounds("ButtonOk").max.y);
        EXPECT_LE(RectTransform::Of(ObjectAt("Notice/Content")).Size().y, 720);
        Choose("Notice/Content/ButtonOk");
        game.Step();
    }
}

TEST_F(Desktop, SellsNothing) {
    desktop.Pay(Pellorin::SKUID::coin0099);
    Choose("NoStoreNotice/Content/ButtonOk");
    EXPECT_FALSE(FindObject("NoStoreNotice"));
    // Still the 1000 coins of a new player, so the 0.99 item's id brought none.
    EXPECT_EQ(game.Player().CoinCount(), 1000);
}

}  // namespace
}  // namespace Korvane::Vardelle
