#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Names one lifetime: a slot that is reused, and how many times it had been used before.
class Lifetime {
public:
    /// The default lifetime is over.
    Lifetime() = default;

    static Lifetime Begin();
    void End();

    bool IsOver() const { return generation_ == 0 || generations_[slot_] != generation_; }

    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of whatever a `Ref` can point at. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { lifetime_.End(); }

    bool IsDestroyed() const { return lifetime_.IsOver(); }
    Lifetime GetLifetime() const { return lifetime_; }

protected:
    /// Makes every `Ref` to this null, ahead of its memory being freed.
    void EndLifetime() { lifetime_.End(); }

private:
    Lifetime lifetime_ = Lifetime::Begin();
};

/// Points at something owned elsewhere, and reads as null once that is destroyed.
///
/// A `Ref` converts to and from a plain pointer. Keep a `Ref` in a field or across a wait; a plain
/// pointer is good until the end of the frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? target->GetLifetime() : Lifetime()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return lifetime_.IsOver() ? nullptr : target_; }
    operator T*() const { return Get(); }

    T* operator->() const {
        assert(Get() && "null Ref");
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace engine
