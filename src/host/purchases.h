#pragma once

#include <string_view>

// What the player gets from the host. Each grants in full, whether or not the reward popup can be shown.
namespace Korvane::Vardelle {

/// Grants a store item, removes the adverts and broadcasts "purchase_success". An id that the SKU table
/// lacks is ignored.
void BuySuccess(std::string_view id);

void GrantVideoCoins(int coins);

}  // namespace Korvane::Vardelle
