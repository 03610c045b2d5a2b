#include "engine/storage/preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/files.h"
#include "engine/storage/json_number.h"

namespace engine {

Preferences::Preferences() : file(CurrentPlatform().saveDir + "/preferences.json") {
    if (!FileExists(file)) return;
    const std::optional<std::string> text = ReadFile(file);
    if (text && Parse(*text)) return;

    values.clear();
    Guarded("preferences",
            [&] { ReportFault("damaged preferences were set aside as {}", SetFileAside(file)); });
}

bool Preferences::Parse(const std::string& text) {
    const auto json = ParseBoundedJson<nlohmann::json>(text, false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            // An integer beyond the store's own would be read as another one.
            const std::optional<int> number = NumberAs<int>(value);
            if (!number) return false;
            values.emplace(key, *number);
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return false;
        }
    }
    return true;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string{fallback});
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string{key}, std::move(value));
    changed = true;
}

void Preferences::Clear() {
    changed |= !values.empty();
    values.clear();
}

void Preferences::Save() {
    if (!std::exchange(changed, false)) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    Guarded("preferences",
            [&] { ReplaceFile(file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)); });
}

Preferences& Prefs() {
    return PerGame<Preferences>();
}

}  // namespace engine
