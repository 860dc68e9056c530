#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

/// Owners of OpenGL ES objects. They must not outlive the context.
namespace engine::gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    ~Handle() { Delete(1, &id_); }
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(id_, other.id_);
        return *this;
    }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Two linked shaders, given without their version and precision lines. Throws when they do not compile.
class Program {
public:
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_;
};

/// Feeds a shader input from the bound buffer. Bytes arrive as fractions of 255.
void setAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

} // namespace engine::gl
