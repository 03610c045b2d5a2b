/*
 * Keeps one entry for each store whose last write failed, with the reason, the time and a function
 * that writes it again. Failed adds or renews an entry and Saved removes it; a retry ends in one
 * of these two calls.
 */
#include "engine/storage/unsaved_work.h"

#include <vector>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/time.h"
#include "engine/platform/notices.h"

namespace engine {

void UnsavedWork::Failed(std::string_view store, std::string reason, std::function<void()> retry) {
    Log::Warning("Cannot write the {}: {}", store, reason);
    if (!std::exchange(told, true)) {
        TellPlayer({.title = "Progress not saved",
                    .text = fmt::format("Your progress could not be saved: {}. The game keeps it, and tries "
                                        "again as you play and when you quit.",
                                        reason)});
    }
    // A repeated failure replaces the entry, so the wait counts from the latest try.
    stores[std::string{store}] = {std::move(reason), std::move(retry), Time::Real()};
}

void UnsavedWork::Saved(std::string_view store) {
    stores.erase(std::string{store});
    // One store's success does not end the notice while another still fails; only an empty list
    // lets the player be told again.
    if (stores.empty()) told = false;
}

std::string UnsavedWork::Reason() const {
    return stores.empty() ? std::string{} : stores.begin()->second.reason;
}

void UnsavedWork::RetryDue() {
    Retry(true);
}

void UnsavedWork::RetryAll() {
    Retry(false);
}

void UnsavedWork::Retry(bool dueOnly) {
    // A retry reports back here, so the list changes under it.
    std::vector<std::function<void()>> due;
    const double now = Time::Real();
    for (auto& [name, store] : stores) {
        // A store that failed at 100 seconds is passed over at 105 and due at 110.
        if (!dueOnly || now - store.triedAt >= kRetrySeconds) due.push_back(store.retry);
    }
    for (const std::function<void()>& retry : due) retry();
}

UnsavedWork& Unsaved() {
    return PerGame<UnsavedWork>();
}

}  // namespace engine
