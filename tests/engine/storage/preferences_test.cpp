/*
 * Checks that preferences survive restarts, damage, unreadable files and full disks without losing
 * what the player had. Most tests prepare a file in the callback of Relaunch, which runs between
 * the end of one game and the start of the next, and then look at the values, the notice and the
 * files left behind. Damaged content is moved aside and the store starts empty, while a file that
 * cannot be read at all halts the game. The last tests check ReplaceFile, which writes a draft
 * ending in ".tmp" before it replaces the file.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/platform/notices.h"
#include "engine/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/unsaved_work.h"
#include "support/engine/nested_json.h"
#include "support/engine/odd_files.h"
#include "support/engine/small_disk.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Preferences, KeepTheirValuesAndTypesAcrossARestart) {
    TestEngine game;
    Prefs().SetInt("count", 3);
    Prefs().SetString("name", "Zoë \"Z\"\n");
    game.Relaunch();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    EXPECT_EQ(Prefs().GetString("name"), "Zoë \"Z\"\n");
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    // A text cut short, a root that is no object, and nesting deep enough to exhaust the stack of
    // a parser that calls itself for each level.
    const std::string damaged[] = {
        "{\"count\": 3",
        "[1]",
        fmt::format(R"({{"deep": {}, "count": 3}})", NestedJson(400'000, Nesting::Arrays)),
        fmt::format(R"({{"count": 3, "deep": {}}})", NestedJson(1'000'000, Nesting::Objects)),
    };
    for (const std::string& text : damaged) {
        game.Relaunch([&] { ReplaceFile(file, text); });
        // Nothing is taken from a damaged file, not even a value that stands before the damage.
        EXPECT_FALSE(Prefs().Has("count"));
        ExpectNotice(file + ".damaged");
    }
    EXPECT_EQ(ReadFile(file + ".damaged"), damaged[0]);
    // Later copies are numbered from 2, so none replaces an earlier one: damaged[1] is in
    // ".damaged2".
    for (int copy = 2; copy <= 4; ++copy) {
        EXPECT_TRUE(ReadFile(fmt::format("{}.damaged{}", file, copy)) == damaged[copy - 1]) << copy;
    }
}

TEST(Preferences, AnIntegerBeyondTheStoresIsDamage) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    // Just too large, one below the least 32-bit integer, and the largest unsigned 64-bit one,
    // which would turn into -1 if it were cut to 32 bits.
    for (const char* count : {"3000000000", "-2147483649", "18446744073709551615"}) {
        const std::string text = fmt::format(R"({{"name": "Pia", "count": {}}})", count);
        SCOPED_TRACE(text);
        game.Relaunch([&] {
            // Without this the next copy would get a number, and the check below would read the
            // old one.
            std::filesystem::remove(file + ".damaged");
            ReplaceFile(file, text);
        });
        EXPECT_FALSE(Prefs().Has("name"));
        ExpectNotice(fmt::format("\"count\" holds {}", count));
        EXPECT_EQ(ReadFile(file + ".damaged"), text);
    }

    game.Relaunch([&] { ReplaceFile(file, R"({"count": 2147483647, "least": -2147483648})"); });
    EXPECT_EQ(Prefs().GetInt("count"), 2147483647);
    EXPECT_EQ(Prefs().GetInt("least"), -2147483648);
}

TEST(Preferences, AValueOfAnotherTypeThanItsKeyIsReadAsIsDamage) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    const std::string text = R"({"days": "abc", "limit": "1", "name": 5, "count": 3})";
    const struct {
        std::function<void()> read;
        std::string_view says;
    } reads[] = {
        {[] { EXPECT_EQ(Prefs().GetInt("days"), 0); }, R"("days" holds "abc", where a number is read)"},
        {[] { EXPECT_EQ(Prefs().GetInt("limit", 7), 7); }, R"("limit" holds "1", where a number is read)"},
        {[] { EXPECT_EQ(Prefs().GetString("name", "Pia"), "Pia"); },
         R"("name" holds 5, where a text is read)"},
    };
    for (const auto& [read, says] : reads) {
        // Once the store has written the file, only its copy of the text is as it was.
        for (const bool writtenFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", says, writtenFirst ? ", after a write" : ""));
            game.Relaunch([&] {
                std::filesystem::remove(file + ".damaged");
                ReplaceFile(file, text);
            });
            EXPECT_EQ(Prefs().GetInt("count"), 3);
            // The same entry is fine when it is read as the text it is. Damage shows only at a
            // read of the other type.
            EXPECT_EQ(Prefs().GetString("days"), "abc");
            if (writtenFirst) {
                // This makes the store write its file anew, so the copy set aside has to come from
                // the text as it was loaded.
                Prefs().SetInt("count", 4);
                game.Step();
            }
            read();
            ExpectNotice(std::string{says});
            EXPECT_EQ(ReadFile(file + ".damaged"), text);
            // One wrong read drops the whole store, including the changed count.
            EXPECT_FALSE(Prefs().Has("count"));

            game.Relaunch();
            EXPECT_FALSE(Prefs().Has("days"));
        }
    }
}

TEST(Preferences, SomethingThatIsNoFileInTheFilesPlaceIsSetAside) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    for (const NotAFile& notAFile : NotFiles()) {
        SCOPED_TRACE(notAFile.kind);
        Prefs().SetInt("count", 3);
        game.Relaunch([&] {
            std::filesystem::remove(file);
            std::filesystem::remove_all(file + ".damaged");
            notAFile.make(file);
        });
        EXPECT_FALSE(Prefs().Has("count"));
        EXPECT_THAT(ExpectNotice("kept as " + file + ".damaged."),
                    HasSubstr(fmt::format("{} is {}, not a regular file", file, notAFile.kind)));
        // symlink_status does not follow links, so this sees the thing itself and shows that it
        // was moved rather than copied.
        EXPECT_EQ(std::filesystem::symlink_status(file + ".damaged").type(), notAFile.type);
        Prefs().SetInt("count", 4);
        game.Relaunch();
        EXPECT_EQ(Prefs().GetInt("count"), 4);
    }
}

TEST(Preferences, AFileThatTheSystemCannotReadHaltsTheGameAndIsNeverWritten) {
    TestEngine game;
    const std::string file = game.SaveDir() + "/preferences.json";
    Prefs().SetInt("count", 3);
    game.Relaunch([&] {
        // The good file waits under another name so that the end of the test can put it back.
        std::filesystem::rename(file, file + ".kept");
        MakeUnreadable(file);
    });
    EXPECT_FALSE(Prefs().Has("count"));
    EXPECT_EQ(HaltReason(), fmt::format("cannot read {}: Input/output error", file));
    EXPECT_TRUE(game.Engine().WantsToQuit());
    // Neither the next step nor the end of the game may save this change, since what the
    // unreadable file holds is unknown.
    Prefs().SetInt("count", 4);
    game.Step();
    game.Engine().End();
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_FALSE(FileExists(file + ".damaged"));
    EXPECT_FALSE(FileExists(file + ".tmp"));

    game.Relaunch([&] {
        std::filesystem::remove(file);
        std::filesystem::rename(file + ".kept", file);
    });
    EXPECT_FALSE(Halted());
    EXPECT_EQ(Prefs().GetInt("count"), 3);
}

TEST(Preferences, AFailedWriteKeepsItsChangesAndIsTriedAgainUntilItGoesThrough) {
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    TestEngine game{{.saveDir = disk.Path()}};
    const std::string file = disk.Path() + "/preferences.json";
    Prefs().SetInt("count", 1);
    // Saves the first value while there is still room.
    game.Step();

    disk.Fill();
    Prefs().SetInt("count", 2);
    game.Step();
    ExpectNotice("could not be saved: No space left on device");
    EXPECT_FALSE(Unsaved().AllSaved());
    // A failure that does not end never harms what the file holds, and is told of once.
    game.Run(3 * UnsavedWork::kRetrySeconds);
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr(R"("count": 1)"));
    EXPECT_FALSE(FileExists(file + ".tmp"));
    EXPECT_FALSE(TakeNotice());

    // With no change since, the write comes at the next try.
    disk.Free();
    game.Run(UnsavedWork::kRetrySeconds);
    EXPECT_TRUE(Unsaved().AllSaved());
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr(R"("count": 2)"));

    // Once all was saved, the next failure is told of again; the end of the game writes what it left.
    disk.Fill();
    Prefs().SetInt("count", 3);
    game.Step();
    ExpectNotice("No space left on device");
    disk.Free();
    // No retry has come due yet, so it is the end of the game that has to write the 3.
    game.Relaunch();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
}

TEST(Files, AFailedReplacementLeavesTheOldContent) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/new/record";
    ReplaceFile(file, "old");
    // A folder in the draft's place makes the write fail before the old file is touched.
    std::filesystem::create_directory(file + ".tmp");
    EXPECT_THROW(ReplaceFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(Files, ADraftThatAnOpenWouldWaitOnDoesNotStopTheWrite) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/record";
    ReplaceFile(file, "old");
    // Relies on the first kind in the list being one whose opening blocks, so the draft has to be
    // removed without being opened.
    NotFiles().front().make(file + ".tmp");
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_FALSE(FileExists(file + ".tmp"));
}

TEST(Files, AWriteThatTheDiskCannotTakeLeavesTheOldContentAndNoTemporaryFile) {
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const std::string file = disk.Path() + "/record";
    ReplaceFile(file, "old");
    disk.Fill();
    try {
        ReplaceFile(file, std::string(8192, 'n'));
        // Without this, a write that goes through would skip the handler and its check unnoticed.
        ADD_FAILURE() << "the write went through";
    } catch (const std::system_error& error) {
        EXPECT_EQ(WhyWriteFailed(error), "No space left on device");
    }
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(FileExists(file + ".tmp"));
}

}  // namespace
}  // namespace engine
