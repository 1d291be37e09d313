// For a projector's material.
out vec3 inBeam;

void main() {
    vec3 world = WorldPosition();
    inBeam = (uWorldToProjector * vec4(world, 1.0)).xyz;
    gl_Position = ToClip(world);
}
