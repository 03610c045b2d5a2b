#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Shows a store item's price and contents from the SKU table, in as many of the groups under "Props" as
/// its object has. Its "ButtonBuy" buys through the shop panel, and does nothing while that is closed.
class UIStoreItem final : public Component {
public:
    void OnBuy();

    /// The SKU id.
    std::string itemName = "coin_1000";

private:
    void OnCreate() override;
    void OnStart() override;

    void Write(std::string_view path, std::string_view text) const;
    void SetShown(std::string_view path, bool shown) const;
};

}  // namespace Korvane::Vardelle
