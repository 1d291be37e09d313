// Scenery is as warm as it is bright by day, and the air swallows its warmth with distance. This
// gives the factor that turns a texel's colour into a warmth.
vec3 WarmthOfColor(vec3 world) {
    // Baked light is in the vertex colour, at half strength. Gear has none, so its shape must tell.
    vec3 light = min(2.0 * aColor.rgb, 1.25);
    if (dot(aNormal, aNormal) > 0.0 && aColor.g == 1.0) {
        light = vec3(2.2 - 1.3 * abs(dot(WorldNormal(), normalize(uEye - world))));
    }
    return vec3(0.45, 0.75, 0.15) * light * (170.0 / (170.0 + distance(world, uEye)));
}
