// A tint towards the edges of the screen. It is drawn as a ring of wedges round the middle, where it is nil, so that a
// software renderer blends only the pixels that it can change.
VARYING vec2 place;  // -1..1 across the screen

#ifdef VERTEX

uniform vec2 ramp;  // distances from the middle at which the tint begins and is complete

// Each wedge is two triangles between two rays: from within the circle of radius ramp.x, where the tint is nil, to
// beyond the edge of the screen. The screen's corners lie on rays, so the wedges cover all of it that they need to.
const int wedges = 16;

void main() {
    const int corners[6] = int[6](0, 2, 3, 0, 3, 1);
    int wedge = gl_VertexID / 6;
    int corner = corners[gl_VertexID % 6];
    float angle = float(wedge + corner / 2) * (6.28318531 / float(wedges));
    vec2 direction = vec2(cos(angle), sin(angle));
    float toEdge = 1.0 / max(abs(direction.x), abs(direction.y));
    // The inner ends lie within the circle, so all that the ring leaves out is nil; the outer ones lie past the edge.
    place = direction * (corner % 2 == 0 ? min(ramp.x, toEdge) : 2.0 * toEdge);
    gl_Position = vec4(place, 0.0, 1.0);
}

#else

uniform vec4 edgeColor;
uniform vec2 ramp;
out vec4 pixel;

void main() {
    pixel = vec4(edgeColor.rgb, 1.0) * (edgeColor.a * smoothstep(ramp.x, ramp.y, length(place)));
}

#endif
