// The depth of the figure that the camera follows, swollen by a little, for the fade of what stands in front of it.
#ifdef VERTEX
#include "frame.glsl"
#include "mesh.glsl"

uniform float swell;  // metres of width for each metre from the camera

void main() {
    mat4 toWorld = ToWorld();
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    place += WorldNormal(toWorld, hullNormal) * (swell * distance(place, eye.xyz));
    gl_Position = viewProjection * vec4(place, 1.0);
}

#else

void main() {}

#endif
