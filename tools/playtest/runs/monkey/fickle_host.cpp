/*
 * Plays the part of the platform around the game, with chance deciding how it behaves. Answer goes
 * through the recorded calls and replies to payments, videos and the back key, while SendValid and
 * SendGarbled send messages unasked. Both draw from AnyMessage, and the garbled kind then damages
 * the method or the text. On the desktop, payments and the back key go to a real DesktopHost,
 * which must be rebuilt after each restart.
 */
#include "playtest/runs/monkey/fickle_host.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/sdk_json.h"
#include "host/sdk_protocol.h"
#include "playtest/runs/breach.h"
#include "shell/config/sku_id.h"

namespace Korvane::Vardelle::Playtest {
namespace {

using namespace HostMessages;
using namespace std::literals;
namespace SDKID = Pellorin::SDKID;
namespace SKUID = Pellorin::SKUID;

constexpr std::array kGoods{SKUID::coin0099, SKUID::coin9999, SKUID::adsremove,
                            SKUID::pack0199, SKUID::pack8999, SKUID::beginnerBundle};

// Some of these are no JSON at all, others are well formed but have fields of an unexpected type
// or lack some. The sv literals know their length, so a zero byte inside one does not cut it
// short.
constexpr std::array kRubbish{""sv,
                              "null"sv,
                              "[]"sv,
                              "-1"sv,
                              "99999999999999999999"sv,
                              "{}{0}%s%n"sv,
                              "\xff\xfe\0\x80"sv,
                              R"({"ID":"401"})"sv,
                              R"({"ID":1e99,"intValue":-1e99})"sv,
                              R"({"ID":401,"stringValue":"high_level"})"sv,
                              R"({"ID":401,"stringValue":"high_level","stringValue2":"[1,null]"})"sv,
                              R"({"ID":402,"stringValue":"high_level","stringValue2":{}})"sv,
                              R"({"ID":601})"sv};

// Only these openings are excused. A fault that the same message causes further on, after it was
// read, begins differently and still counts.
bool SaysUnreadable(const std::string& fault) {
    return fault.starts_with("host message OnSDKMessage: [json.exception") ||
           fault.starts_with("the quit question's answer");
}

}  // namespace

FickleHost::FickleHost(HeadlessGame& game, Random& random, bool sells, bool desktop)
    : game(game), random(random), sells(sells) {
    if (desktop) desktopHost.emplace(game.Engine());
}

void FickleHost::Reset() {
    // Drops the old desktop host with whatever it held, and builds one on the engine of the
    // restarted game.
    if (desktopHost) desktopHost.emplace(game.Engine());
}

void FickleHost::Answer() {
    // The calls are taken out and forgotten before any is answered, since an answer can make the
    // game call again. Such new calls wait for the next time.
    const std::vector<std::string> calls = std::move(game.host.calls);
    game.host.Forget();
    game.mixer.effects.clear();

    constexpr std::string_view kPay = "Pay(";
    for (const std::string& call : calls) {
        if (call.starts_with(kPay)) {
            // Cuts off the opening and the closing bracket: "Pay(abc)" has 8 characters, of which
            // 8 - 4 - 1 = 3 remain, "abc".
            AnswerPay(call.substr(kPay.size(), call.size() - kPay.size() - 1));
        } else if (call == fmt::format("Request({})", int{SDKID::showVideo}) && !OneIn(5)) {
            // Four requests in five get this far, and the fifth is ignored. A quarter of the
            // videos last 3 seconds, the others 30.
            game.LeaveFor(OneIn(4) ? 3s : 30s);
        } else if (call == "onBackPressed()") {
            AnswerBack();
        }
    }
}

void FickleHost::AnswerPay(std::string_view skuId) {
    if (desktopHost) return desktopHost->Pay(skuId);
    // Three payments in four stay without an answer, as does each one where nothing is sold.
    if (sells && OneIn(4)) game.HostSends(kBuySuccess, std::string{skuId});
}

void FickleHost::AnswerBack() {
    if (desktopHost) return desktopHost->OnBackPressed();
    game.HostSends(kOnDialogPopUpCallBack, OneIn(10) ? "0" : "1");
}

std::string FickleHost::SendValid() {
    const auto [method, text] = AnyMessage();
    game.HostSends(method, text);
    return "hear " + method;
}

std::string FickleHost::SendGarbled() {
    auto [method, text] = AnyMessage();
    // An empty text has nothing to damage, so the method is garbled instead; otherwise that
    // happens one time in eight.
    if (text.empty() || OneIn(8)) {
        method = Garble(method);
    } else {
        text = Garble(text);
    }
    game.HostSends(method, text);

    std::vector<std::string> faults = game.TakeFaults();
    // At most one fault is excused, and only if it came first. Whatever remains is a breach,
    // reported with the message that led to it.
    if (!faults.empty() && SaysUnreadable(faults.front())) faults.erase(faults.begin());
    if (!faults.empty()) throw Breach{fmt::format("{}, after {}({})", faults.front(), method, text)};
    return "hear a garbled " + method;
}

FickleHost::Message FickleHost::AnyMessage() {
    const auto record = [](int id, std::string_view first, std::optional<std::string> second = {}) {
        return Message{kOnSDKMessage, SdkJson::Write({id, 0, std::string{first}, std::move(second)})};
    };
    // The upper end is left out, so the numbers run from 0 to 7 and the default stands for 7
    // alone.
    switch (random.Range(0, 8)) {
        case 0: return {kGenerateFreeCoin};
        case 1: return {sells ? kAddCoinAfter : kGenerateFreeCoin};
        case 2: return {kOnDialogPopUpCallBack, "1"};
        case 3: return {kBuySuccess, std::string{sells ? random.Pick(kGoods) : "not.on.sale"}};
        case 4: return record(SDKID::purchaseVerifySuccess, random.Pick(kGoods));
        case 5: return record(SDKID::loadPlayerLeaderboard, kLevelLeaderboard, AnyRankRow());
        case 6: {
            // Up to four rows; with none the list is sent as "[]".
            std::vector<std::string> rows(random.Range(0, 5));
            std::ranges::generate(rows, [this] { return AnyRankRow(); });
            return record(SDKID::loadGoogleleaderboard, kLevelLeaderboard,
                          fmt::format("[{}]", fmt::join(rows, ",")));
        }
        default: return record(random.Range(0, SDKID::purchaseVerifySuccess), "");
    }
}

std::string FickleHost::AnyRankRow() {
    // One number fills every field: 7 gives "Diver 7" with rank 7, score 7 and id "p7".
    return fmt::format(R"({{"userName":"Diver {0}","rank":"{0}","score":"{0}","playerId":"p{0}"}})",
                       random.Range(1, GameDataManager::totalLevelNum));
}

std::string FickleHost::Garble(std::string text) {
    // The text must not be empty. The place then always lies on one of its characters, so cutting
    // there really shortens it: "abcd" cut at 2 leaves "ab".
    const int place = random.Range(0, static_cast<int>(text.size()));
    switch (random.Range(0, 4)) {
        case 0: return text.substr(0, place);
        case 1: return text.replace(place, 1, 1, static_cast<char>(random.Range(0, 256)));
        case 2: return text.insert(place, random.Pick(kRubbish));
        default: return std::string{random.Pick(kRubbish)};
    }
}

}  // namespace Korvane::Vardelle::Playtest
