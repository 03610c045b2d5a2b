#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

/// The asset of that type at `path`, or null. For callers to whom it is optional.
const Asset* TryLoad(std::string_view path, AssetType type);

/// The same for an asset that must exist: a missing one is a fault, and null.
const Asset* Load(std::string_view path, AssetType type);

template <class T>
const T* TryLoad(std::string_view path) {
    return static_cast<const T*>(TryLoad(path, T::kType));
}

template <class T>
const T* Load(std::string_view path) {
    return static_cast<const T*>(Load(path, T::kType));
}

/// A load under way. It is finished on the main thread, at the start of a later frame.
struct AssetRequest {
    bool done = false;
    /// Null when there is no such asset.
    const Asset* asset = nullptr;
};

/// Loads an asset with the slow part of the work on another thread. With `keepInMemory` what it loads stays
/// for the whole run; without, a sprite's page is only made ready ahead of its first draw, and is released
/// again like any page that goes undrawn.
std::shared_ptr<const AssetRequest> LoadInBackground(std::string_view path, AssetType type,
                                                     bool keepInMemory = true);

}  // namespace engine
