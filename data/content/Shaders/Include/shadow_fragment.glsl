// Darkens the ground by the shadow picture, leaving a little more of the sky's blue.
uniform sampler2D _ShadowTex;
uniform sampler2D _FalloffTex;
in vec3 inBeam;

void main() {
    float depth = inBeam == clamp(inBeam, 0.0, 1.0) ? 1.0 - texture(_ShadowTex, inBeam.xy).r : 0.0;
#ifdef FALLS_OFF
    depth *= texture(_FalloffTex, vec2(inBeam.z, 0.5)).a;
#endif
    outColor = vec4(1.0 - depth * vec3(1.08, 0.98, 0.78), 1.0);
}
