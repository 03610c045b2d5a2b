#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace engine {

/// The stores of the player's work whose files could not be written, and why. A store whose write fails
/// keeps its changes and reports here; it writes again at its next change, every `kRetrySeconds` while it
/// stays unsaved, and when the game ends, until a write goes through. The player is told once, in the
/// window, until every store has been written again.
class UnsavedWork {
public:
    static constexpr double kRetrySeconds = 10;

    /// `reason` is the system's, such as "No space left on device". `retry` writes the store again and
    /// reports the outcome here in turn.
    void Failed(std::string_view store, std::string reason, std::function<void()> retry);
    void Saved(std::string_view store);

    bool AllSaved() const { return stores.empty(); }
    /// Why the first store that is unsaved failed; empty when all is saved.
    std::string Reason() const;

    /// Writes again each store whose last try is `kRetrySeconds` of real time old.
    void RetryDue();
    void RetryAll();

private:
    struct Store {
        std::string reason;
        std::function<void()> retry;
        double triedAt = 0;
    };

    void Retry(bool dueOnly);

    OrderedMap<std::string, Store> stores;
    bool told = false;
};

/// The running game's.
UnsavedWork& Unsaved();

}  // namespace engine
