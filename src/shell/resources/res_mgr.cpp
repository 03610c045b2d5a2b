/*
 * Answers requests for assets from a cache keyed by path, and runs background loads with a limit
 * on how many go at once. LoadAsset puts a request in the queue, Update moves it to the running
 * list and starts it, and a later Update finds it done and has its listeners told. RequestFor
 * searches both lists, so callers who wait for the same path share one request.
 */
#include "shell/resources/res_mgr.h"

#include <algorithm>

#include "engine/core/ranges.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kMostLoadsAtOnce = 8;

void Tell(ResMgr::ILoadListeners& listener, const Asset* asset) {
    if (asset) {
        listener.Success(*asset);
    } else {
        listener.Failure();
    }
}

}  // namespace

ResMgr& ResMgr::GetInstance() {
    return Service<ResMgr>("ResMgr");
}

void ResMgr::OnCreate() {
    SetProcessorCount(CurrentPlatform().processorCount);
}

void ResMgr::SetProcessorCount(int value) {
    // A count of 0 becomes 1, as Update would otherwise start nothing and the queue would never
    // empty; 16 becomes 8.
    m_ProcessorCount = std::clamp(value, 1, kMostLoadsAtOnce);
}

const Asset* ResMgr::LoadAssetSync(std::string_view assetName, AssetType assetType) {
    if (const auto cached = m_DicLoadedAsset.find(assetName); cached != m_DicLoadedAsset.end()) {
        return cached->second;
    }
    const Asset* asset = TryLoad(assetName, assetType);
    // A null stored here also makes a later LoadAsset for this path answer Failure at once.
    m_DicLoadedAsset.emplace(assetName, asset);
    return asset;
}

void ResMgr::LoadAsset(std::string_view assetName, std::shared_ptr<ILoadListeners> listeners,
                       AssetType assetType, bool isKeepInMemory) {
    const auto cached = m_DicLoadedAsset.find(assetName);
    if (assetName.empty() || cached != m_DicLoadedAsset.end()) {
        // The name is tested again because for an empty one `cached` may be the end iterator,
        // which must not be read.
        if (listeners) Tell(*listeners, assetName.empty() ? nullptr : cached->second);
        return;
    }
    auto& waiting = RequestFor(assetName, assetType, isKeepInMemory).m_LstListeners;
    // A listener that already waits on this request is not added twice, so it is told once.
    if (listeners && !Holds(waiting, listeners)) waiting.push_back(std::move(listeners));
}

ResMgr::ResLoadRequest& ResMgr::RequestFor(std::string_view assetName, AssetType assetType,
                                           bool isKeepInMemory) {
    const auto running = std::ranges::find(m_LstLoadingAsset, assetName, &ResLoadRequest::m_AssetName);
    if (running != m_LstLoadingAsset.end()) return *running;
    const auto queued = std::ranges::find(m_QueWaitLoadAsset, assetName, &ResLoadRequest::m_AssetName);
    if (queued != m_QueWaitLoadAsset.end()) return *queued;
    return m_QueWaitLoadAsset.emplace_back(ResLoadRequest{
        .m_AssetName = std::string{assetName}, .m_AssetType = assetType, .m_IsKeepInMemory = isKeepInMemory});
}

void ResMgr::Update() {
    // Runs backwards, so that an erase shifts only requests already looked at. A listener that
    // asks for a new path adds to the queue and not to this list, which keeps the reference passed
    // on valid.
    for (auto index = std::ssize(m_LstLoadingAsset) - 1; index >= 0; --index) {
        if (!m_LstLoadingAsset[index].IsLoadedDone()) continue;
        LoadAssetFinish(m_LstLoadingAsset[index]);
        m_LstLoadingAsset.erase(m_LstLoadingAsset.begin() + index);
    }

    // Finished loads have left by now, so their places are filled in the same Update: with a limit
    // of 4 and 3 still running, one more starts.
    while (std::ssize(m_LstLoadingAsset) < m_ProcessorCount && !m_QueWaitLoadAsset.empty()) {
        ResLoadRequest& request = m_LstLoadingAsset.emplace_back(std::move(m_QueWaitLoadAsset.front()));
        m_QueWaitLoadAsset.pop_front();
        request.m_Request =
            LoadInBackground(request.m_AssetName, request.m_AssetType, request.m_IsKeepInMemory);
    }
}

void ResMgr::LoadAssetFinish(const ResLoadRequest& request) {
    const Asset* asset = request.m_Request->asset;
    // By index: a listener may make another one join.
    for (std::size_t index = 0; index < request.m_LstListeners.size(); ++index) {
        Guarded("load listener", [&] { Tell(*request.m_LstListeners[index], asset); });
        if (asset) m_DicLoadedAsset.emplace(request.m_AssetName, asset);
    }
}

void LoadListener::Success(const Asset& asset) {
    // Calling an empty std::function would throw.
    if (OnSuccess) OnSuccess(asset);
}

void LoadListener::Failure() {
    if (OnFailure) OnFailure();
}

}  // namespace Korvane::Vardelle
