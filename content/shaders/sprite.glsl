// Particles, trails, halos, bars and lines. The output is premultiplied, so that one draw can both cover and add.
VARYING vec4 paint;
VARYING vec2 place;  // -1..1 across the sprite
flat VARYING float shape;

#ifdef VERTEX
#include "frame.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 placeAndShape;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = color;
    place = placeAndShape.xy;
    shape = placeAndShape.z;
}

#else

out vec4 pixel;

// In the order of SpriteShape.
float Coverage() {
    float radiusSquared = dot(place, place);
    float inside = max(1.0 - radiusSquared, 0.0);
    if (shape < 0.5) return 1.0;
    if (shape < 1.5) return inside * inside * inside;
    if (shape < 2.5) return min(inside * 7.0, 1.0);
    if (shape < 3.5) return min(inside * 16.0, 1.0) * smoothstep(0.5, 0.85, radiusSquared);
    if (shape < 4.5) return clamp((1.0 - sqrt(abs(place.x)) - sqrt(abs(place.y))) * 9.0, 0.0, 1.0);
    return min((1.0 - abs(place.y)) * 2.5, 1.0);
}

void main() {
    pixel = paint * Coverage();
}

#endif
