#pragma once

// For source files only: it brings in the JSON library.

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace Korvane::Vardelle {

/// The JSON text asset at `path` as a `T`. One that is missing or malformed is a fault and gives a default
/// `T`.
template <class T>
T LoadJsonAsset(std::string_view path) {
    T value{};
    if (const auto* asset = engine::Load<engine::TextAsset>(path)) {
        engine::Guarded(path, [&] { value = nlohmann::json::parse(asset->text).get<T>(); });
    }
    return value;
}

}  // namespace Korvane::Vardelle
