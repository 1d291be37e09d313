out vec2 uv;

void main() {
    uv = aUv;
    gl_Position = ToClip(WorldPosition());
}
