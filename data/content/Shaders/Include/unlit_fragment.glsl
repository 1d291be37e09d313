uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;

void main() {
    outColor = texture(_MainTex, uv) * tint;
}
