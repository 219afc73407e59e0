// Thinning out what stands between the camera and what it follows: a share of its pixels is left out, in an even
// pattern, so that the figure behind shows through.

// An even pattern of thresholds between 0 and 1, four pixels square.
float Dither() {
    vec2 fine = mod(floor(gl_FragCoord.xy), 2.0), coarse = mod(floor(gl_FragCoord.xy / 2.0), 2.0);
    return (mod(2.0 * fine.x + 3.0 * fine.y, 4.0) * 4.0 + mod(2.0 * coarse.x + 3.0 * coarse.y, 4.0) + 0.5) / 16.0;
}

#ifdef FADED
uniform vec4 fadeWindow;  // the figure on the screen: xy its middle and zw half its size, in pixels
uniform float fadeDepth;  // the window depth of its nearest point

// The share of pixels to leave out: most of them over the figure and in front of it, and fewer towards its edges.
float Fading() {
    if (gl_FragCoord.z >= fadeDepth) return 0.0;
    vec2 off = abs(gl_FragCoord.xy - fadeWindow.xy) / fadeWindow.zw;
    return 0.75 * (1.0 - smoothstep(0.75, 1.0, max(off.x, off.y)));
}
#endif
