// The player's record as JSON. Each record lists its fields once, for writing and reading alike.

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/bounded_json.h"
#include "engine/storage/json_number.h"
#include "shell/player/io_helper.h"
#include "shell/util/date_text.h"
#include "ui_meta/rewards/rewards.h"

namespace Korvane::Vardelle {
namespace {

using Json = nlohmann::ordered_json;
using VideoSlots = std::map<VideoADPosition, VideoADData>;

/// A time with the form that it is written in.
struct Date {
    // Held by reference because a `Date` lives only as long as one `field` call: `Read` assigns
    // through it straight into the record.
    std::optional<LocalTime>& time;
    // Only `Write` uses the form. `Read` hands either kind of text to `DateText::Parse`.
    std::string (*format)(LocalTime);
};

/// Names of `VideoRewardType` values. A name that is none is damage, as is a number that no value has.
struct RewardNames {
    std::vector<std::string>& names;
};

/// How many values an enumeration that the file holds has, numbered from 0.
template <class T>
constexpr int kValueCount = 0;
// Takes `Gift` as the highest value. A value added after it is refused by `Read` until this line
// names the new last one.
template <>
constexpr int kValueCount<VideoADPosition> = static_cast<int>(VideoADPosition::Gift) + 1;

// `Write` passes a `field` that stores under the key, `Read` one that fetches by it, so a line
// added here works both ways. A renamed key no longer finds the value in older saves, and the
// field silently keeps its default.
void Fields(PlayerLevelTaskData& gift, auto field) {
    field("targetLevel", gift.targetLevel);
    field("claimed", gift.claimed);
    field("rewards", RewardNames{gift.rewards});
}

void Fields(PlayerStarTaskData& chest, auto field) {
    field("starTaskLevel", chest.starTaskLevel);
    field("currentStar", chest.currentStar);
    field("targetStar", chest.targetStar);
    field("claimed", chest.claimed);
    field("rewards", RewardNames{chest.rewards});
}

void Fields(VideoADData& slot, auto field) {
    // Also the key of the slot in `VideoSlots`: the map is written as a plain list, and reading
    // files each slot under this field.
    field("adPosition", slot.adPosition);
    field("totalTimesOneDay", slot.totalTimesOneDay);
    field("recycleTIme", slot.recycleTIme);
    field("lastWatchTime", Date{slot.lastWatchTime, DateText::Long});
    field("playTimesToday", slot.playTimesToday);
}

void Fields(LivesData& life, auto field) {
    field("userName", life.userName);
}

void Fields(TeamLivesData& mate, auto field) {
    field("userName", mate.userName);
    field("livesReceived", mate.livesReceived);
    field("helped", mate.helped);
    field("isPlayer", mate.isPlayer);
}

// The order of these lines is the order in the file, since `ordered_json` keeps insertion order.
// Reading goes by key, so moving a line harms no existing save.
void Fields(GameData& data, auto field) {
    field("username", data.username);
    field("coinCount", data.coinCount);
    field("levelProgress", data.levelProgress);
    field("singleBoosterCount", data.singleBoosterCount);
    field("bombBoosterCount", data.bombBoosterCount);
    field("sameBoosterCount", data.sameBoosterCount);
    field("gameBeforeItemColRowBreaker", data.gameBeforeItemColRowBreaker);
    field("gameBeforeItemBombBreaker", data.gameBeforeItemBombBreaker);
    field("gameBeforeItemRainbow", data.gameBeforeItemRainbow);
    field("removeAds", data.removeAds);
    field("totalPayMoney", data.totalPayMoney);
    field("lifeAmount", data.lifeAmount);
    field("lastLifeDownTime", Date{data.lastLifeDownTime, DateText::Long});
    field("lastRunGameDate", data.lastRunGameDate);
    field("lastDailyRewardDate", Date{data.lastDailyRewardDate, DateText::Short});
    field("dailyRewardDays", data.dailyRewardDays);
    field("levelStarList", data.levelStarList);
    field("dictPlayerIdAndImage", data.dictPlayerIdAndImage);
    field("playerLevelTaskDatas", data.playerLevelTaskDatas);
    field("playerStarTaskData", data.playerStarTaskData);
    field("dictVideoDatas", data.dictVideoDatas);
    field("livesData", data.livesData);
    field("teamLivesDatas", data.teamLivesDatas);
}

// True for a type that has a `Fields` overload above this point; one declared further down is not
// found. `nullptr` can stand for the visitor because only the signature is checked, not the body.
template <class T>
concept Record = requires(T& record) {
    Fields(record, nullptr);
};

// Matches vectors alone. A `std::string` also has a `value_type` but is no vector of it, so it
// falls through to the plain branch.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// `VideoSlots` is keyed by an enumeration, fails this test and has a branch of its own.
template <class T>
concept Dictionary = std::same_as<T, std::map<std::string, typename T::mapped_type>>;

// Takes a non-const reference because `Fields` does. The branch is picked at compile time from the
// type, and records and lists call back into `Write` for their parts.
template <class T>
Json Write(T& value) {
    Json json;
    if constexpr (Record<T>) {
        Fields(value, [&json](const char* key, auto&& field) { json[key] = Write(field); });
    } else if constexpr (List<T>) {
        // Set before the loop, so that an empty list is written as [] and not as null.
        json = Json::array();
        for (auto& element : value) json.push_back(Write(element));
    } else if constexpr (std::same_as<T, VideoSlots>) {
        json = Json::array();
        for (auto& [position, slot] : value) json.push_back(Write(slot));
    } else if constexpr (std::same_as<T, Date>) {
        json = value.time ? value.format(*value.time) : "";
    } else if constexpr (std::same_as<T, RewardNames>) {
        json = value.names;
    } else {
        json = value;
    }
    return json;
}

// Fills `value` from the JSON and throws when the kind or the range does not fit. A key that is
// absent or null leaves the field as it was, which lets older saves load after a field is added.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object()) throw std::runtime_error("a record is no JSON object");
        Fields(value, [&json](const char* key, auto&& field) {
            // `contains` has to come first, as `[]` on a constant JSON object must not be given a
            // missing key.
            if (json.contains(key) && !json[key].is_null()) Read(json[key], field);
        });
    } else if constexpr (List<T>) {
        // Appends to what the list already holds, so the caller passes an empty one.
        for (const Json& element : json.get_ref<const Json::array_t&>()) Read(element, value.emplace_back());
    } else if constexpr (Dictionary<T>) {
        for (const auto& [key, element] : json.get_ref<const Json::object_t&>()) Read(element, value[key]);
    } else if constexpr (std::same_as<T, VideoSlots>) {
        std::vector<VideoADData> slots;
        Read(json, slots);
        // `emplace` keeps the first slot of a position: of two slots with `adPosition` 0, the
        // second is dropped.
        for (const VideoADData& slot : slots) value.emplace(slot.adPosition, slot);
    } else if constexpr (std::same_as<T, Date>) {
        value.time = DateText::Parse(json.get<std::string>());
    } else if constexpr (std::same_as<T, RewardNames>) {
        Read(json, value.names);
        // The result is dropped; the call is there for the check alone.
        for (const std::string& name : value.names) ParseRewardType(name);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(kValueCount<T> > 0, "say how many values the enumeration has");
        int number = 0;
        Read(json, number);
        // Checked before the cast, so that no value outside the enumeration gets into the record.
        // With a count of 3, the numbers 0 to 2 pass, and -1 and 3 throw.
        if (number < 0 || number >= kValueCount<T>)
            throw std::runtime_error(fmt::format("no value is {}", number));
        value = static_cast<T>(number);
    } else if constexpr (engine::Numeric<T>) {
        // A number that the field cannot hold would be read as another one.
        const std::optional<T> number = engine::NumberAs<T>(json);
        if (!number) throw std::runtime_error(fmt::format("the field cannot hold {}", json.dump()));
        value = *number;
    } else {
        json.get_to(value);
    }
}

}  // namespace

// Works on a copy because `Fields` wants references that it may change, and `data` is constant.
// The -1 puts the whole text on one line.
std::string IOHelper::SerializeObject(const GameData& data) {
    GameData copy = data;
    // A name that is not valid UTF-8 must not keep the progress from being saved.
    return Write(copy).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads into a fresh record, so a throw midway leaves the caller without a half-filled one.
GameData IOHelper::DeserializeObject(std::string_view json) {
    GameData data;
    Read(engine::ParseBoundedJson<Json>(json), data);
    return data;
}

}  // namespace Korvane::Vardelle
