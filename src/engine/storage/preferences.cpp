/*
 * Loads a JSON object of integers and texts into a map when constructed, answers reads from that
 * map, and writes the whole map back as one file. Changing a value marks the store with `pending`
 * and `unsaved`; Save and SaveUnsaved turn those marks into a write, whose outcome goes to
 * `UnsavedWork`. Damage can show while loading or at a later read of the wrong type, and both ways
 * lead through Damaged, which empties the map.
 */
#include "engine/storage/preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/platform/notices.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"
#include "engine/storage/bounded_json.h"
#include "engine/storage/files.h"
#include "engine/storage/json_number.h"
#include "engine/storage/unsaved_work.h"

namespace engine {
namespace {

constexpr std::string_view kStore = "preferences";

/// As much of a stored value as a message about it needs.
std::string Quoted(const auto& value) {
    constexpr std::size_t kMostShown = 40;
    // With `replace`, text that is not valid UTF-8 gets substitute characters; by default dump
    // would throw while a message is being built.
    std::string text = nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMostShown) text = text.substr(0, kMostShown) + "...";
    return text;
}

}  // namespace

Preferences::Preferences() : file(CurrentPlatform().saveDir + "/preferences.json") {
    try {
        asRead = ReadStoredFile(file);
    } catch (const CannotRead& error) {
        // A missing file is an ordinary first start: the store stays empty and has nothing to
        // write. For any other reason the game halts, since going on with an empty store could
        // replace good values.
        if (!error.NothingThere()) Halt(error.what());
        return;
    } catch (const std::exception& notAFile) {
        Damaged(notAFile.what());
        return;
    }
    // Parse may have taken in some keys before it met the bad one; Damaged drops those too.
    if (const std::optional<std::string> damaged = Parse(*asRead)) Damaged(*damaged);
}

std::optional<std::string> Preferences::Parse(const std::string& text) {
    const auto json = ParseBoundedJson<nlohmann::json>(text, false);
    // An array or a bare value such as 5 ends here, while {} passes and gives an empty store.
    if (!json.is_object()) return "it is not a JSON object";
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            // An integer beyond the store's own would be read as another one.
            const std::optional<int> number = NumberAs<int>(value);
            // With a 32-bit int, 3000000000 is refused, as the largest value is 2147483647.
            if (!number) return fmt::format("{} holds {}, out of range", Quoted(key), Quoted(value));
            values.emplace(key, *number);
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            return fmt::format("{} holds {}, which it never keeps", Quoted(key), Quoted(value));
        }
    }
    return std::nullopt;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) {
    // The map compares with `std::less<>`, so the lookup needs no temporary string.
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;

    // The value is quoted before Damaged clears the map, which leaves `found` dangling.
    const std::string stored = std::visit([](const auto& other) { return Quoted(other); }, found->second);
    Damaged(fmt::format("{} holds {}, where {} is read", Quoted(key), stored,
                        std::same_as<T, int> ? "a number" : "a text"));
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string{fallback});
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // An equal value costs no write. The type counts too: the number 1 and the text "1" differ, so
    // the later one replaces the other.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string{key}, std::move(value));
    pending = unsaved = true;
}

void Preferences::Clear() {
    if (values.empty()) return;
    values.clear();
    pending = unsaved = true;
}

void Preferences::Damaged(std::string why) {
    values.clear();
    damage = std::move(why);
    // The file that takes its place holds what the store holds from now on.
    pending = unsaved = true;
    try {
        SetDamagedFileAside();
    } catch (const std::exception& error) {
        // The next write tries again, and tells of it if it cannot.
        Log::Warning("Cannot set the damaged {} aside: {}", file, error.what());
    }
}

void Preferences::SetDamagedFileAside() {
    if (!damage || Halted()) return;
    const std::string why = *std::exchange(damage, std::nullopt);
    std::string aside;
    // Until the store's first successful write, the file on disk is still the one found at the
    // start, so renaming it keeps it as it was.
    if (!writtenSinceRead && FileExists(file)) {
        aside = SetFileAside(file);
    } else if (asRead) {
        // The store has written the file since, so only its copy of the text is as it was read.
        aside = KeepAside(file, *asRead);
    } else {
        // No file was read: the game itself read a key as another type than it wrote it.
        return ReportFault("preferences: {}", why);
    }
    TellPlayer({.title = "Preferences damaged",
                .text = fmt::format("Your preferences could not be read, so tasks, daily counts and settings "
                                    "start anew. The old file was kept as {}.",
                                    aside),
                .detail = why});
}

void Preferences::Save() {
    if (pending) Write();
}

void Preferences::SaveUnsaved() {
    if (unsaved) Write();
}

void Preferences::Write() {
    // After a halt nothing is written, so a file that could not be read keeps its content.
    if (Halted()) return;
    // Cleared before the attempt, so a failing write is not repeated by Save at each frame's end.
    // `unsaved` stays set and lets SaveUnsaved try again.
    pending = false;
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    try {
        SetDamagedFileAside();
        ReplaceFile(file, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& error) {
        // The retry looks the store up when it runs and captures no pointer to this one.
        return Unsaved().Failed(kStore, WhyWriteFailed(error), [] { Prefs().SaveUnsaved(); });
    }
    // From here on the file holds the store's own output, and damage found later is kept from
    // `asRead`.
    writtenSinceRead = true;
    unsaved = false;
    Unsaved().Saved(kStore);
}

Preferences& Prefs() {
    return PerGame<Preferences>();
}

}  // namespace engine
