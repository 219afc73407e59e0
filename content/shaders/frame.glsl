// What every 3D shader knows about the picture being drawn. Mirrors FrameUniforms in FrameUniforms.h.
const int maxPointLights = 24;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec4 eye;            // xyz: camera position; w: seconds, starting again every hour
    vec4 viewForward;    // xyz: camera direction
    vec4 subject;        // xyz: what the camera follows; w: radius kept clear round the line of sight to it, or 0
    vec4 toSun;          // xyz: towards the sun; w: side of a shadow texel in metres
    vec4 sunColor;       // linear, like all the light colours; a: side of a shadow texel in texture space
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 rimColor;       // a: fill light
    vec4 fogColor;       // as displayed; a: the most fog there can be
    vec4 fogRamp;        // fog = depth * x + y; z: number of point lights
    vec4 pointPlaces[maxPointLights];  // xyz: position; w: 1 / range squared
    vec4 pointColors[maxPointLights];
};

float FogAt(vec3 position) {
    return dot(position - eye.xyz, viewForward.xyz) * fogRamp.x + fogRamp.y;
}
