#pragma once

#include <cstdint>

namespace Engine {

/// Owns one OpenGL object, made on first use. It may outlive the context: it then reads as not made, and is made
/// anew in the next one. So anything that holds one can exist, and be destroyed, with no window.
class GlName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    ~GlName() { Release(); }

    bool IsMade() const;
    unsigned Get();
    void Release();

    /// Called by the window as its context, and every object in it, goes away.
    static void ForgetAll();

private:
    Kind kind;
    unsigned name = 0;
    uint32_t context = 0;
};

}  // namespace Engine
