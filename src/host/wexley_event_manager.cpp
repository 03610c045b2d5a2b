/*
 * Translates game milestones into event names and sends those that the mark table knows to the
 * host. The constructor fills the table, and the reporting methods all go through SendEvent, which
 * looks the name up, checks a stored mark for once-only events and passes the token on. Because
 * unknown names are dropped there, callers can build or choose a name without asking whether the
 * event exists. Store items go through a fixed list with separate names for the click, the
 * purchase and its verification.
 */
#include "host/wexley_event_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "host/android_sdk_manager.h"
#include "host/host_app.h"
#include "shell/config/sku_id.h"
#include "shell/player/init_script.h"

namespace Korvane::Vardelle {
namespace {

namespace SKUID = Pellorin::SKUID;

/// The first part of the preference key that marks a once-only event as sent.
constexpr std::string_view KEY = "/!WEXLEYEVENTMANGER~/";

/// From this many earlier purchases on, all share one event.
constexpr int kManyPurchases = 15;

/// The events of one store item. An empty name is no event.
struct SkuEvents {
    std::string_view id, click, purchase, verified;
};

constexpr SkuEvents kSkuEvents[] = {
    {SKUID::coin0099, "n_buy0099_click", "coins_0099", "buy0099"},
    {SKUID::coin0499, "n_buy0499_click", "coins_0499", "buy0499"},
    {SKUID::coin0999, "n_buy0999_click", "coins_0999", "buy0999"},
    {SKUID::coin1999, "n_buy1999_click", "coins_1999", "buy1999"},
    {SKUID::coin4999, "n_buy4999_click", "coins_4999", "buy4999"},
    {SKUID::coin9999, "n_buy9999_click", "coins_9999", "buy9999"},
    {SKUID::pack0199, "n_buydiscount1_click", "coinspack1_0199", "buydiscount1"},
    {SKUID::pack0399, "n_buydiscount2_click", "", "buydiscount2"},
    {SKUID::pack0799, "n_buydiscount3_click", "coinspack2_0799", "buydiscount3"},
    {SKUID::pack1699, "", "coinspack3_1699", ""},
    {SKUID::pack2499, "n_buydiscount4_click", "coinspack4_2499", "buydiscount4"},
    {SKUID::pack3999, "n_buydiscount5_click", "coinspack5_3999", "buydiscount5"},
    {SKUID::pack5999, "", "coinspack6_5999", ""},
    {SKUID::pack8999, "n_buydiscount6_click", "coinspack6_5999", "buydiscount6"},
    {SKUID::adsremove, "n_buynoad_click", "n_buynoad_buy", "buynoad"},
};

// An item that is not in the list gets a record of empty names, and is then treated like a gap in
// a listed row.
SkuEvents EventsOf(std::string_view skuID) {
    const auto* found = std::ranges::find(kSkuEvents, skuID, &SkuEvents::id);
    return found == std::end(kSkuEvents) ? SkuEvents{} : *found;
}

constexpr std::pair<int, std::string_view> kStreakEvents[] = {
    {2, "n_login_continue_2d"}, {3, "n_login_continue_3d"}, {3, "n_than_3d"},
    {4, "n_login_continue_4d"}, {5, "n_login_continue_5d"},
};

}  // namespace

WexleyEventManager& WexleyEventManager::Instance() {
    return PerGame<WexleyEventManager>();
}

WexleyEventManager::WexleyEventManager() {
    if (!AndroidSDKManager::Instance().useSDK) return;
    // Without the host or the table the list stays empty, and SendEvent ignores whatever name it
    // is given.
    if (const auto* table = Load<TextAsset>(configPath)) ReadMarkTable(table->text);
}

void WexleyEventManager::ReadMarkTable(std::string_view text) {
    for (const std::string_view line : Split(Trim(text), "\n")) {
        const auto fields = Split(Trim(line), ",");
        // Rows filed before the bad one stay in force, and those after it are not read. Fields
        // beyond the third are ignored.
        if (fields.size() < 3) return ReportFault("{}: the row \"{}\" is too short", configPath, line);

        // Anything but "2" in the third field makes the event once-only.
        const WexleyEventDataBase row{std::string{fields[1]},
                                      fields[2] == "2" ? MarkType::Repeat : MarkType::Single};
        // An existing entry is left alone, so the first row of a name wins.
        if (!eventList.emplace(fields[0], row).second) {
            return ReportFault("{}: \"{}\" is listed twice", configPath, fields[0]);
        }
    }
}

void WexleyEventManager::SendEvent(std::string_view eventName) {
    const auto found = eventList.find(eventName);
    if (found == eventList.end()) return;
    const WexleyEventDataBase& row = found->second;

    const bool once = row.markType == MarkType::Single;
    if (once) {
        // The mark is kept under the token, not the name, so once-only names with the same token
        // share a single sending. After a change to KEY or to a token, the old mark is no longer
        // found and the event can go out again.
        const std::string mark = fmt::format("[{0}][{1}]", KEY, row.eventID);
        if (Prefs().GetInt(mark) != 0) return;
        Prefs().SetInt(mark, 1);
    }
    Log::Info("SendAdjustEvent:Name={0},ID={1},MarkType={2}", eventName, row.eventID,
              once ? "Single" : "Repeat");
    if (HostApp* host = AndroidSDKManager::Instance().BoundHost()) {
        Guarded("trackEvent", [&] { host->TrackAttribution(row.eventID); });
    }
}

void WexleyEventManager::WexleyStartLevel(int level) {
    // Level 7 asks for "n_start_7"; a level whose name is not in the table is not reported.
    SendEvent(fmt::format("n_start_{0}", level));
}

void WexleyEventManager::WexleyEnterPage(std::string_view page) {
    if (page == Pellorin::PageType::PAGE_SHOP) SendEvent("n_buycoins_dialog");
}

void WexleyEventManager::WexleyShopItemButtonClick(std::string_view skuID) {
    SendEvent(EventsOf(skuID).click);
}

void WexleyEventManager::WexleyWatchVideo(std::string_view eventName) {
    SendEvent(eventName);
}

void WexleyEventManager::WexleyContinuousLoginDay() {
    // The loop does not stop at the first match: a streak of 4 days asks for the events of 2, 3
    // and 4 days, both 3-day ones included. SendEvent holds back the once-only ones already sent.
    for (const auto& [days, eventName] : kStreakEvents) {
        if (InitScript::GetContinuousLoginDays() >= days) SendEvent(eventName);
    }
}

void WexleyEventManager::WexPurchaseSuccess(std::string_view skuID) {
    SendEvent(EventsOf(skuID).purchase);
}

void WexleyEventManager::WexPurchaseTimes() {
    SendEvent("money_pay");
    const int earlier = InitScript::GetTotalPayTimes();
    // The count leaves out the purchase being reported: the first finds 0 and sends "money_pay"
    // alone, the second adds "money_pay_1", the fifteenth "money_pay_14", and from the sixteenth
    // on it is "money_pay_15more".
    if (earlier >= kManyPurchases) {
        SendEvent("money_pay_15more");
    } else if (earlier > 0) {
        SendEvent(fmt::format("money_pay_{}", earlier));
    }
}

void WexleyEventManager::WexPurchaseVerifySuccess(std::string_view skuID) {
    SendEvent(EventsOf(skuID).verified);
}

}  // namespace Korvane::Vardelle
