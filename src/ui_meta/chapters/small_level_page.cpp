#include "ui_meta/chapters/small_level_page.h"

#include "engine/core/per_game.h"

namespace Korvane::Vardelle {
namespace {

struct ChosenChapter {
    int bigLevelIndex = 0;
};

}  // namespace

int SmallLevelPage::BigLevelIndex() {
    return PerGame<ChosenChapter>().bigLevelIndex;
}

void SmallLevelPage::SetBigLevelIndex(int value) {
    PerGame<ChosenChapter>().bigLevelIndex = value;
}

}  // namespace Korvane::Vardelle
