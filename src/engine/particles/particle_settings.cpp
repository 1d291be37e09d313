/*
 * Binds the names used in data to the particle settings and their nested bursts and sheet.
 * `ParticleEmitter` inherits the main list into its own description. Values are not checked here:
 * the cloud and the quads guard against a zero duration or an empty grid where they divide.
 */
#include "engine/particles/particle_settings.h"

namespace engine {

void ParticleSettings::Burst::Describe(Description<Burst>& type) {
    // The time counts from the end of the delay, and comes round again every duration in a loop.
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSettings::Sheet::Describe(Description<Sheet>& type) {
    type.Field("columns", &Sheet::columns).Field("rows", &Sheet::rows);
    // Zero or less keeps each particle on the one picture drawn at its birth.
    type.Field("cycles", &Sheet::cycles);
}

void ParticleSettings::Describe(Description<ParticleSettings>& type) {
    using Self = ParticleSettings;
    // The delay is read as a run starts, so a later change waits for the next one.
    type.Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("loop", &Self::loop)
        .Field("prewarm", &Self::prewarm)
        .Field("rate", &Self::rate)
        .Field("ratePerUnit", &Self::ratePerUnit)
        .Field("bursts", &Self::bursts)
        .Field("maxParticles", &Self::maxParticles)
        .Field("shape", &Self::shape)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("box", &Self::box)
        .Field("life", &Self::life)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("colors", &Self::colors)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("gravity", &Self::gravity)
        .Field("wind", &Self::wind)
        .Field("drag", &Self::drag)
        .Field("space", &Self::space)
        .Field("facing", &Self::facing)
        .Field("aspect", &Self::aspect)
        .Field("stretch", &Self::stretch)
        .Field("sheet", &Self::sheet);
}

}  // namespace engine
