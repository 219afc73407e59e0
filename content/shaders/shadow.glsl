// Depth as the sun sees it.
#ifdef VERTEX
#include "mesh.glsl"

uniform mat4 sunViewProjection;

void main() {
    gl_Position = sunViewProjection * (ToWorld() * vec4(position, 1.0));
}

#else

void main() {}

#endif
