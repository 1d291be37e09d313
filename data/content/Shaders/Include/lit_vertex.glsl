// Folds colour, light and fog into one factor and one addend for lit_fragment.
#include "Include/light"

uniform vec4 _MainTexTiling;
uniform vec4 _Color;
uniform vec3 _Emission;
uniform vec3 _Rim;

out vec2 uv;
out vec4 tint;
out vec3 haze;
#ifdef LIGHTMAP
out vec2 lightmapUv;
#endif

void main() {
    vec3 world = WorldPosition();
    uv = Tile(aUv, _MainTexTiling);
    tint = _Color * aColor;
    haze = _Emission;

#if defined(LIGHTMAP)
    lightmapUv = Tile(aUv2, uLightmapTiling);
    tint.rgb *= 2.0;
#elif defined(_Baked_ON)
    tint.rgb *= 2.0;
#else
    vec3 normal = WorldNormal();
    vec3 light = DiffuseLight(world, normal);
#ifdef _Rim_ON
    float edge = 1.0 - abs(dot(normal, normalize(uEye - world)));
    light += _Rim * (edge * edge * edge) * (uAmbientSky + uLightColor[0].rgb);
#endif
    tint.rgb *= Tone(light);
#endif

    vec4 fog = Fog(world);
    tint.rgb *= 1.0 - fog.a;
    haze = mix(haze, fog.rgb, fog.a);
    gl_Position = ToClip(world);
}
