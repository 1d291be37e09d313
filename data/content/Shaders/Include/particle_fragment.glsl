uniform sampler2D _MainTex;
uniform sampler2D _DecalTex;

in vec2 uv;
in vec2 decalUv;
in vec4 tint;

void main() {
#ifdef _Disc_ON
    vec2 offset = 2.0 * uv - 1.0;
    float depth = max(1.0 - dot(offset, offset), 0.0);
    vec4 color = vec4(tint.rgb, tint.a * depth * depth);
#else
    vec4 color = texture(_MainTex, uv) * tint;
#endif
#ifdef _Decal_ON
    color *= texture(_DecalTex, decalUv);
#endif
    outColor = color;
}
