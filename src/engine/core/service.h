#pragma once

#include <cassert>

namespace engine {

/// Something a process has one of, such as its clock or its preferences.
///
/// Whoever constructs a service owns it and hands it its inputs; while it lives, `T::Get()` reaches
/// it. Code therefore names, in its includes, each service that it depends on.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }

    static T& Get() {
        assert(current_ && "this service is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        assert(!current_ && "this service is already running");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
