// The partner of lit_vertex.
uniform sampler2D _MainTex;
uniform float _Cutoff;

in vec2 uv;
in vec4 tint;
in vec3 haze;
#ifdef LIGHTMAP
in vec2 lightmapUv;
#endif

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
#ifdef _Cutoff_ON
    if (color.a < _Cutoff) discard;
#endif
#ifdef LIGHTMAP
    color.rgb *= texture(uLightmap, lightmapUv).rgb;
#endif
    outColor = vec4(color.rgb + haze, color.a);
}
