// The game's calls to the host. What the host sends back is in host_messages.cpp.

#include "host/android_sdk_manager.h"

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "host/host_app.h"
#include "host/purchases.h"
#include "host/sdk_json.h"
#include "host/statistics.h"
#include "host/wexley_event_manager.h"
#include "shell/config/price.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"

namespace Korvane::Vardelle {
namespace {

/// The host does not say when a video ends: a player who was away this many seconds has watched it.
constexpr double kShortestVideo = 10;

// The existence test comes first: while there is no player data, the adverts count as not removed.
bool AdsAreRemoved() {
    return GameDataManager::Exists() && GameDataManager::Instance().RemoveAds();
}

}  // namespace

AndroidSDKManager& AndroidSDKManager::Instance() {
    // The service bears the name that host messages are addressed to, so the two must stay the
    // same.
    return Service<AndroidSDKManager>(HostMessages::kReceiver);
}

void AndroidSDKManager::Initialize() {
    // The flag is set by the first call, whatever comes of it. If that call finds no host, later
    // calls do not look again.
    if (std::exchange(initialized, true)) return;
    if (useSDK && !IsDeveloperRun()) host = AttachedHost();
}

void AndroidSDKManager::SLog(std::string_view text) {
    if (host) host->SLog(text);
}

void AndroidSDKManager::CallSDK(int id) {
    CallSDK(SDKMsgInfo{id});
}

void AndroidSDKManager::CallSDK(const SDKMsgInfo& info) {
    if (!host) return;
    // A request without data passes no JSON at all, which the host can tell apart from a record
    // with empty fields.
    if (info.data) {
        host->Request(info.id, SdkJson::Write(*info.data));
    } else {
        host->Request(info.id, std::nullopt);
    }
}

void AndroidSDKManager::OnBackPressed() {
    if (host) host->OnBackPressed();
}

void AndroidSDKManager::ShowInterstitial(std::string_view page) {
    if (host && !AdsAreRemoved()) host->ShowInterstitial(page);
}

void AndroidSDKManager::SetHomeInterstitialFalse() {
    if (host) host->SetHomeInterstitialFalse();
}

void AndroidSDKManager::ShowNative(int width, int height, int x, int y) {
    if (host) host->ShowNative(width, height, x, y);
}

void AndroidSDKManager::HideNative() {
    if (host && !AdsAreRemoved()) host->HideNative();
}

void AndroidSDKManager::HideBanner() {
    if (host) host->HideBanner();
}

bool AndroidSDKManager::HasVideo() {
    // A developer run binds no host, so it has to be let through separately.
    return IsDeveloperRun() || (host && host->HasVideo());
}

void AndroidSDKManager::ShowVideo(bool autoAddCoin, Ref<Button> btnVideo, std::string_view adjustEventName,
                                  int coinCount) {
    SLog("ShowVideo1");
    if (!adjustEventName.empty()) WexleyEventManager::Instance().WexleyWatchVideo(adjustEventName);
    StartRoutine(
        PlayVideo(autoAddCoin, btnVideo, coinCount == kUsualVideoCoins ? CoinAward::WatchVideo : coinCount));
}

// Starts the video and judges by real time whether it was watched. If the host keeps the player
// for 30 seconds, game time moves by 1 and real time by about 31, so the coins are granted. If the
// player is back after 4 seconds, about 5 have passed and nothing is granted.
Routine AndroidSDKManager::PlayVideo(bool autoAddCoin, Ref<Button> btnVideo, int coinCount) {
    if (!HasVideo()) co_return;
    // Not the wall clock, which counts whole seconds and can be set.
    const double beginTime = Time::Real();
    SLog("ShowVideo");
    CallSDK(Pellorin::SDKID::showVideo);
    if (!autoAddCoin) co_return;

    InitScript::WatchedVideo();
    // Game time stands still while the host plays the video, so this ends once the player is back.
    co_await WaitSeconds{1};
    if (Time::Real() - beginTime < kShortestVideo) co_return;

    // `GenerateFreeCoin` measures its gap from this, so a rewarded video also holds back the next
    // free coin. It reads the same game clock, and the two must not be mixed with `Time::Real`.
    lastVideoShowTime = Time::Now();
    GrantVideoCoins(coinCount);
    // The button may have been destroyed during the wait.
    if (btnVideo) {
        btnVideo->SetInteractable(false);
        btnVideo->Object().SetActive(false);
    }
}

void AndroidSDKManager::Buy(std::string_view itemId) {
    if (host) host->Pay(itemId);
    // With a host, the goods are granted only when its `BuySuccess` message arrives. A developer
    // run has no host to send one.
    if (IsDeveloperRun()) BuySuccess(itemId);
}

void AndroidSDKManager::BuyProp(std::string_view propName) {
    if (host) host->BuyProp(propName);
}

void AndroidSDKManager::Use(std::string_view name) {
    if (host) host->Use(name);
}

void AndroidSDKManager::AnalyticsLevelStart(int lv) {
    // Called whether or not a host is bound, as in the other two level events.
    OzmiraSatisticUtil::TrackStart();
    if (host) host->AnalyticsLevelStart(lv);
}

void AndroidSDKManager::AnalyticsLevelFinish(int lv) {
    OzmiraSatisticUtil::TrackSucc();
    if (host) host->AnalyticsLevelFinish(lv);
}

void AndroidSDKManager::AnalyticsLevelFailed(int lv) {
    OzmiraSatisticUtil::TrackFail();
    if (host) host->AnalyticsLevelFailed(lv);
}

}  // namespace Korvane::Vardelle
