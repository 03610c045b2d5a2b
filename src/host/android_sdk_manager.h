#pragma once

#include <string_view>

#include "host/sdk_protocol.h"
#include "shell/prelude.h"

namespace engine {
class Button;
}

namespace Korvane::Vardelle {

class HostApp;

/// The game's one gateway to its host. With no host, with `useSDK` off and in a developer run, a call
/// does nothing unless it says otherwise.
class AndroidSDKManager final : public Component {
public:
    /// As a video's `coinCount`: the usual reward.
    static constexpr int kUsualVideoCoins = -1;

    static AndroidSDKManager& Instance();

    /// Binds the host, once in a run.
    void Initialize();
    /// The host that was bound, or null.
    HostApp* BoundHost() const { return host; }

    void SLog(std::string_view text);
    void CallSDK(int id);
    void CallSDK(const SDKMsgInfo& info);
    /// Hands the back action to the host.
    void OnBackPressed();

    // Adverts. A player who has paid gets no interstitial.

    void ShowInterstitial(std::string_view page);
    void SetHomeInterstitialFalse();
    void ShowNative(int width, int height, int x, int y);
    void HideNative();
    void HideBanner();

    /// Always true in a developer run.
    bool HasVideo();
    /// Starts a rewarded video if there is one. With `autoAddCoin`, a player who comes back at least ten
    /// seconds later gets the coins, and `btnVideo` is hidden; without, the reward is the caller's business.
    void ShowVideo(bool autoAddCoin = true, Ref<Button> btnVideo = nullptr,
                   std::string_view adjustEventName = {}, int coinCount = kUsualVideoCoins);

    /// Starts a purchase for money. A developer run grants it at once.
    void Buy(std::string_view itemId);

    // Analytics. The three of a level send their statistics event first.

    void BuyProp(std::string_view propName);
    void Use(std::string_view name);
    void AnalyticsLevelStart(int lv);
    void AnalyticsLevelFinish(int lv);
    void AnalyticsLevelFailed(int lv);

    bool useSDK = true;

private:
    void OnHostMessage(std::string_view method, std::string_view text) override;

    void OnSDKMessage(std::string_view jsonString);
    void OnDialogPopUpCallBack(std::string_view buttonIndex);
    void GenerateFreeCoin();
    Routine PlayVideo(bool autoAddCoin, Ref<Button> btnVideo, int coinCount);

    bool initialized = false;
    HostApp* host = nullptr;
    /// The game time of the last video reward or free coin.
    double lastVideoShowTime = -120;
};

}  // namespace Korvane::Vardelle
