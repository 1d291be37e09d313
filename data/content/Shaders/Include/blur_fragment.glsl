// A bell curve along AXIS. Each outer tap falls between two pixels, so five do the work of nine.
uniform sampler2D _MainTex;
uniform vec4 _MainTexTexel;
uniform float _Parameter;
in vec2 uv;

vec4 Pair(vec2 offset) {
    return texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset);
}

void main() {
    vec2 stride = AXIS * _MainTexTexel.xy * _Parameter;
    outColor = 0.2 * texture(_MainTex, uv) + 0.28 * Pair(1.45 * stride) + 0.12 * Pair(3.4 * stride);
}
