VARYING vec2 place;

#ifdef VERTEX
#include "screen.glsl"

void main() {
    place = ScreenCorner();
    gl_Position = vec4(place, 0.0, 1.0);
}

#else

uniform vec4 edgeColor;
uniform vec2 ramp;  // distances from the middle at which the tint begins and is complete
out vec4 pixel;

void main() {
    pixel = vec4(edgeColor.rgb, 1.0) * (edgeColor.a * smoothstep(ramp.x, ramp.y, length(place)));
}

#endif
