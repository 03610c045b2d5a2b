/*
 * Converts the host channel's records to and from JSON. The readers parse the whole text first and
 * then pick out fields by key, sharing `TextOf` for texts. Missing numbers become 0, and missing
 * texts stay empty optionals or, in leaderboard rows, become empty strings.
 */
#include "host/sdk_json.h"

#include <nlohmann/json.hpp>

#include "engine/storage/bounded_json.h"

namespace Korvane::Vardelle::SdkJson {
namespace {

using Json = nlohmann::ordered_json;

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// Treats a missing key and `null` alike. A number is kept as its text, so 42 gives "42", while a
// boolean, list or object throws.
std::optional<std::string> TextOf(const Json& record, const char* key) {
    const Json value = record.value(key, Json{});
    if (value.is_null()) return std::nullopt;
    return value.is_number() ? value.dump() : value.get<std::string>();
}

RankItemData RankRowOf(const Json& row) {
    const auto text = [&row](const char* key) { return TextOf(row, key).value_or(""); };
    return {text("userName"), text("rank"), text("score"), text("imageUrl"), text("playerId")};
}

}  // namespace

std::string Write(const SDKData& data) {
    const Json json{{"ID", data.ID},
                    {"intValue", data.intValue},
                    {"stringValue", TextOrNull(data.stringValue)},
                    {"stringValue2", TextOrNull(data.stringValue2)}};
    return json.dump();
}

SDKData ReadData(std::string_view json) {
    const Json record = engine::ParseBoundedJson<Json>(json);
    return {record.value("ID", 0), record.value("intValue", 0), TextOf(record, "stringValue"),
            TextOf(record, "stringValue2")};
}

RankItemData ReadRankRow(std::string_view json) {
    return RankRowOf(engine::ParseBoundedJson<Json>(json));
}

std::vector<RankItemData> ReadRankRows(std::string_view json) {
    const Json list = engine::ParseBoundedJson<Json>(json);
    std::vector<RankItemData> rows;
    // Asking for the array itself makes other JSON throw. A plain loop would accept an object and
    // walk its values.
    for (const Json& row : list.get_ref<const Json::array_t&>()) rows.push_back(RankRowOf(row));
    return rows;
}

}  // namespace Korvane::Vardelle::SdkJson
