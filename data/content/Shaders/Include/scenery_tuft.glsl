// Where a vertex of grass stands, and how much of it is left on the way to `_Range`.
uniform float _Range;

vec3 TuftPosition() {
    // Each tuft turns most of the way towards the eye, round the root that its second uv leads to.
    vec3 world = WorldPosition();
    vec2 arm = (aUv2 - 0.5) * 4.0;
    vec2 across = (world.zx - arm.yx - uEye.zx) * vec2(1.0, -1.0);
    across *= sign(dot(across, arm)) * sqrt(dot(arm, arm) / dot(across, across));
    world.xz += 0.7 * (across - arm);

    // The picture has four rows of tufts, so v tells how far up its blades a vertex is.
    float up = 1.0 - fract(aUv.y * 4.0);
    float swing = abs(fract(uTime * 0.3 - world.x * 0.11 + world.z * 0.07) - 0.5);
    world.x += (smoothstep(0.0, 0.5, swing) - 0.5) * up * up * up * 0.08;
    return world;
}

float TuftPresence(vec3 world) {
    float zoom = 0.466 * length(vec3(uWorldToClip[0].y, uWorldToClip[1].y, uWorldToClip[2].y));
    return 1.6 * clamp(4.0 - 4.0 * distance(world, uEye) / (zoom * _Range), 0.0, 1.0);
}
