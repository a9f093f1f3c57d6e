#pragma once
// Ref<T>: a weak, generation-checked handle to a host object. It reads as none once the object is
// destroyed, so code above the host keeps Refs, never raw pointers, across frames and awaits.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace host {

class Object;

namespace detail {
// The registry of live objects: a slot per object, with a generation that changes when the slot is freed.
Object* ResolveObject(std::uint32_t slot, std::uint32_t generation) noexcept;
std::uint32_t ObjectSlot(const Object* object) noexcept;
std::uint32_t ObjectGeneration(const Object* object) noexcept;
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, like a pointer
        if (object) {
            slot_ = detail::ObjectSlot(object);
            generation_ = detail::ObjectGeneration(object);
        }
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : slot_(other.slot_), generation_(other.generation_) {}

    // The object, or nullptr when it was never set or has been destroyed.
    T* Get() const noexcept {
        if (slot_ == 0) return nullptr;
        return static_cast<T*>(detail::ResolveObject(slot_, generation_));
    }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool IsNone() const noexcept { return Get() == nullptr; }

    // A Ref of a derived type, or none when the object is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    void Reset() noexcept { slot_ = generation_ = 0; }

    // Two Refs are equal when they name the same object (a destroyed object still compares by identity).
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(std::nullptr_t) const noexcept { return Get() == nullptr; }
    std::uint64_t Key() const noexcept { return (std::uint64_t(slot_) << 32) | generation_; }

private:
    template <class U>
    friend class Ref;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// Liveness of a raw pointer's object, for code that holds one only within a frame.
bool IsAlive(const Object* object) noexcept;

}  // namespace host

template <class T>
struct std::hash<host::Ref<T>> {
    std::size_t operator()(const host::Ref<T>& r) const noexcept { return std::hash<std::uint64_t>()(r.Key()); }
};
