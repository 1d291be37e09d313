// What the shaders of animals share in their vertex stage.

// Draws the surface nearer than it is, without moving it on the screen: a carcass (1) shows over
// the slope that it lies on, and organs (1.5 more) through the body around them.
uniform float _Offset;

vec4 OffsetToClip(vec3 world) {
    const float metresPerUnit = 0.6;
    vec3 toEye = uEye - world;
    float range = max(length(toEye), 1e-3);
    float pull = _Offset * metresPerUnit * min(range / 4.0, 1.0);
    return ToClip(world + toEye * (pull / range));
}

// Hair and feathers are cut out by the texture's alpha; their vertices have none.
float CutBelow() {
    return 0.45 - aColor.a;
}

// 1 where the surface faces the eye, 0 at its outline.
float Facing(vec3 world, vec3 normal) {
    return abs(dot(normal, normalize(uEye - world)));
}
