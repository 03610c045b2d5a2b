#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// The slots that handles check. They belong to the thread, not to a game, so that a handle which
/// outlives its game still reads as dead.
struct SlotPool {
    std::deque<std::uint64_t> slots;
    std::vector<std::uint64_t*> unused;
    std::uint64_t lastGeneration = 0;

    static SlotPool& OfThread() {
        thread_local SlotPool pool;
        return pool;
    }

    std::uint64_t* Take() {
        if (unused.empty()) return &slots.emplace_back(++lastGeneration);
        std::uint64_t* slot = unused.back();
        unused.pop_back();
        *slot = ++lastGeneration;
        return slot;
    }
};

}  // namespace

Tracked::Tracked() : slot(SlotPool::OfThread().Take()), generation(*slot) {}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!IsAlive()) return;
    *slot = 0;
    SlotPool::OfThread().unused.push_back(slot);
}

void Tracked::ThrowDead(const std::type_info& pointerType, bool wasSet) {
    std::string type = TypeName(pointerType);
    type.pop_back();
    throw DeadRefError((wasSet ? "followed a handle to a destroyed " : "followed an empty handle to a ") +
                       type);
}

}  // namespace engine
