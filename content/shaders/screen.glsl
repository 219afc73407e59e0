// The corners of one triangle that covers the screen, for a draw with no vertex data.
vec2 ScreenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}
