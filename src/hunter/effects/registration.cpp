/*
 * Enters the components of the effects into the engine's registry, so that each is known there by
 * a string as well as by its C++ type. One function fetches the shared registry and adds the types
 * in turn; no entry uses the result of an earlier one. The strings are spelled like the classes,
 * but nothing ties the two together: renaming a class in C++ leaves its registered name as it was.
 */
#include "hunter/effects/registration.h"

#include "hunter/effects/blood_effect.h"
#include "hunter/effects/bullet_visuals.h"
#include "hunter/effects/character_shadow.h"
#include "hunter/effects/effect_manager.h"
#include "hunter/effects/effect_parts.h"
#include "hunter/effects/fast_blur.h"
#include "hunter/effects/practice_target.h"
#include "hunter/effects/rocket.h"
#include "hunter/effects/scene_quality.h"
#include "hunter/effects/shader_quality.h"
#include "hunter/effects/stun_grenade.h"
#include "hunter/effects/view_manager.h"

namespace kestrova {

void RegisterEffectComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
    // The entries stand in the byte order of their names, capitals before small letters, so a
    // missing or doubled one is easy to spot.
    registry.Add<AnimationStop>("AnimationStop");
    registry.Add<BloodEffect>("BloodEffect");
    registry.Add<BlurShadow>("BlurShadow");
    registry.Add<BulletsForces>("BulletsForces");
    registry.Add<ChangeLayer>("ChangeLayer");
    registry.Add<ChangeShader>("ChangeShader");
    registry.Add<ChangeSkybox>("ChangeSkybox");
    registry.Add<ChangeWeaponShader>("ChangeWeaponShader");
    registry.Add<CharacterShadow>("CharacterShadow");
    registry.Add<ClockParticle>("ClockParticle");
    // This type, like LightMapSet below, has no behaviour of its own but is entered all the same,
    // so that its name still leads to a type.
    registry.Add<CombineStatic>("CombineStatic");
    registry.Add<CullDistance>("CullDistance");
    registry.Add<DecorateClose>("DecorateClose");
    registry.Add<EffectManager>("EffectManager");
    registry.Add<EmitParticle>("EmitParticle");
    registry.Add<Explosion>("Explosion");
    registry.Add<FastBlur>("FastBlur");
    registry.Add<FlashControl>("FlashControl");
    // ViewModeFollower, the base of this type and the next, has no entry: its ShowMode is pure
    // virtual, so it cannot be created.
    registry.Add<InfrarSkyboxManager>("InfrarSkyboxManager");
    registry.Add<InfraredManager>("InfraredManager");
    registry.Add<LightCullMask>("LightCullMask");
    registry.Add<LightMapSet>("LightMapSet");
    registry.Add<MaterialAlphaFader>("MaterialAlphaFader");
    registry.Add<MotionBullet>("MotionBullet");
    registry.Add<OpenOrCloseWidget>("OpenOrCloseWidget");
    registry.Add<ParticleSpeed>("ParticleSpeed");
    registry.Add<PlayAnimSpeedControl>("PlayAnimSpeedControl");
    registry.Add<RocketControl>("RocketControl");
    registry.Add<RotationBullet>("RotationBullet");
    registry.Add<RotationFlash>("RotationFlash");
    registry.Add<SampleHarmonic>("SampleHarmonic");
    registry.Add<ShaderLodSet>("ShaderLodSet");
    registry.Add<ShotGunBullets>("ShotGunBullets");
    registry.Add<StungrenadeControl>("StungrenadeControl");
    registry.Add<StungrenadeExplosion>("StungrenadeExplosion");
    registry.Add<TreeshaderControl>("TreeshaderControl");
    registry.Add<ViewManager>("ViewManager");
}

}  // namespace kestrova
