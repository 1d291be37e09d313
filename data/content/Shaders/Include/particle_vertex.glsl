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

    // Fog swallows a glow, but lends its colour to smoke.
    vec4 fog = Fog(world);
#ifdef GLOWS
    tint.rgb *= 1.0 - fog.a;
#else
    tint.rgb = mix(tint.rgb, fog.rgb, fog.a);
#endif
    gl_Position = ToClip(world);
}
