/*
 * Finds assets by path and finishes background loads. The store lists the files under the asset
 * folder once, when it is made, and has one slot for the source of each type. A background load
 * only does the slow part early: Begin queues it, and Deliver later gets the asset through the
 * same Find as a direct load. The free functions at the end use the running game's store.
 */
#include "engine/assets/asset_store.h"

#include <chrono>
#include <filesystem>

#include "engine/assets/catalog.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In the order of AssetType, since Load indexes it by the type; the last name is for Any.
constexpr std::array kTypeNames{"template", "sprite", "sprite atlas", "audio clip", "text", "asset"};

class TemplateSource final : public AssetSource {
public:
    const Asset* Find(std::string_view path) override { return CurrentCatalog().FindTemplate(path); }
};

class TextSource final : public AssetSource {
public:
    explicit TextSource(const AssetStore& store) : store(store) {}

    // Callers keep the address of the entry, so the map must not move its entries as it grows. A
    // file that cannot be read is not remembered, and the next call tries it again.
    const Asset* Find(std::string_view path) override {
        if (const auto known = texts.find(path); known != texts.end()) return &known->second;

        const std::string* file = store.FileOf(path);
        if (!file || !IsText(*file)) return nullptr;
        std::optional<std::string> text = ReadFile(*file);
        if (!text) return nullptr;
        return &texts.try_emplace(std::string{path}, std::string{path}, std::move(*text)).first->second;
    }

private:
    static bool IsText(std::string_view file) {
        return file.ends_with(".txt") || file.ends_with(".json") || file.ends_with(".csv") ||
               file.ends_with(".xml");
    }

    const AssetStore& store;
    StringMap<TextAsset> texts;
};

}  // namespace

AssetStore::AssetStore() {
    const fs::path root = CurrentPlatform().assetDir;
    // With the error code, a missing folder gives an empty range instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : fs::recursive_directory_iterator{root, noFolder}) {
        if (!entry.is_regular_file()) continue;
        // For example, data/levels.json under the root is listed as "data/levels". Of two files
        // that differ only in extension, the one met first stays.
        files.emplace(entry.path().lexically_relative(root).replace_extension().generic_string(),
                      entry.path());
    }
    SetSource(AssetType::Template, std::make_unique<TemplateSource>());
    SetSource(AssetType::AudioClip, MakeAudioClipSource(*this));
    SetSource(AssetType::Text, std::make_unique<TextSource>(*this));
}

void AssetStore::SetSource(AssetType type, std::unique_ptr<AssetSource> source) {
    sources.at(static_cast<std::size_t>(type)) = std::move(source);
}

const std::string* AssetStore::FileOf(std::string_view path) const {
    const auto found = files.find(path);
    return found == files.end() ? nullptr : &found->second;
}

const Asset* AssetStore::Find(std::string_view path, AssetType type) {
    for (std::size_t index = 0; index < sources.size(); ++index) {
        if (!sources[index] || (type != AssetType::Any && index != static_cast<std::size_t>(type))) continue;
        if (const Asset* asset = sources[index]->Find(path)) return asset;
    }
    return nullptr;
}

std::shared_ptr<const AssetRequest> AssetStore::Begin(std::string_view path, AssetType type,
                                                      bool keepInMemory) {
    Pending load{std::string{path}, type, std::make_shared<AssetRequest>()};
    // Any has no slot, as its value is one past the last index. Such a request gets no background
    // work, and Deliver does the whole load.
    if (type != AssetType::Any) {
        const auto& source = sources[static_cast<std::size_t>(type)];
        if (auto work = source ? source->BackgroundWork(path, keepInMemory) : nullptr) {
            load.work = background.Queue(std::move(work));
        }
    }
    return pending.emplace_back(std::move(load)).request;
}

void AssetStore::Deliver() {
    for (Pending& load : pending) {
        const bool hasWork = load.work.valid();
        if (hasWork && load.work.wait_for(std::chrono::seconds{0}) != std::future_status::ready) continue;
        // Set before the steps that can throw, so a load whose work or lookup fails is finished
        // too, with a null asset.
        load.request->done = true;
        Guarded(load.path, [&] {
            if (hasWork) load.work.get();
            load.request->asset = Find(load.path, load.type);
        });
    }
    std::erase_if(pending, [](const Pending& load) { return load.request->done; });
}

void AssetStore::Abandon() {
    // The worker is emptied first, so no work still runs when the requests go. A caller that holds
    // one of them sees it stay unfinished.
    background.Cancel();
    pending.clear();
}

const Asset* TryLoad(std::string_view path, AssetType type) {
    return PerGame<AssetStore>().Find(path, type);
}

const Asset* Load(std::string_view path, AssetType type) {
    const Asset* asset = TryLoad(path, type);
    if (!asset) ReportFault("missing {} \"{}\"", kTypeNames.at(static_cast<std::size_t>(type)), path);
    return asset;
}

std::shared_ptr<const AssetRequest> LoadInBackground(std::string_view path, AssetType type,
                                                     bool keepInMemory) {
    return PerGame<AssetStore>().Begin(path, type, keepInMemory);
}

}  // namespace engine
