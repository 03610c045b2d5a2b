#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Reports the click and asks the host for that store item. It is granted when the host says so.
void StartPurchase(std::string_view skuID);

/// An offer outside the shop panel, bought through its child "ButtonBuy". The beginner bundle's object is
/// hidden once that has been bought.
class PurchaseItem final : public Component {
public:
    static constexpr std::string_view kNoItem = "null";

    void OnBuy();

    /// The SKU id.
    std::string itemID{kNoItem};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPurchaseSuccess(std::string_view id);
};

}  // namespace Korvane::Vardelle
