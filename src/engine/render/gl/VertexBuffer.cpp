/*
 * Uploads vertices and optional indices, then draws them through one vertex array. The first
 * upload describes the attributes and later ones only refill the same buffers, because the vertex
 * array remembers the description and the buffers it refers to.
 */
#include "engine/render/gl/VertexBuffer.h"

#include <numeric>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // Asked before array.Get below, which makes the vertex array and would turn the answer to
    // true. A second upload is taken as a sign of changing data and switches the usage hint.
    const bool again = IsUploaded();
    const GLenum usage = again ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexData.Get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    indexed = !indices.empty();
    if (indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexData.Get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    }
    if (again) return;

    // For a layout of {3, 4} the stride is 7 floats or 28 bytes, with offsets 0 and 12.
    const auto stride = GLsizei(std::reduce(layout.begin(), layout.end()) * sizeof(float));
    size_t offset = 0;
    for (GLuint location = 0; location < layout.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, layout[location], GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
        offset += layout[location] * sizeof(float);
    }
}

void VertexBuffer::DrawTriangles(size_t first, size_t count) {
    Draw(GL_TRIANGLES, first, count);
}

void VertexBuffer::DrawLines(size_t first, size_t count) {
    Draw(GL_LINES, first, count);
}

void VertexBuffer::DrawOverScreen() {
    DrawMadeInShader(3);
}

void VertexBuffer::DrawMadeInShader(size_t count) {
    // Unbinding keeps the attributes of an earlier buffer out of this draw.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(count));
}

void VertexBuffer::Draw(unsigned mode, size_t first, size_t count) {
    if (count == 0) return;
    glBindVertexArray(array.Get());
    if (indexed) {
        // With index data bound, the pointer argument is a byte offset: a `first` of 6 becomes 24.
        glDrawElements(mode, GLsizei(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof(uint32_t)));
    } else {
        glDrawArrays(mode, GLint(first), GLsizei(count));
    }
}

}  // namespace Engine
