// Models. All lighting is worked out per vertex, once in the sun and once in the shade, so that a fragment only
// has to choose between the two: that is what lets a software rasteriser keep up.
#include "frame.glsl"

VARYING vec4 shadeAndFog;
VARYING vec3 sunlit;
#if SHADOW_TAPS > 0
VARYING vec3 shadowPlace;
#endif
#ifdef SHEER
VARYING vec3 fromSubject;
#endif
#ifdef FADED
VARYING float aboveFeet;  // metres above the lowest point of what the camera follows
#endif

uniform vec4 tint;  // linear

#ifdef VERTEX
#include "mesh.glsl"

uniform vec4 flash;      // as displayed; a: how far it replaces the lit colour
uniform float rimShare;  // of the rim and fill light
#ifdef FADED
uniform float subjectFeet;  // the height of the lowest point of what the camera follows
#endif

// Bright light rolls off towards white instead of clipping channel by channel.
vec3 Displayed(vec3 light) {
    vec3 over = max(light - 0.7, 0.0);
    vec3 rolled = min(light, 0.7) + over / (1.0 + over / 0.36) + emission * tint.rgb;
    return mix(pow(rolled, vec3(1.0 / 2.2)), flash.rgb, flash.a);
}

void main() {
    mat4 toWorld = ToWorld();
    vec3 place = (toWorld * vec4(position, 1.0)).xyz;
    vec3 n = WorldNormal(toWorld, normal);
    gl_Position = viewProjection * vec4(place, 1.0);

    vec3 light = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    for (int i = 0; i < int(fogRamp.z); ++i) {
        vec3 toLight = pointPlaces[i].xyz - place;
        float distanceSquared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - distanceSquared * pointPlaces[i].w, 0.0);
        float facing = max(dot(n, toLight) * inversesqrt(distanceSquared) * 0.8 + 0.2, 0.0);
        light += pointColors[i].rgb * (reach * reach * facing);
    }

    vec3 albedo = color.rgb * tint.rgb;
    float edge = 1.0 - abs(dot(n, normalize(eye.xyz - place)));
    light += rimColor.a * rimShare * (1.0 - edge);
    vec3 rim = rimColor.rgb * (albedo * 0.7 + 0.3) * (edge * edge * edge * rimShare * (0.7 + 0.3 * n.y));
    vec3 shade = albedo * light + rim;
    float toward = dot(n, toSun.xyz);
    vec3 sun = albedo * sunColor.rgb * (smoothstep(0.03, 0.2, toward) * (0.35 + 0.65 * toward));

    // What glows shows through the fog.
    float glow = min(max(emission.r, max(emission.g, emission.b)), 1.0);
    shadeAndFog = vec4(Displayed(shade), FogAt(place) * (1.0 - 0.7 * glow));
    sunlit = Displayed(shade + sun);
#if SHADOW_TAPS > 0
    // Looking the shadow up a little off the surface keeps the surface from shadowing itself.
    shadowPlace = (worldToShadow * vec4(place + n * (toSun.w * 0.3), 1.0)).xyz;
#endif
#ifdef SHEER
    fromSubject = place - subject.xyz;
#endif
#ifdef FADED
    aboveFeet = place.y - subjectFeet;
#endif
}

#else

out vec4 pixel;

#if SHADOW_TAPS > 0
uniform highp sampler2DShadow shadowMap;

float Sunshine() {
#if SHADOW_TAPS == 1
    float sunshine = texture(shadowMap, shadowPlace);
#else
    vec3 aside = vec3(0.5, 0.5, 0.0) * sunColor.a;
    float sunshine = (texture(shadowMap, shadowPlace + aside) + texture(shadowMap, shadowPlace - aside)) * 0.5;
#endif
    vec2 fromMiddle = abs(shadowPlace.xy - 0.5);
    return max(sunshine, clamp(max(fromMiddle.x, fromMiddle.y) * 20.0 - 9.0, 0.0, 1.0));
}
#else
float Sunshine() {
    return 1.0;
}
#endif

#ifdef SHEER
// The share of pixels to leave out: most of them in front of the subject, and all right before the eye.
float Thinning() {
    if (subject.w == 0.0) return 0.0;
    vec3 toEye = normalize(eye.xyz - subject.xyz);
    float aside = length(cross(fromSubject, toEye));
    // Along the ground for a rail at the subject's heels, along the line of sight for an awning over its head.
    float before = max(dot(fromSubject.xz, normalize(toEye.xz)), dot(fromSubject, toEye) - 0.3);
    float nearEye = 1.0 - smoothstep(1.2, 2.2, distance(fromSubject + subject.xyz, eye.xyz));
    float inTheWay = smoothstep(-0.2, 0.3, before) * (1.0 - smoothstep(0.7, 1.0, aside / subject.w));
    return max(0.75 * inTheWay, nearEye);
}

#endif

#include "fade.glsl"

void main() {
#ifdef SHEER
    if (Dither() < Thinning()) discard;
#endif
#ifdef FADED
    if (Dither() < Fading()) discard;
#endif
    vec3 shown = mix(shadeAndFog.rgb, sunlit, Sunshine());
    pixel = vec4(mix(shown, fogColor.rgb, clamp(shadeAndFog.a, 0.0, fogColor.a)), tint.a);
}

#endif
