// Scenery has its daylight baked in. What is left for a vertex is the air between it and the eye,
// which a landscape describes in global values. It is part of the painting, like the haze on the
// mountains, and so stays when the scene's fog is off.
uniform vec3 _ToSun;
uniform vec4 _Haze;  // The colour, and the density.
uniform vec3 _SunwardHaze;

// The air's colour on the way to a point, and in w how much of the point it hides.
vec4 Air(vec3 world) {
    vec3 sight = world - uEye;
    float range = length(sight) + 0.01;
    float sunward = smoothstep(-0.4, 0.9, dot(sight, _ToSun) / range);
    float depth = _Haze.w * range * range / (range + 70.0);
    return vec4(mix(_Haze.rgb, _SunwardHaze, sunward), depth / (1.0 + depth));
}
