/*
 * Opens the box on the first permitted click, which clears the flag and tells the board; the
 * object lives on until the animation completes.
 */
#include "ui_level/bars/gift_box.h"

#include "board/board.h"
#include "engine/anim/skeletons/skeleton.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::string_view animName = "animation3_3";

}  // namespace

void GiftBox::OnClick() {
    if (!std::exchange(canClick, false)) return;
    Board::Instance()->GiftboxOpen();
    Object().GetInChildren<Skeleton>()->Play(animName, false).onComplete.Add(this, [this] {
        Destroy(Object());
    });
}

}  // namespace Korvane::Vardelle
