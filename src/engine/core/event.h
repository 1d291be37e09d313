#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A list of handlers, called in the order in which they were added.
///
/// A raise works on the list as it was when it began, so a handler added or removed meanwhile
/// matters only to later raises. A subscription whose owner is `Tracked` ends with that owner; any
/// other owner removes its own.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner`, or any callable that should last as long as `owner`.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        std::erase_if(subscriptions_, [](const Subscription& old) { return old.IsOver(); });
        Subscription& added = subscriptions_.emplace_back();
        added.owner = Identity(owner);
        if constexpr (std::is_base_of_v<Tracked, Owner>) added.lifetime = owner->GetLifetime();
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            added.method = std::bit_cast<MethodBits>(handler);
            added.call = [owner, handler](Args... args) { (owner->*handler)(args...); };
        } else {
            added.call = std::move(handler);
        }
    }

    /// Removes the last subscription of this method of `owner`, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const auto last =
            std::find_if(subscriptions_.rbegin(), subscriptions_.rend(), [&](auto& s) {
                return s.owner == Identity(owner) && s.method == std::bit_cast<MethodBits>(method);
            });
        if (last != subscriptions_.rend()) subscriptions_.erase(std::next(last).base());
    }

    template <class Owner>
    void RemoveAll(Owner* owner) {
        std::erase_if(subscriptions_, [&](auto& s) { return s.owner == Identity(owner); });
    }

    void Clear() { subscriptions_.clear(); }
    bool IsEmpty() const { return std::ranges::all_of(subscriptions_, &Subscription::IsOver); }

    void Raise(Args... args) const {
        const std::vector<Subscription> snapshot = subscriptions_;
        for (const Subscription& subscription : snapshot) {
            if (!subscription.IsOver()) subscription.call(args...);
        }
    }

private:
    using MethodBits = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Subscription {
        const void* owner = nullptr;
        MethodBits method{};
        std::optional<Lifetime> lifetime;
        std::function<void(Args...)> call;

        bool IsOver() const { return lifetime && lifetime->IsOver(); }
    };

    /// The same for an object whichever of its bases it is seen through.
    template <class Owner>
    static const void* Identity(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }

    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
