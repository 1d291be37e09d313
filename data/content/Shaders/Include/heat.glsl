// The fragment stage's colour for a warmth of 0..1, within the material's part of the ramp.
uniform sampler2D _DiffTex;
uniform float _RangeMin;
uniform float _RangeMax;
uniform float _ThermalLuminance;

vec4 HeatColor(float warmth) {
    vec3 color = texture(_DiffTex, vec2(mix(_RangeMin, _RangeMax, warmth), 0.5)).rgb;
    return vec4(color * _ThermalLuminance, 1.0);
}
