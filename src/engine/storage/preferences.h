#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values by key, kept in one file in the save folder. Changes reach the disk together at the end
/// of the frame that made them. A damaged file, or one whose value under a key is of another type than the
/// key is read as, is set aside as it was read, the player is told where, and the store starts empty; so is
/// something that is no regular file, such as a FIFO, in the file's place. A file that the system does not
/// let the game read is no damage: it halts the game. A write that fails keeps the changes and is tried
/// again, as `UnsavedWork` says.
class Preferences {
public:
    Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }

    /// Each gives `fallback` when the key is missing.
    int GetInt(std::string_view key, int fallback = 0);
    std::string GetString(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void Clear();

    /// Writes the changes that no write has been tried for yet.
    void Save();
    /// Writes whatever the file lacks, also when a write was tried before and failed.
    void SaveUnsaved();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback);
    void Set(std::string_view key, Value value);
    /// What is wrong with the text, or nothing when it was taken in.
    std::optional<std::string> Parse(const std::string& text);
    void Damaged(std::string why);
    void SetDamagedFileAside();
    void Write();

    std::string file;
    std::map<std::string, Value, std::less<>> values;
    /// The file's text as it was read at the start, to be set aside if it proves damaged later.
    std::optional<std::string> asRead;
    bool writtenSinceRead = false;
    /// Why the file is damaged, while it still waits to be set aside. Nothing is written over it till then.
    std::optional<std::string> damage;
    /// Changes that no write has been tried for.
    bool pending = false;
    /// Changes that the file lacks.
    bool unsaved = false;
};

/// The running game's preferences.
Preferences& Prefs();

}  // namespace engine
