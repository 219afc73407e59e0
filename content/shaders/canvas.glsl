// The canvas. Colours are multiplied by their alpha. GLYPHS reads a coverage image, PICTURE a coloured one.
VARYING vec4 paint;
VARYING vec2 place;

#ifdef VERTEX

layout(location = 0) in vec2 position;  // pixels from the top left
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

void main() {
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
    paint = color;
    place = uv;
}

#else

uniform sampler2D image;
uniform float saturation;

out vec4 pixel;

void main() {
#if defined(GLYPHS)
    pixel = paint * texture(image, place).r;
#elif defined(PICTURE)
    // The bias keeps an icon crisp when its size falls between two of its smaller copies.
    vec4 texel = texture(image, place, -0.5);
    pixel = paint * vec4(mix(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.rgb, saturation), texel.a);
#else
    pixel = paint;
#endif
}

#endif
