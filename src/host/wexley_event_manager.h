#pragma once

#include <string>
#include <string_view>

#include "engine/core/string_map.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The attribution events that screens send by name. The mark table lists all that there are.
namespace AdjustEventName {
inline constexpr std::string_view n_video_freecoins = "n_video_freecoins";
inline constexpr std::string_view n_video_freepower = "n_video_freepower";
inline constexpr std::string_view n_video_login = "n_video_login";
}  // namespace AdjustEventName

/// Reports marketing milestones to the host's attribution service. The mark table gives each event's
/// token and says whether it is sent once in an installation or every time; a name it lacks is ignored.
class WexleyEventManager {
public:
    static constexpr std::string_view configPath = "Config/AdjustMarkTable";

    static WexleyEventManager& Instance();

    /// Reads the mark table, if the host is in use.
    WexleyEventManager();

    /// Files the rows of a mark table: name, token, and "2" for an event that repeats. A short or repeated
    /// row is a fault and ends the reading.
    void ReadMarkTable(std::string_view text);

    void SendEvent(std::string_view eventName);

    void WexleyStartLevel(int level);
    void WexleyEnterPage(std::string_view page);
    void WexleyShopItemButtonClick(std::string_view skuID);
    void WexleyWatchVideo(std::string_view eventName);
    void WexleyContinuousLoginDay();
    void WexPurchaseSuccess(std::string_view skuID);
    /// Call this before the purchase is counted.
    void WexPurchaseTimes();
    void WexPurchaseVerifySuccess(std::string_view skuID);

private:
    enum class MarkType { Single, Repeat };

    struct WexleyEventDataBase {
        std::string eventID;
        MarkType markType;
    };

    StringMap<WexleyEventDataBase> eventList;
};

}  // namespace Korvane::Vardelle
