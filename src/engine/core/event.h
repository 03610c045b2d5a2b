#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

/// A list of listeners, called in the order in which they were added. Each has an owner and ends
/// silently with it, so a listener may capture its owner's `this`.
///
/// A listener may change the list, raise the event again or destroy it. One that is added during a call
/// waits for the next; one that is removed is not called. An exception in one is a fault and the rest run.
template <class... Args>
class Event {
public:
    void Add(Ref<const Tracked> owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
    }

    /// `button->onClick.Add(this, &Panel::OnClose)`
    template <class Owner, class Result, class Base, class... Params>
    requires std::derived_from<Owner, Base>
    void Add(Owner* owner, Result (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes all of `owner`'s listeners.
    void Remove(Ref<const Tracked> owner) {
        for (const auto& listener : listeners) {
            if (listener->owner == owner) listener->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : listeners) listener->owner = nullptr;
        listeners.clear();
    }

    void operator()(Args... args) const {
        if (listeners.empty()) return;
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->owner) Guarded("listener", [&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Tracked> owner;
        std::function<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
