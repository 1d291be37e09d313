uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;

// Leans towards the sharper mip level: an atlas is nearly always drawn a little smaller than it is.
vec4 WidgetColor() {
    return texture(_MainTex, uv, -0.4) * tint;
}
