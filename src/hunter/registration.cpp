/*
 * Makes the hunter's components known to the engine's registry, each under its class name, and
 * then has the effects register theirs. A new component needs its own entry here.
 */
#include "hunter/registration.h"

#include "hunter/auto_shooting.h"
#include "hunter/effects/registration.h"
#include "hunter/player.h"

namespace kestrova {

void RegisterHunterComponents() {
    engine::ComponentRegistry::Get()
        .Add<AutoShooting>("AutoShooting")
        .Add<CameraLoad>("CameraLoad")
        .Add<CameraPath>("CameraPath")
        .Add<LookNode>("LookNode")
        .Add<NearWeapon>("NearWeapon")
        .Add<PlayerCamera>("PlayerCamera")
        .Add<ShowCase>("ShowCase")
        .Add<SightReticle>("SightReticle");
    RegisterEffectComponents();
}

}  // namespace kestrova
