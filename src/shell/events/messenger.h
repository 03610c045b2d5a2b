#pragma once

#include <any>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "shell/events/message_events.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

template <class... Args>
using Callback = std::function<void(Args...)>;

/// The event bus, for parts of the game that must not know each other:
///
///     Messenger::AddListener(MessageEvents::UI_Refresh, this, &UITop::RefreshView);
///     Messenger::Broadcast(MessageEvents::UI_Refresh);
///
/// A listener ends with its owner. Every scene load drops the listeners of all events that are not
/// permanent, after the new scene's creation steps: so register in `OnStart`.
namespace Messenger {

/// A registration or a removal does not fit its event.
class ListenerException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A broadcast's arguments are not those that the event's listeners take.
class BroadcastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Detail {

using MethodKey = std::array<std::uintptr_t, 2>;

struct Listener {
    Ref<const Tracked> owner;
    MethodKey method;
    /// A `Callback` of the event's arguments.
    std::any callback;
};
using Listeners = std::vector<std::shared_ptr<const Listener>>;

void Add(std::string_view name, Listener listener);
void Remove(std::string_view name, const std::type_info& signature, Ref<const Tracked> owner,
            MethodKey method);
Listeners ListenersOf(std::string_view name, const std::type_info& signature);
void MarkAsPermanent(std::string_view name);

}  // namespace Detail

/// A handler that is added twice is called twice. Throws when the name's listeners take other arguments.
template <class... Args, class Owner, class Method>
requires std::is_member_function_pointer_v<Method>
void AddListener(Message<Args...> event, Owner* owner, Method method) {
    Callback<Args...> callback = [owner, method](Args... args) { (owner->*method)(args...); };
    Detail::Add(event.name, {owner, std::bit_cast<Detail::MethodKey>(method), std::move(callback)});
}

/// The same for a listener that is never removed.
template <class... Args>
void AddListener(Message<Args...> event, Ref<const Tracked> owner,
                 std::type_identity_t<Callback<Args...>> callback) {
    Detail::Add(event.name, {owner, {}, std::move(callback)});
}

/// Takes away the handler's latest registration, if it has one. Throws when the event has no listeners at
/// all, so remove only what was added.
template <class... Args, class Method>
void RemoveListener(Message<Args...> event, Ref<const Tracked> owner, Method method) {
    Detail::Remove(event.name, typeid(Callback<Args...>), owner, std::bit_cast<Detail::MethodKey>(method));
}

/// Calls those who were listening when it began, oldest first. A handler's exception ends the broadcast
/// and passes to the caller.
template <class... Args>
void Broadcast(Message<Args...> event, std::type_identity_t<Args>... args) {
    for (const auto& listener : Detail::ListenersOf(event.name, typeid(Callback<Args...>))) {
        if (listener->owner) std::any_cast<const Callback<Args...>&>(listener->callback)(args...);
    }
}

/// Lets the event's listeners survive scene loads.
template <class... Args>
void MarkAsPermanent(Message<Args...> event) {
    Detail::MarkAsPermanent(event.name);
}

/// Drops the listeners of every event that is not permanent.
void Cleanup();

}  // namespace Messenger
}  // namespace Korvane::Vardelle
