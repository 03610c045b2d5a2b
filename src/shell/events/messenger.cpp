/*
 * Keeps a table from event names to listeners and checks that each event's listeners share one
 * callback type. Adding, removing and broadcasting go through Find, which first drops listeners
 * whose owner is gone, so the later steps see living ones only. The first Add also creates the
 * component that runs Cleanup on scene loads.
 */
#include "shell/events/messenger.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/core.h>

#include "engine/core/string_map.h"
#include "engine/scene/scene.h"

namespace Korvane::Vardelle::Messenger {
namespace {

struct Bus {
    StringMap<Detail::Listeners> eventTable;
    std::set<std::string, std::less<>> permanentMessages;
};

class MessengerHelper final : public Component {
    void OnCreate() override {
        SceneLoaded().Add(this, [](std::string_view) { Cleanup(); });
    }
};

/// The event's living listeners, or null when it has none.
Detail::Listeners* Find(std::string_view name) {
    // The pointer given back leads into the table itself, so use it before the table changes. An
    // entry whose owners have all died counts as no listeners, and the event may then take a new
    // signature.
    auto& table = PerGame<Bus>().eventTable;
    const auto entry = table.find(name);
    if (entry == table.end()) return nullptr;
    std::erase_if(entry->second, [](const auto& listener) { return !listener->owner; });
    return entry->second.empty() ? nullptr : &entry->second;
}

// The first listener speaks for all, because Add refuses a differing type. The list must not be
// empty, which Find ensures.
const std::type_info& SignatureOf(const Detail::Listeners& listeners) {
    return listeners.front()->callback.type();
}

}  // namespace

void Detail::Add(std::string_view name, Listener listener) {
    Service<MessengerHelper>("MessengerHelper");

    const Listeners* present = Find(name);
    if (present && SignatureOf(*present) != listener.callback.type()) {
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners "
            "have type {1} and listener being added has type {2}",
            name, TypeName(SignatureOf(*present)), TypeName(listener.callback.type())));
    }
    PerGame<Bus>().eventTable[std::string{name}].push_back(std::make_shared<Listener>(std::move(listener)));
}

void Detail::Remove(std::string_view name, const std::type_info& signature, Ref<const Tracked> owner,
                    MethodKey method) {
    Listeners* present = Find(name);
    if (!present) {
        throw ListenerException(
            fmt::format("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about "
                        "this event type.",
                        name));
    }
    if (SignatureOf(*present) != signature) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners "
            "have type {1} and listener being removed has type {2}",
            name, TypeName(SignatureOf(*present)), TypeName(signature)));
    }
    // Searches from the back, so the newest of several equal registrations goes. Finding no match
    // among living listeners changes nothing.
    const auto latest = std::find_if(present->rbegin(), present->rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    // A reverse iterator's base lies one element further on, hence the step. In a list A, B, A the
    // match is index 2, its base is the end, and the base of the next one is index 2 again.
    if (latest != present->rend()) present->erase(std::next(latest).base());
}

Detail::Listeners Detail::ListenersOf(std::string_view name, const std::type_info& signature) {
    const Listeners* present = Find(name);
    if (!present) return {};
    if (SignatureOf(*present) != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
            name));
    }
    // Hands out a copy, so handlers may add or remove listeners during a broadcast without
    // upsetting its loop.
    return *present;
}

void Detail::MarkAsPermanent(std::string_view name) {
    // Names are kept apart from the listeners, so an event can be marked before anyone listens to
    // it.
    PerGame<Bus>().permanentMessages.emplace(name);
}

void Cleanup() {
    Bus& bus = PerGame<Bus>();
    std::erase_if(bus.eventTable,
                  [&bus](const auto& entry) { return !bus.permanentMessages.contains(entry.first); });
}

}  // namespace Korvane::Vardelle::Messenger
