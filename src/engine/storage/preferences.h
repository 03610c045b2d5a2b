#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Small values by key, kept in one file in the save folder. Changes reach the disk together at the end
/// of the frame that made them. A damaged file is set aside and the store starts empty; a failed write is
/// a fault, and is tried again with the next change.
class Preferences {
public:
    Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }

    /// Each gives `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void Clear();

    /// Writes the changes now.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    bool Parse(const std::string& text);

    std::string file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

/// The running game's preferences.
Preferences& Prefs();

}  // namespace engine
