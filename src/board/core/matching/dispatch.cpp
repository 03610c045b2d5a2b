// Resolves the queued groups whose wait is over, and counts the combo that they make.

#include <algorithm>
#include <array>
#include <limits>

#include "board/board.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "fx/audio/audio_manager.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/tuning/eliminate_parameters.h"
#include "shell/config/configure.h"
#include "ui_level/bars/ui_tip_word.h"

namespace Korvane::Vardelle {
namespace {

/// A group that is resolved within this many seconds of the last continues the combo.
constexpr float destroyComboInterval = 3;
// Longer combos repeat the last sound: a count of 9 is cut to 7.
constexpr int kHighestComboSound = 7;
constexpr float kPraiseSeconds = 3.5f;

struct Praise {
    int fromCombo;
    int toCombo;
    float chance;
    std::string_view word;
};

// Both ends of a band are inclusive and the bands don't overlap, so one group earns at most one
// word. A combo of 4 has a 15 percent chance of the second word, and a combo of 6 lies in no band.
constexpr std::array kPraises{
    Praise{2, 3, 0.05f, Configure::effect_amazing},
    Praise{4, 5, 0.15f, Configure::effect_exciting},
    Praise{7, std::numeric_limits<int>::max(), 0.2f, Configure::effect_incredible},
};

/// Whether a piece of the group's colour is still falling in beside or above it, and may yet join it.
bool NeedResetDelay(const MatchedItmes& group) {
    for (const Ref<Item>& member : group.items) {
        if (!member || !member->node) continue;
        const Node& node = *member->node;
        // The cell below isn't looked at. A neighbour can be missing at the edge of the board,
        // hence the null test.
        for (const Ref<Node>& neighbor : {node.leftNeighbor(), node.TopNeighbor(), node.RightNeighbor()}) {
            const Ref<Item> other = neighbor ? neighbor->item : nullptr;
            if (other && other->dropping && other->Matchable() && other->color == member->color) return true;
        }
    }
    return false;
}

void Resolve(Board& board, MatchedType type, std::vector<Ref<Item>> items) {
    switch (type) {
        case MatchedType::Normal: return board.DestroyMatchesNormal(std::move(items));
        case MatchedType::ColRow: return board.DestroyMatchesColRow(std::move(items), true);
        case MatchedType::Butterfly: return board.DestroyMatchesButterfly(std::move(items), true);
        case MatchedType::Bomb: return board.DestroyMatchesBomb(std::move(items), true);
        case MatchedType::Same: return board.DestroyMatchesSame(std::move(items), true);
        case MatchedType::None: return;
    }
}

}  // namespace

void Board::DestroyFindedMatchesProcess() {
    // One reading of the clock serves the whole loop, so the groups are judged against the same
    // moment.
    const double now = Time::Now();

    // By position, since resolving one group can queue others.
    for (std::size_t index = 0; index < matchedItmes.size(); ++index) {
        MatchedItmes& group = matchedItmes[index];
        if (group.isDestroyed) continue;
        if (!group.isMatchedBySwap) {
            // If the delay were 0.2, a group found at 5.0 would become due just after 5.2. Groups
            // made by a swap skip this wait.
            if (now <= group.matchedTime + EliminateParameters::Instance().matchQueueDestroyDelay) continue;
            if (NeedResetDelay(group)) {
                // The full wait starts again from now, and it does so as often as a matching piece
                // is still falling in.
                group.matchedTime = now;
                continue;
            }
        }
        // The mark is set before resolving, so the group is already spent if the queue is walked
        // again meanwhile. `group` must not be used after the next call, since a push to the queue
        // can move its elements.
        group.isDestroyed = true;
        // `Resolve` takes its own copy of the list, which stays valid when the queue grows.
        Resolve(*this, group.matchedType, group.items);
        CountCombo();
    }
    // Removal waits until the loop is over, because erasing inside it would shift the positions
    // still to be visited.
    std::erase_if(matchedItmes, [](const MatchedItmes& group) { return group.isDestroyed; });
}

void Board::CountCombo() {
    // The sound uses the count from before this group, so the first group after a swap, which sets
    // the count to 0, plays sound 0.
    AudioManager::Instance().PlaySoundCombo(std::min(destroyCombo, kHighestComboSound));

    const double now = Time::Now();
    // Groups resolved at 10 and 12 are 2 seconds apart and raise the count; one at 15.5 comes 3.5
    // seconds after the last and sets it back to 0.
    destroyCombo =
        now - std::exchange(lastDestroyMatchesTime, now) < destroyComboInterval ? destroyCombo + 1 : 0;

    for (const Praise& praise : kPraises) {
        // The random number is drawn only when the combo lies within the band.
        if (destroyCombo >= praise.fromCombo && destroyCombo <= praise.toCombo &&
            LookRandom().Value() < praise.chance) {
            tipWordUI->ShowWordEffect(praise.word, kPraiseSeconds);
        }
    }
}

}  // namespace Korvane::Vardelle
