/*
 * Names the store ids as constants, so that code can refer to an item without spelling its id.
 * They live in Pellorin, not in Korvane::Vardelle, so code there has to qualify them.
 */
#pragma once

#include <string_view>

/// The ids of the store items; each has a row in "Config/SKUTable".
namespace Pellorin::SKUID {

inline constexpr std::string_view coin0099 = "q4_bnov205316847.coins1000.0099";
inline constexpr std::string_view coin0499 = "q4_bnov205316847.coins5500.0499";
inline constexpr std::string_view coin0999 = "q4_bnov205316847.coins12000.0999";
inline constexpr std::string_view coin1999 = "q4_bnov205316847.coins25000.1999";
inline constexpr std::string_view coin4999 = "q4_bnov205316847.coins70000.4999";
inline constexpr std::string_view coin9999 = "q4_bnov205316847.coins150000.9999";
inline constexpr std::string_view adsremove = "q4_bnov205316847.adsremove.0099";
inline constexpr std::string_view pack0199 = "q4_bnov205316847.coinspack1.0199";
inline constexpr std::string_view pack0399 = "q4_bnov205316847.coinspack2.0399";
inline constexpr std::string_view pack0799 = "q4_bnov205316847.coinspack3.0799";
// Shares "coinspack3" with pack0799, so that part does not identify an item; the whole id has to
// be compared. The same holds for the two with "coinspack5".
inline constexpr std::string_view pack1699 = "q4_bnov205316847.coinspack3.1699";
inline constexpr std::string_view pack2499 = "q4_bnov205316847.coinspack4.2499";
inline constexpr std::string_view pack3999 = "q4_bnov205316847.coinspack5.3999";
inline constexpr std::string_view pack5999 = "q4_bnov205316847.coinspack5.5999";
inline constexpr std::string_view pack8999 = "q4_bnov205316847.coinspack6.8999";
// Ends exactly like pack0199 and differs in the leading part, so matching by ending would mix them
// up.
inline constexpr std::string_view beginnerBundle = "q4_hwel208634219.coinspack1.0199";

}  // namespace Pellorin::SKUID
