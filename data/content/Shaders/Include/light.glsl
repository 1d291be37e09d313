// The scene's light and fog at a point. Light is linear until Tone turns it into a factor for
// display colours.

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
}

// The direction towards a light, and in w the share of it that arrives.
vec4 Incidence(int light, vec3 world) {
    vec3 towards = uLightVector[light].xyz - world * uLightVector[light].w;
    float squared = max(dot(towards, towards), 1e-6);
    float reach = max(1.0 - squared * uLightColor[light].w, 0.0);
    return vec4(towards * inversesqrt(squared), reach * reach);
}

vec3 DiffuseLight(vec3 world, vec3 normal) {
    vec3 sum = AmbientLight(normal);
    for (int light = 0; light < uLightCount; ++light) {
        vec4 incidence = Incidence(light, world);
        sum += uLightColor[light].rgb * (max(dot(normal, incidence.xyz), 0.0) * incidence.w);
    }
    return sum;
}

// A square root with a soft shoulder, so that full sun does not burn pale surfaces out.
vec3 Tone(vec3 light) {
    return sqrt(light / (1.0 + 0.08 * light));
}

// The fog's colour on the way to a point, and in w how much of the point it hides.
vec4 Fog(vec3 world) {
    vec3 sight = world - uEye;
    float range = max(length(sight), 1e-3);
    float sunward = max(dot(sight / range, uLightVector[0].xyz) * 0.5 + 0.5, 0.0);
    sunward *= sunward * (1.0 - uLightVector[0].w);
    vec3 color = mix(uFog.rgb, uFogSun.rgb, uFogSun.a * sunward * sunward);
    return vec4(color, 1.0 - exp(-uFog.a * range));
}
