// Open water, for a level model: its own colour from above, the fog's at a glance, and the sun's glitter between.
#include "frame.glsl"

VARYING vec3 place;

#ifdef VERTEX
#include "mesh.glsl"

void main() {
    place = (ToWorld() * vec4(position, 1.0)).xyz;
    gl_Position = viewProjection * vec4(place, 1.0);
}

#else

uniform vec4 tint;  // linear
out vec4 pixel;

// Like a sine of period 1, at a fraction of the cost.
vec3 Wave(vec3 phase) {
    vec3 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec3 ray = normalize(place - eye.xyz);
    vec3 swell = Wave(place.x * vec3(0.043, -0.11, 0.19) + place.z * vec3(0.091, 0.057, 0.023) + eye.w * vec3(0.05, 0.07, -0.04));
    vec3 ripple = Wave(place.x * vec3(0.41, -0.13, 0.33) + place.z * vec3(-0.17, 0.47, -0.53) + swell * 0.45 + eye.w * 0.2);
    float height = (ripple.x + ripple.y + ripple.z * 0.6) * min(-ray.y * 14.0, 1.0);

    float glance = 1.0 + ray.y;
    glance *= glance;
    glance *= glance;
    vec3 shown = mix(sqrt(tint.rgb), fogColor.rgb, glance * glance * 0.7 + smoothstep(0.5, 0.8, height) * 0.13);
    float towardsSun = smoothstep(0.86, 1.0, dot(normalize(ray.xz), normalize(toSun.xz)));
    shown = mix(shown, vec3(1.0, 0.9, 0.62), smoothstep(0.0, 0.3, height + towardsSun * towardsSun * 1.9 - 1.7) * towardsSun);
    pixel = vec4(mix(shown, fogColor.rgb, clamp(FogAt(place), 0.0, 1.0)), 1.0);
}

#endif
