// For scenery whose texture modulates a baked vertex colour.
#include "Include/scenery_vertex"

out vec2 uv;
out vec3 tint;
out vec3 haze;

void Place(vec3 world) {
    vec4 air = Air(world);
    uv = aUv;
    tint = aColor.rgb * (2.0 - 2.0 * air.a);
    haze = air.rgb * air.a;
    gl_Position = ToClip(world);
}
