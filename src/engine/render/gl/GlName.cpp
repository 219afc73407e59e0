/*
 * Ties each OpenGL name to the context it was made in by a number. Get stamps a name with the
 * current number, ForgetAll raises that number, and every older name then fails IsMade without
 * being visited. A stamp of 0 marks a name that is not made, since counting starts at 1.
 */
#include "engine/render/gl/GlName.h"

#include <utility>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Like the context itself, this belongs to the process and not to one application.
uint32_t currentContext = 1;

}  // namespace

// Clearing the stamp of the source keeps its destructor from deleting the object that has just
// changed hands.
GlName::GlName(GlName&& other) noexcept
    : kind(other.kind), name(other.name), context(std::exchange(other.context, 0)) {}

// The old object is not deleted here; it passes to `other` and goes when that is released or
// destroyed.
GlName& GlName::operator=(GlName&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

bool GlName::IsMade() const {
    return context == currentContext;
}

unsigned GlName::Get() {
    if (IsMade()) return name;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    context = currentContext;
    return name;
}

void GlName::Release() {
    // A name from a lost context must not reach glDelete, where the same number might now belong
    // to a newer object.
    if (!IsMade()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    context = 0;
}

void GlName::ForgetAll() {
    ++currentContext;
}

}  // namespace Engine
