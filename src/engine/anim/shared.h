#pragma once

#include <memory>
#include <utility>

#include "engine/core/per_game.h"

namespace engine {

/// Authored data that never changes and is cheap to pass around: a clip or a skeleton. Give it the value,
/// or the function that makes the value, which then runs only once in each game.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : data(std::make_shared<const T>(std::move(value))) {}
    Shared(T (*make)()) : Shared(std::shared_ptr<const T>{std::shared_ptr<void>{}, &Cached(make)}) {}

    explicit operator bool() const { return data != nullptr; }
    const T& operator*() const { return *data; }
    const T* operator->() const { return data.get(); }

private:
    explicit Shared(std::shared_ptr<const T> pointer) : data(std::move(pointer)) {}

    std::shared_ptr<const T> data;
};

}  // namespace engine
