/*
 * Compiles and links shader pairs, and describes vertex data to them. A program attaches both
 * shaders before it links, and any failure is thrown as an exception.
 */
#include "engine/render/gl.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void attachShader(GLuint program, GLenum kind, std::string_view body)
{
    // The version has to be the very first line of the source, so shader bodies are given without
    // it.
    const std::string source = std::string("#version 300 es\nprecision highp float;\n").append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    std::array<char, 1024> reason{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The zeroed array keeps the reason a valid string even when the log is empty; a longer log is
    // cut to fit.
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    // An attached shader is only marked for deletion here, and lives on until its program lets go
    // of it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("a shader does not compile: ") + reason.data());
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : id_(glCreateProgram())
{
    attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("two shaders do not link");
}

Program::~Program()
{
    glDeleteProgram(id_);
}

// The vertex array and the buffer must both be bound beforehand, as the call records them
// together. Only bytes are normalised, so a byte of 51 reaches the shader as 0.2, while floats
// pass unchanged.
void setAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

} // namespace engine::gl
