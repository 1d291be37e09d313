#pragma once

#include "engine/ui/sprite.h"
#include "framework/ui/widgets/ui_particle_system.h"

namespace kestrova {

/// One sprite of a `UIParticleSystem`, which is its parent and so outlives it.
class UIParticle : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    Ref<UIParticleSystem> ParticleSystem;

protected:
    /// Draws its values; and moves them on by one frame. A kind calls the base's first.
    virtual void Setup();
    virtual void Activate(float seconds);

    float Random(float value, float variance) const {
        return ParticleSystem->Random(value, variance);
    }

    /// The change a second that leads from one value to the other by the end of its life.
    template <class T>
    T Rate(const T& start, const T& finish) const {
        return (finish - start) * (TimeToLive > 0 ? 1 / TimeToLive : 0);
    }

    /// From where it was born.
    Vec2 Pos;
    float Rotation = 0;

private:
    kestrova::Color RandomColor(const kestrova::Color& value,
                                const kestrova::Color& variance) const;

    Ref<engine::ui::Sprite> Sprite;
    Vec3 StartPos;
    kestrova::Color Color, DeltaColor;
    float Size = 0, DeltaSize = 0;
    float DeltaRotation = 0;
    float TimeToLive = 0;
};

class UIGravityParticle final : public UIParticle {
    void Setup() override;
    void Activate(float seconds) override;

    Vec2 Dir;
    float RadialAccel = 0;
    float TangentialAccel = 0;
};

class UIRadiusParticle final : public UIParticle {
    void Setup() override;
    void Activate(float seconds) override;

    float Angle = 0, DegreesPerSecond = 0;
    float Radius = 0, DeltaRadius = 0;
};

}  // namespace kestrova
