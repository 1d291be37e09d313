uniform vec4 _MainTexTiling;
uniform vec4 _Color;

out vec2 uv;
out vec4 tint;

void main() {
    uv = Tile(aUv, _MainTexTiling);
    tint = _Color * aColor;
    gl_Position = ToClip(WorldPosition());
}
