// Night is the baked day, drained of colour and tinted: the moon stands where the sun did.
uniform vec4 _Moonlight;  // The tint, and the saturation that is left.

vec3 AtThisHour(vec3 color) {
#ifdef _Night_ON
    return mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Moonlight.a) * _Moonlight.rgb;
#else
    return color;
#endif
}
