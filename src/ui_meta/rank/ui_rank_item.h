#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace engine {
class Sprite;
}

namespace Korvane::Vardelle {

struct RankItemData;

/// One row of the leaderboard.
class UIRankItem final : public Component {
public:
    /// False, and nothing is drawn, when the rank or the score is no number.
    bool SetData(const RankItemData& data);

    /// Its name reads "You".
    bool isLocalPlayer = false;
    /// A player is given one of these by chance, and keeps it.
    std::vector<const Sprite*> imageHeads;

private:
    void ShowRank(int rankNum) const;
    void ShowHead(const std::string& playerId) const;
};

}  // namespace Korvane::Vardelle
