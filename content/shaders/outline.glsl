// A model swollen by a few pixels and set back, so that it shows only round the silhouette.
#ifdef FADED
VARYING float aboveFeet;  // metres above the lowest point of what the camera follows
#endif

#ifdef VERTEX
#include "frame.glsl"
#include "mesh.glsl"

uniform float swell;  // metres of width for each metre from the camera
#ifdef FADED
uniform float subjectFeet;  // the height of the lowest point of what the camera follows
#endif

const float setBack = 0.3;

void main() {
    mat4 toWorld = ToWorld();
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    vec3 fromEye = place - eye.xyz;
    place += WorldNormal(toWorld, hullNormal) * (swell * length(fromEye)) + normalize(fromEye) * setBack;
    gl_Position = viewProjection * vec4(place, 1.0);
#ifdef FADED
    aboveFeet = place.y - subjectFeet;
#endif
}

#else

#include "fade.glsl"

uniform vec4 lineColor;
out vec4 pixel;

void main() {
#ifdef FADED
    if (Dither() < Fading()) discard;
#endif
    pixel = lineColor;
}

#endif
