// A gradient with a sun, flat clouds and stars, drawn behind everything. Colours are as displayed.
#include "frame.glsl"

VARYING vec3 ray;

#ifdef VERTEX
#include "screen.glsl"

uniform mat4 screenToRay;

void main() {
    vec2 corner = ScreenCorner();
    ray = (screenToRay * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

uniform vec4 zenith;
uniform vec4 middle;
uniform vec4 horizon;
uniform vec4 disc;    // a: 1 - cosine of the sun's radius
uniform vec4 glow;
uniform vec4 cloud;
uniform vec3 weather; // x: cloud cover; y: how far the clouds have drifted; z: stars
uniform sampler2D noise;
out vec4 pixel;

void main() {
    vec3 d = normalize(ray);
    vec3 shown = mix(fogColor.rgb, horizon.rgb, clamp(d.y * 20.0, 0.0, 1.0));
    shown = mix(shown, middle.rgb, smoothstep(0.0, 0.22, d.y));
    shown = mix(shown, zenith.rgb, smoothstep(0.12, 0.7, d.y));

    float above = clamp(d.y * 25.0, 0.0, 1.0);
    float offSun = 1.0 - dot(d, toSun.xyz);
    shown = mix(shown, glow.rgb, glow.a * above / (1.0 + offSun * 28.0));

    // Most skies have no stars, and a software renderer then skips their sums for the whole screen.
    if (weather.z > 0.0) {
        vec3 cells = d * 70.0;
        vec3 chance = fract(floor(cells) * vec3(0.1031, 0.1130, 0.0973));
        chance += dot(chance, chance.yzx + 33.33);
        float pick = fract((chance.x + chance.y) * chance.z);
        vec3 offStar = fract(cells) - 0.5;
        shown += weather.z * above * max(pick * 8.0 - 7.0, 0.0) * max(1.4 - dot(offStar, offStar) * 45.0, 0.0);
    }
    shown = mix(shown, disc.rgb, clamp((disc.a - offSun) / disc.a * 14.0, 0.0, 1.0) * above);

    float vapour = textureLod(noise, d.xz * (0.3 / (abs(d.y) + 0.22)) + vec2(weather.y, 0.0), 0.0).r + weather.x - 1.0;
    vec3 cloudShown = mix(cloud.rgb, mix(cloud.rgb, middle.rgb, 0.22), smoothstep(0.02, 0.25, vapour));
    shown = mix(shown, cloudShown, smoothstep(0.0, 0.04, vapour) * cloud.a * smoothstep(0.02, 0.14, d.y));
    pixel = vec4(shown, 1.0);
}

#endif
