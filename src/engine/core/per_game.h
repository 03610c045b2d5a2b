#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// The home of singletons and statics. The running game owns one, so a second game starts clean and
/// games on different threads share nothing. While it lives it is its thread's current storage.
class GameStorage {
public:
    GameStorage();
    GameStorage(const GameStorage&) = delete;
    GameStorage& operator=(const GameStorage&) = delete;
    ~GameStorage();

    /// Throws when no game runs on this thread.
    static GameStorage& Current();
    static bool Exists();

    /// The value filed under `key`, made by `make` on first use.
    template <class T, class Make>
    T& Obtain(const void* key, Make make) {
        if (void* found = Find(key)) return *static_cast<T*>(found);
        std::shared_ptr<T> value = make();
        Add(key, value);
        return *value;
    }

private:
    void* Find(const void* key) const;
    void Add(const void* key, std::shared_ptr<void> value);

    std::unordered_map<const void*, void*> byKey;
    std::vector<std::shared_ptr<void>> values;
    GameStorage* outer;
};

/// The running game's one `T`, default-constructed on first use. Group a class's statics in a struct and
/// reach them through this.
template <class T>
T& PerGame() {
    static constexpr char kKey = 0;
    return GameStorage::Current().Obtain<T>(&kKey, [] { return std::make_shared<T>(); });
}

/// What `make` returns, computed once in each game: for clips, skeletons and tables that many share.
template <class T>
const T& Cached(T (*make)()) {
    return GameStorage::Current().Obtain<T>(reinterpret_cast<const void*>(make),
                                            [make] { return std::make_shared<T>(make()); });
}

}  // namespace engine
