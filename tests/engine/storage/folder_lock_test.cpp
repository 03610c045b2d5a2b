/*
 * Checks that a folder has one lock holder at a time and that the lock ends with the holder. Take
 * returns an empty optional when the folder is already held, and throws when it does not exist.
 */
#include "engine/storage/folder_lock.h"

#include <system_error>

#include "engine/storage/files.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

TEST(FolderLock, HasOneHolderAtATime) {
    const TempFolder folder;
    std::optional<FolderLock> first = FolderLock::Take(folder.Path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(FolderLock::Take(folder.Path()));

    const FolderLock moved = std::move(*first);
    // Destroying the moved-from lock must not release what it handed over.
    first.reset();
    EXPECT_FALSE(FolderLock::Take(folder.Path())) << "a moved lock still holds";
}

TEST(FolderLock, GoesWithItsHolderAndNotWithTheFile) {
    const TempFolder folder;
    // The file alone means nothing: only a living holder keeps others out.
    ReplaceFile(folder.Path() + "/" + FolderLock::kFileName, "left by a game that was killed");
    EXPECT_TRUE(FolderLock::Take(folder.Path()));
    EXPECT_TRUE(FolderLock::Take(folder.Path())) << "the first lock went with its holder";
}

TEST(FolderLock, KeepsOtherFoldersFree) {
    const TempFolder one, other;
    const std::optional<FolderLock> held = FolderLock::Take(one.Path());
    EXPECT_TRUE(FolderLock::Take(other.Path()));
}

TEST(FolderLock, ThrowsWhereThereIsNoFolder) {
    const TempFolder folder;
    EXPECT_THROW(FolderLock::Take(folder.Path() + "/missing"), std::system_error);
}

}  // namespace
}  // namespace engine
