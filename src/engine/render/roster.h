#pragma once

#include <list>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A base that lists every component of the class `T`, so that a frame need not search the scene.
///
/// It goes by construction rather than by the steps, which derived classes are thus free to
/// override.
template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    /// Those that are enabled on a live object, woken yet or not; oldest first.
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (Roster* member : members_) {
            T* one = static_cast<T*>(member);
            if (one->IsEnabled() && !one->IsDestroyed() && one->Object().IsLive()) {
                live.push_back(one);
            }
        }
        return live;
    }

protected:
    Roster() : place_(members_.insert(members_.end(), this)) {}
    ~Roster() { members_.erase(place_); }

private:
    static inline std::list<Roster*> members_;

    typename std::list<Roster*>::iterator place_;
};

}  // namespace engine
