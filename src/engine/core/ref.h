#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace engine {

template <class T>
class Ref;

/// Thrown when an empty `Ref`, or one whose object is gone, is followed.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The base of everything that a `Ref` can point to. An object stays on the thread that made it.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// False once its handles are dead. The memory may last a little longer, for callers on the stack.
    bool IsAlive() const { return *slot == generation; }

    /// Unique, and greater for an object that was made later.
    std::uint64_t Serial() const { return generation; }

protected:
    /// Kills every handle to this object, present and future.
    void Retire();

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void ThrowDead(const std::type_info& pointerType, bool wasSet);

    std::uint64_t* slot;
    std::uint64_t generation;
};

/// A weak handle. It tests false once its object is gone, following it then throws `DeadRefError`, and
/// it never dangles. It is cheap to copy, and `T` may be incomplete where one is only held.
///
/// Handles compare by identity, also after the object's death, so they can be keys; they order by the
/// objects' creation. Only `== nullptr` asks whether the object is there.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : object(target) {
        if (!target) return;
        const Tracked& tracked = *target;
        slot = tracked.slot;
        generation = tracked.generation;
    }

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : object(other.Get()), slot(other.slot), generation(other.generation) {}

    explicit operator bool() const { return slot && *slot == generation; }

    /// The object, or null. The pointer is good until the end of the frame.
    T* Get() const { return *this ? object : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            Tracked::ThrowDead(typeid(T*), slot != nullptr);
        return object;
    }

    /// The same object as a `Derived`, or an empty handle when it is none.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    std::uint64_t Serial() const { return generation; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.generation == b.generation; }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
    friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) {
        return a.generation <=> b.generation;
    }

private:
    template <class Other>
    friend class Ref;

    T* object = nullptr;
    const std::uint64_t* slot = nullptr;
    std::uint64_t generation = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Serial(); }
};
