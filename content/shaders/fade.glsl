// Thinning out what stands between the camera and what it follows: a share of its pixels is left out, in an even
// pattern, so that the figure behind shows through.

// An even pattern of thresholds between 0 and 1, four pixels square.
float Dither() {
    vec2 fine = mod(floor(gl_FragCoord.xy), 2.0), coarse = mod(floor(gl_FragCoord.xy / 2.0), 2.0);
    return (mod(2.0 * fine.x + 3.0 * fine.y, 4.0) * 4.0 + mod(2.0 * coarse.x + 3.0 * coarse.y, 4.0) + 0.5) / 16.0;
}

#ifdef FADED
// The farthest depth of the figure, a little swollen, at a quarter of the picture's size; 0 where it is not. Filtered,
// its comparison gives a soft edge a texel wide.
uniform highp sampler2DShadow subjectDepth;
uniform vec2 fadePixel;        // 1 / the picture's size in pixels
uniform vec4 fadeWindow;       // in pixels, the least and the greatest corner of a rectangle round the figure
uniform float fadeEverywhere;  // 1 to thin out everywhere, as the figure itself with the eye inside it

// The share of pixels to leave out: most of them where they would cover the figure, none behind it, and none of the
// ground that it stands on, which the edge of the fade reaches before its feet.
float Fading() {
    // Most of a big piece, such as the ground, lies outside the rectangle, where it is spared the look-up.
    if (any(lessThan(gl_FragCoord.xy, fadeWindow.xy)) || any(greaterThan(gl_FragCoord.xy, fadeWindow.zw))) return 0.0;
    float inFront = texture(subjectDepth, vec3(gl_FragCoord.xy * fadePixel, gl_FragCoord.z));
    return 0.75 * max(inFront * smoothstep(0.04, 0.12, aboveFeet), fadeEverywhere);
}
#endif
