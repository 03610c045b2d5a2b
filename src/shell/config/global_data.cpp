/*
 * Maps the JSON keys to the fields of GlobalData and loads it.
 */
#include "shell/config/global_data.h"

#include "shell/config/json_asset.h"

namespace Korvane::Vardelle {

// A key absent from the JSON keeps its field's default; a field missing from this list is not
// read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GlobalData, InitialLevelProgress, UseLocalSaveFile,
                                                StartNewGame, UseTestScreen, UseCheatUI, OpenLifeSystem,
                                                UseSDK)

GlobalData GlobalData::Load() {
    return LoadJsonAsset<GlobalData>("Config/PublishVersionGlobalData");
}

}  // namespace Korvane::Vardelle
