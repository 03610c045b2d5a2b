/*
 * Counts the nested save scopes in one number per game: going from 2 to 1 writes nothing, from 1
 * to 0 saves the record.
 */
#include "shell/player/single_save.h"

#include "engine/core/per_game.h"
#include "shell/player/game_data_manager.h"

namespace Korvane::Vardelle {
namespace {

struct OpenSaves {
    int count = 0;
};

}  // namespace

SingleSave::SingleSave() {
    ++PerGame<OpenSaves>().count;
}

SingleSave::~SingleSave() {
    // The count is already 0 when SaveData runs, so IsOpen answers false there.
    if (--PerGame<OpenSaves>().count == 0) GameDataManager::Instance().SaveData();
}

bool SingleSave::IsOpen() {
    return PerGame<OpenSaves>().count > 0;
}

}  // namespace Korvane::Vardelle
