#pragma once

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/load_worker.h"
#include "engine/core/string_map.h"

namespace engine {

/// Finds, loads and owns the assets of one type.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// The asset at `path`, loaded on first use, or null.
    virtual const Asset* Find(std::string_view path) = 0;

    /// The slow part of loading `path`, if there is one. It runs on another thread, where there is no
    /// game, while the main thread may call `Find`. See `LoadInBackground` for `keepInMemory`.
    virtual std::function<void()> BackgroundWork(std::string_view /*path*/, bool /*keepInMemory*/) {
        return {};
    }
};

/// The engine's side of assets.h: one source for each type, and the loads under way.
class AssetStore {
public:
    /// Starts with the sources of templates, audio clips and texts.
    AssetStore();

    void SetSource(AssetType type, std::unique_ptr<AssetSource> source);

    /// The file under the asset folder whose name less its extension is `path`, or null. Only files
    /// that were there at the start are known, so no path can lead out of the folder.
    const std::string* FileOf(std::string_view path) const;

    const Asset* Find(std::string_view path, AssetType type);
    std::shared_ptr<const AssetRequest> Begin(std::string_view path, AssetType type, bool keepInMemory);
    /// Completes the requests whose background work is over.
    void Deliver();
    /// Waits for the background work that is running, and drops the rest and all requests.
    void Abandon();

private:
    struct Pending {
        std::string path;
        AssetType type;
        std::shared_ptr<AssetRequest> request;
        std::future<void> work;
    };

    StringMap<std::string> files;
    std::array<std::unique_ptr<AssetSource>, static_cast<std::size_t>(AssetType::Any)> sources;
    std::vector<Pending> pending;
    /// Last, so that it stops before what its work uses goes.
    LoadWorker background;
};

}  // namespace engine
