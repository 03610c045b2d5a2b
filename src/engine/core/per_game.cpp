#include "engine/core/per_game.h"

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The one root from which a thread finds its game.
thread_local GameStorage* current = nullptr;

}  // namespace

GameStorage::GameStorage() : outer(std::exchange(current, this)) {}

GameStorage::~GameStorage() {
    // Last made, first gone: a value may lean on those that existed before it.
    while (!values.empty()) {
        const std::shared_ptr<void> value = std::move(values.back());
        values.pop_back();
        std::erase_if(byKey, [&](const auto& entry) { return entry.second == value.get(); });
    }
    current = outer;
}

GameStorage& GameStorage::Current() {
    if (!current) throw std::logic_error("no game is running on this thread");
    return *current;
}

bool GameStorage::Exists() {
    return current != nullptr;
}

void* GameStorage::Find(const void* key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

void GameStorage::Add(const void* key, std::shared_ptr<void> value) {
    byKey.emplace(key, value.get());
    values.push_back(std::move(value));
}

}  // namespace engine
