#pragma once

#include <string>
#include <vector>

#include "host/host_app.h"

namespace Korvane::Vardelle {

/// A host that only takes notes. It never answers by itself: see `HeadlessGame::HostSends`.
class RecordingHost final : public HostApp {
public:
    /// In their order and as they would be written: "HideBanner()", "Pay(some.sku)", "Request(502)". The
    /// question whether there is a video is left out, and so is what the three lists below hold.
    std::vector<std::string> calls;
    std::vector<std::string> statistics;
    std::vector<std::string> attributionTokens;
    std::vector<std::string> log;

    bool hasVideo = false;

    void Forget();

    void ShowInterstitial(std::string_view page) override { Note("ShowInterstitial", page); }
    void SetHomeInterstitialFalse() override { Note("SetHomeInterstitialFalse"); }
    void ShowNative(int width, int height, int x, int y) override;
    void HideNative() override { Note("HideNative"); }
    void HideBanner() override { Note("HideBanner"); }
    bool HasVideo() override { return hasVideo; }
    void Pay(std::string_view skuId) override { Note("Pay", skuId); }
    void OnBackPressed() override { Note("onBackPressed"); }
    void Request(int id, std::optional<std::string_view> json) override;
    void BuyProp(std::string_view name) override { Note("BuyProp", name); }
    void Use(std::string_view name) override { Note("Use", name); }
    void AnalyticsLevelStart(int level) override { Note("AnalyticsLevelStart", std::to_string(level)); }
    void AnalyticsLevelFinish(int level) override { Note("AnalyticsLevelFinish", std::to_string(level)); }
    void AnalyticsLevelFailed(int level) override { Note("AnalyticsLevelFailed", std::to_string(level)); }
    void TrackEvent(std::string_view text) override { statistics.emplace_back(text); }
    void TrackAttribution(std::string_view token) override { attributionTokens.emplace_back(token); }
    void SLog(std::string_view text) override { log.emplace_back(text); }

private:
    void Note(std::string_view method, std::string_view arguments = {});
};

}  // namespace Korvane::Vardelle
