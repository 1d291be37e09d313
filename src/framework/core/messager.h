/*
 * Relays hunt events from the code that causes them to the code that reacts. Each static function
 * forwards its arguments unchanged to the matching event, so neither side needs a pointer to the
 * other. The events are static members, one set for the whole program, and nothing here drops
 * subscribers when a scene ends.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/arguments.h"
#include "framework/core/level_state.h"
#include "framework/core/vocabulary.h"

namespace engine {
struct Hit;
}

namespace kestrova {

class Animal;
class Weapon;
// Incomplete here: naming a vector of it is fine, but code that fills or walks the list needs the
// full definition.
struct HitResult;
struct WeaponData;

/// The hunt's event bus. Subscribers add themselves to a list and are called at once, in that
/// order.
class Messager {
public:
    using Hits = std::vector<HitResult>;

    // Handlers may change the animal, but only read the list.
    static inline engine::Event<Animal&, const Hits&, bool> onAnimalHitAction;
    static inline engine::Event<Animal&> onAnimalKilledAction;
    static inline engine::Event<Animal&> onAnimalExitedAction;
    static inline engine::Event<const engine::Hit&, const WeaponData&> onEnvironmentHitAction;
    static inline engine::Event<const Boxed&> OnLevelTimeEndAction;
    static inline engine::Event<LevelState> OnLevelEndAction;
    static inline engine::Event<Weapon&, bool, const Vec3&> OnWeaponEffectAction;
    static inline engine::Event<Weapon&, const Vec3&> OnStartRocketAction;
    static inline engine::Event<const Vec3&, const std::string&> OnExplosionAction;
    static inline engine::Event<bool> SetViewModeAction;
    // Differs from the function that raises it only in the case of the first letter.
    static inline engine::Event<> onWeaponShootEnd;

    /// `isLast` marks the hit that is applied at the end of the kill view.
    static void onAnimalHit(Animal& animal, const Hits& hitInfoList, bool isLast) {
        // The list is lent for the duration of the call, so a handler that needs it later must
        // copy it.
        onAnimalHitAction.Raise(animal, hitInfoList, isLast);
    }
    static void onAnimalKilled(Animal& animal) { onAnimalKilledAction.Raise(animal); }
    static void onAnimalExited(Animal& animal) { onAnimalExitedAction.Raise(animal); }
    static void onEnvironmentHit(const engine::Hit& hit, const WeaponData& weaponData) {
        onEnvironmentHitAction.Raise(hit, weaponData);
    }
    // Called without an argument, it passes a default `Boxed`. That temporary dies when the call
    // returns, so handlers must not keep its address.
    static void OnLevelTimeEnd(const Boxed& object1 = {}) { OnLevelTimeEndAction.Raise(object1); }
    static void OnLevelEnd(LevelState state) { OnLevelEndAction.Raise(state); }

    /// Once per shot. `isLastShow` marks the shot that starts the kill view.
    static void OnWeaponEffect(Weapon& weapon, bool isLastShow, const Vec3& endPosition) {
        OnWeaponEffectAction.Raise(weapon, isLastShow, endPosition);
    }
    static void OnStartRocket(Weapon& weapon, const Vec3& endPosition) {
        OnStartRocketAction.Raise(weapon, endPosition);
    }
    static void OnExplosion(const Vec3& position, const std::string& name) {
        OnExplosionAction.Raise(position, name);
    }
    static void SetViewMode(bool isInfrared) { SetViewModeAction.Raise(isInfrared); }
    static void OnWeaponShootEnd() { onWeaponShootEnd.Raise(); }
};

}  // namespace kestrova
