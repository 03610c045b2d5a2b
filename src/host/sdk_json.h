#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/rank_item_data.h"
#include "host/sdk_protocol.h"

/// The host channel's records as JSON. A reader takes a number where it wants a text, and throws on
/// anything else that does not fit.
namespace Korvane::Vardelle::SdkJson {

/// Compact, in the record's order, with `null` for a missing text.
std::string Write(const SDKData& data);

SDKData ReadData(std::string_view json);
RankItemData ReadRankRow(std::string_view json);
std::vector<RankItemData> ReadRankRows(std::string_view json);

}  // namespace Korvane::Vardelle::SdkJson
