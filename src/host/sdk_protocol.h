#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Vardelle {

/// The record that travels between the game and its host as JSON, either way.
struct SDKData {
    /// One of `Pellorin::SDKID`.
    int ID = 0;
    int intValue = 0;
    std::optional<std::string> stringValue;
    std::optional<std::string> stringValue2;
};

/// One numbered request to the host.
struct SDKMsgInfo {
    int id = 0;
    std::optional<SDKData> data;
};

/// The name of the one leaderboard, as `SDKData::stringValue` carries it.
inline constexpr std::string_view kLevelLeaderboard = "high_level";

/// The pages that an interstitial can be asked for.
namespace SDKAgent {
inline constexpr std::string_view PAGE_GIFT = "gift";
inline constexpr std::string_view PAGE_HOME = "home";
inline constexpr std::string_view PAGE_MAIN = "main";
inline constexpr std::string_view PAGE_PAUSE = "pause";
inline constexpr std::string_view PAGE_EXIT = "exit";
inline constexpr std::string_view PAGE_LOADING = "loading";
inline constexpr std::string_view PAGE_SWITCHIN = "switchin";
inline constexpr std::string_view PAGE_APPOUT = "appout";
inline constexpr std::string_view PAGE_SUCCESS = "success";
inline constexpr std::string_view PAGE_FAIL = "failed";
}  // namespace SDKAgent

}  // namespace Korvane::Vardelle

namespace Pellorin::PageType {
using namespace Korvane::Vardelle::SDKAgent;
inline constexpr std::string_view PAGE_SHOP = "shop";
}  // namespace Pellorin::PageType

/// The numbers of the requests and messages. The game uses a few; the rest are the host's own.
namespace Pellorin::SDKID {
enum : int {
    showInterstitialGift = 1,
    showHomeInterstitial = 2,
    showVideo = 3,
    showNative = 4,
    hideNative = 5,
    showBanner = 6,
    hideBanner = 7,
    showExit = 8,
    hideIcon = 9,
    showIcon = 10,
    showOffer = 11,
    showMore = 12,
    showTask = 13,
    showPauseInterstitial = 14,
    showWinInterstitial = 15,
    showFailedInterstitial = 16,
    showWinNative = 17,
    showPauseNative = 18,
    showFaildNative = 19,
    onTaskReward = 20,
    onGiftInterstitialResp = 21,
    onVedioResp = 22,
    setLevel = 23,
    hasNative = 24,
    hasBanner = 25,
    hasVideo = 26,
    hasInterstitialGift = 27,
    startLevel = 28,
    failLevel = 29,
    finishLevel = 30,
    hasMore = 31,
    hasOffer = 32,
    onExit = 33,
    useProp = 34,
    buyProp = 35,
    bounesCoins = 36,
    showMarket = 37,
    showGoogleLeaderboard = 38,
    buyCoinsRequest = 39,
    buyCoinsResult = 40,
    submitHightLevelScore = 41,
    hideHomeInterstitial = 42,
    buyCoinsStatistics = 43,
    hasAllOffer = 200,
    showAllOffer = 210,
    loadGoogleleaderboard = 401,
    loadPlayerLeaderboard = 402,
    loginGooglePlayFailed = 440,
    onAdClick = 501,
    onLoadAds = 502,
    purchaseVerifySuccess = 601,
};
}  // namespace Pellorin::SDKID
