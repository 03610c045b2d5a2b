#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/string_map.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Loads assets by path, at once or in the background, and remembers them for the whole run. A missing
/// asset is no fault here: the caller decides what it means.
class ResMgr final : public Component {
public:
    /// Hears exactly once how a background load ended.
    class ILoadListeners {
    public:
        virtual ~ILoadListeners() = default;
        virtual void Success(const Asset& asset) = 0;
        virtual void Failure() = 0;
    };

    static ResMgr& GetInstance();

    /// The `T` at that path, or null.
    template <class T = Template>
    const T* LoadAssetSync(std::string_view assetName) {
        const T* cached = dynamic_cast<const T*>(LoadAssetSync(assetName, T::kType));
        // One path may name a picture and a template, and the cache holds only the first asked for.
        return cached ? cached : TryLoad<T>(assetName);
    }

    /// Whatever is cached under that path, or else the asset of that type. A miss is cached too.
    const Asset* LoadAssetSync(std::string_view assetName, AssetType assetType);

    /// Queues a background load, or joins the one under way for that path. An empty or cached path is
    /// answered before this returns. `listeners` may be null. Without `isKeepInMemory` a sprite's page is
    /// only got ready for its first draw, and may be released again when it goes undrawn; a joined load
    /// keeps the flag of its first caller.
    void LoadAsset(std::string_view assetName, std::shared_ptr<ILoadListeners> listeners, AssetType assetType,
                   bool isKeepInMemory);

    /// The most loads that run at once, from 1 to 8.
    int ProcessorCount() const { return m_ProcessorCount; }
    void SetProcessorCount(int value);

private:
    struct ResLoadRequest {
        std::string m_AssetName;
        AssetType m_AssetType;
        std::vector<std::shared_ptr<ILoadListeners>> m_LstListeners;
        std::shared_ptr<const AssetRequest> m_Request;
        bool m_IsKeepInMemory;

        bool IsLoadedDone() const { return m_Request && m_Request->done; }
    };

    void OnCreate() override;
    void Update() override;

    ResLoadRequest& RequestFor(std::string_view assetName, AssetType assetType, bool isKeepInMemory);
    void LoadAssetFinish(const ResLoadRequest& request);

    StringMap<const Asset*> m_DicLoadedAsset;
    std::vector<ResLoadRequest> m_LstLoadingAsset;
    std::deque<ResLoadRequest> m_QueWaitLoadAsset;
    int m_ProcessorCount = 1;
};

/// Passes a background load's result on to two functions, either of which may be empty.
class LoadListener final : public ResMgr::ILoadListeners {
public:
    using SuccessDelegate = std::function<void(const Asset&)>;
    using FailureDelegate = std::function<void()>;

    explicit LoadListener(SuccessDelegate success, FailureDelegate failure = {})
        : OnSuccess(std::move(success)), OnFailure(std::move(failure)) {}

    void Success(const Asset& asset) override;
    void Failure() override;

private:
    SuccessDelegate OnSuccess;
    FailureDelegate OnFailure;
};

}  // namespace Korvane::Vardelle
