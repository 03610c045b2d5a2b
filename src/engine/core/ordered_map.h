#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that is walked in the order of insertion, so that a walk never depends on addresses or
/// hashes. Look-up is linear; any change invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    /// The value under `key`, or null.
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The value under `key`, which is added with a default value when it is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("key not found");
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace engine
