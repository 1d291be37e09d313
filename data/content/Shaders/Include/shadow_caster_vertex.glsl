// Cards of hair lie close to the body and add nothing to a shadow, so they are put out of sight.
void main() {
    gl_Position = aColor.a < 0.5 ? vec4(2.0, 2.0, 2.0, 1.0) : ToClip(WorldPosition());
}
