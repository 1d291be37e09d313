#include "Include/light"

uniform vec4 _MainTexTiling;
uniform vec4 _DecalTexTiling;

// At half strength, so that it can brighten as well as darken.
uniform vec4 _TintColor;

out vec2 uv;
out vec2 decalUv;
out vec4 tint;

void main() {
    vec3 world = WorldPosition();
    uv = Tile(aUv, _MainTexTiling);
    decalUv = Tile(aUv, _DecalTexTiling);
    tint = 2.0 * _TintColor * aColor;
#ifdef LIT
    vec4 key = Incidence(0, world);
    tint.rgb *= Tone(uAmbientSky + (uLightCount > 0 ? uLightColor[0].rgb * key.w * 0.35 : vec3(0.0)));
#endif

    // Fog swallows a glow, but lends its colour to smoke.
    vec4 fog = Fog(world);
#ifdef GLOWS
    tint.rgb *= 1.0 - fog.a;
#else
    tint.rgb = mix(tint.rgb, fog.rgb, fog.a);
#endif
    gl_Position = ToClip(world);
}
