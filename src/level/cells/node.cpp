/*
 * Gives a cell its place on the board and runs its two timers. Initialize must come first, since
 * the order number and the neighbours are found through the board, row and column that it stores.
 */
#include "level/cells/node.h"

#include <fmt/core.h>

#include "board/board.h"
#include "engine/core/time.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "shell/config/configure.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kLongestBlastHold = 3;
/// Over the tile and the carpet, under the piece.
constexpr int kBlurOrder = 2;

}  // namespace

void Node::Initialize(Board& owner, int row, int column) {
    board = owner;
    i = row;
    j = column;
    // OrderOnBoard already needs the board, i and j, so they have to be set above.
    Object().SetName(fmt::format("Node {}_{}_{}", OrderOnBoard(), i, j));

    goBlur = Instantiate(Configure::NodeBlurMaskPrefabPath, Object());
    if (const Ref<SpriteRenderer> mask = goBlur ? goBlur->Find<SpriteRenderer>("Sprite") : nullptr) {
        mask->sortingOrder = kBlurOrder;
    }
}

int Node::OrderOnBoard() const {
    return board->NodeOrder(i, j);
}

Ref<Node> Node::Neighbor(int rowsDown, int columnsRight) const {
    return board->GetNode(i + rowsDown, j + columnsRight);
}

void Node::HoldForBlast() {
    inBreakerDestroying = true;
    // A new blast restarts the count, so a cell held twice gets the full time from the later hold.
    inBreakerDestroyingResetTimer = 0;
}

void Node::Update() {
    if (lastItemDestroyTimer > 0) lastItemDestroyTimer -= Time::Delta();

    inBreakerDestroyingResetTimer = inBreakerDestroying ? inBreakerDestroyingResetTimer + Time::Delta() : 0;
    // Frees a cell that no blast has released in time; the next update then sets the timer back to
    // 0.
    if (inBreakerDestroyingResetTimer >= kLongestBlastHold) inBreakerDestroying = false;
}

}  // namespace Korvane::Vardelle
