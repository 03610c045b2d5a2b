#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The coins that the host gives away.
class FreeCoinItem final : public Component {
public:
    static constexpr int kCoins = 30;

    /// Pays, and removes the object a while later.
    void GetFreeCoin();

    bool AddCoin = true;
};

}  // namespace Korvane::Vardelle
