// Timebombs count the moves. What happens at zero is part of the level's decision.

#include "board/board.h"
#include "pieces/item.h"

namespace Korvane::Vardelle {

void Board::UpdateTimebomb() {
    for (const Ref<Item>& bomb : GetItems(ItemType::Timebomb)) {
        if (bomb->timebombNumber > 0) bomb->SetTimebombNumber(bomb->timebombNumber - 1);
    }
}

}  // namespace Korvane::Vardelle
