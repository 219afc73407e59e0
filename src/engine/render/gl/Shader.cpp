/*
 * Turns a content file into a linked program and sets its uniforms. Use builds when the program is
 * not made, which is also the case after its context has gone, and then makes it current. Location
 * looks each uniform up once per build and keeps the answer, so Build has to empty that list.
 */
#include "engine/render/gl/Shader.h"

#include <array>
#include <sstream>

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/core/EngineError.h"

namespace Engine {
namespace {

using InfoLog = std::array<char, 2048>;

// Pastes included files in place, as often as they are named. Nesting is limited to depth 8, so a
// cycle ends in an error at depth 9 instead of exhausting the stack.
std::string ReadSource(const std::string& key, int depth = 0) {
    if (depth > 8) throw EngineError("{}: includes itself", key);
    constexpr std::string_view include = "#include \"";
    // For "shaders/lit.glsl" this is "shaders/". Without a slash, rfind gives npos, adding 1 wraps
    // to 0, and the folder is empty.
    const std::string folder = key.substr(0, key.rfind('/') + 1);
    std::istringstream lines(Assets::Bytes(key));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(include)) {
            // In `#include "fog.glsl"` the name starts at 10 and the last quote is at 18, which
            // leaves 8 characters. The directive has to start the line, with no indentation.
            source += ReadSource(folder + line.substr(include.size(), line.rfind('"') - include.size()), depth + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& key) {
    // GLSL ES wants the version directive first, so it is put ahead of the caller's defines, which
    // are already at the head of `source`.
    const std::array<const char*, 3> pieces{
        "#version 300 es\nprecision highp float;\n",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    InfoLog log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes with its program, so this also holds
    // when the throw below is reached.
    glDeleteShader(shader);
    if (!compiled) throw EngineError("{}: {}", key, log.data());
}

}  // namespace

Shader::Shader(std::string key, std::string defines) : key(std::move(key)), defines(std::move(defines)) {}

void Shader::Use() {
    if (!program.IsMade()) Build();
    glUseProgram(program.Get());
}

void Shader::Build() {
    const std::string source = defines + ReadSource(key);
    // Work is done on a local name: if a stage or the link fails, its destructor deletes the
    // half-built program and `program` stays unmade.
    GlName built(GlName::Kind::Program);
    Attach(built.Get(), GL_VERTEX_SHADER, source, key);
    Attach(built.Get(), GL_FRAGMENT_SHADER, source, key);
    glLinkProgram(built.Get());
    GLint linked = 0;
    glGetProgramiv(built.Get(), GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoLog log{};
        glGetProgramInfoLog(built.Get(), log.size(), nullptr, log.data());
        throw EngineError("{}: {}", key, log.data());
    }
    // A program that does not use the block has no index for it, which is no error.
    const GLuint block = glGetUniformBlockIndex(built.Get(), "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(built.Get(), block, frameBinding);
    program = std::move(built);
    locations.clear();
}

int Shader::Location(std::string_view name) {
    for (const auto& [known, location] : locations) {
        if (known == name) return location;
    }
    // A missing uniform is stored as -1 too, so it is not asked for again; OpenGL ignores a value
    // set at -1.
    auto& [added, location] = locations.emplace_back(name, -1);
    return location = glGetUniformLocation(program.Get(), added.c_str());
}

void Shader::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Shader::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(std::string_view name, const Vec2& value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Vec3& value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Vec4& value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, std::span<const Mat4> values) {
    // Takes the address of the first matrix, so `values` must not be empty.
    glUniformMatrix4fv(Location(name), GLsizei(values.size()), GL_FALSE, &values.front()[0].x);
}

}  // namespace Engine
