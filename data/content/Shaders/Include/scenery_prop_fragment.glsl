// The partner of scenery_prop_vertex.
#include "Include/scenery_night"

uniform sampler2D _MainTex;
in vec2 uv;
in vec3 tint;
in vec3 haze;

vec4 PropColor() {
    vec4 texel = texture(_MainTex, uv);
    return vec4(AtThisHour(texel.rgb * tint + haze), texel.a);
}
