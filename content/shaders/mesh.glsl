// The vertex of a model, and its way into world space.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;        // linear
layout(location = 3) in vec3 emission;     // linear
layout(location = 4) in vec3 hullNormal;   // averaged over the faces that meet here

#ifdef SKINNED
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;
uniform mat4 bones[48];  // bind space to world space

mat4 ToWorld() {
    return bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y + bones[int(joints.z)] * weights.z +
           bones[int(joints.w)] * weights.w;
}
#else
uniform mat4 model;

mat4 ToWorld() {
    return model;
}
#endif

// Rescaling by the squared axis lengths keeps normals true on a stretched model.
vec3 WorldNormal(mat4 toWorld, vec3 n) {
    mat3 m = mat3(toWorld);
    return normalize(m * (n / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
}
