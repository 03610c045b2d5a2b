#pragma once

#include <optional>
#include <string_view>

namespace Korvane::Vardelle {

/// The app that the game runs inside. It owns adverts, the store, analytics, the leaderboard and the back
/// action. A host overrides what it has; the rest does nothing. It answers by posting one of the
/// `HostMessages` to the running game.
class HostApp {
public:
    virtual ~HostApp() = default;

    // Adverts
    virtual void ShowInterstitial(std::string_view /*page*/) {}
    virtual void SetHomeInterstitialFalse() {}
    virtual void ShowNative(int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual void HideNative() {}
    virtual void HideBanner() {}
    /// Whether a rewarded video can be shown now.
    virtual bool HasVideo() { return false; }

    /// Starts a purchase. The host answers `BuySuccess` if it comes about, and else nothing.
    virtual void Pay(std::string_view /*skuId*/) {}
    /// The player wants to leave. A quit question is answered with `OnDialogPopUpCallBack`.
    virtual void OnBackPressed() {}
    /// One of `Pellorin::SDKID`, with an `SDKData` as JSON where it has one.
    virtual void Request(int /*id*/, std::optional<std::string_view> /*json*/) {}

    // Analytics
    virtual void BuyProp(std::string_view /*name*/) {}
    virtual void Use(std::string_view /*name*/) {}
    virtual void AnalyticsLevelStart(int /*level*/) {}
    virtual void AnalyticsLevelFinish(int /*level*/) {}
    virtual void AnalyticsLevelFailed(int /*level*/) {}
    /// A statistics event, as lines of key=value, for "TrackEvent" of the host's class `OzmiraStatistic`.
    virtual void TrackEvent(std::string_view /*text*/) {}
    /// An attribution event, by its token, for "trackEvent" of the host's class `AdjustWexley`.
    virtual void TrackAttribution(std::string_view /*token*/) {}
    /// A line for the host's log. Like `Request` it goes to the host's class `CallMethod`.
    virtual void SLog(std::string_view /*text*/) {}
};

/// What a host can send with `Runtime::PostHostMessage`.
namespace HostMessages {
/// The object that they are addressed to.
inline constexpr char kReceiver[] = "AndroidSDKManager";

/// With an `SDKData` as JSON.
inline constexpr char kOnSDKMessage[] = "OnSDKMessage";
/// With the SKU id.
inline constexpr char kBuySuccess[] = "BuySuccess";
/// With "0" to quit or "1" to stay.
inline constexpr char kOnDialogPopUpCallBack[] = "OnDialogPopUpCallBack";
inline constexpr char kGenerateFreeCoin[] = "GenerateFreeCoin";
inline constexpr char kAddCoinAfter[] = "AddCoinAfter";
}  // namespace HostMessages

/// Offers `host` to the running game, which it must outlive. Call this before the first scene is loaded.
void AttachHost(HostApp& host);

/// The host that was offered, or null. Game code goes through `AndroidSDKManager` instead.
HostApp* AttachedHost();

}  // namespace Korvane::Vardelle
