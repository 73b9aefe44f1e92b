/*
 * Wraps OpenGL ES objects in owners that create them on construction and delete them through Name.
 * Most functions work by binding their object and then acting on the binding, so they leave it
 * bound and change GL's global state. Programs are compiled and linked in one go, and a failure in
 * either surfaces as an exception.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

/// Throws with the driver's own log when a compile or a link has failed.
void CheckBuilt(GLuint id, GLenum status, void (*getStatus)(GLuint, GLenum, GLint*),
                void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), std::string_view failure) {
    // The log is cut to fit 2048 characters, and the zeroed array reads as an empty string if the
    // driver writes nothing.
    GLint built = GL_FALSE;
    getStatus(id, status, &built);
    if (built) return;
    std::array<char, 2048> log{};
    getLog(id, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("{}: {}", failure, log.data()));
}

// The version directive must open the source, so the defines can only follow it. The joined text
// lives in a local string because GL gets a pointer to it, with no length, and reads up to the
// terminating zero.
Name Compile(GLenum kind, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    Name shader(glCreateShader(kind), glDeleteShader);
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());
    CheckBuilt(shader.Id(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "A shader does not compile");
    return shader;
}

// Records the input in the bound vertex array, with `offset` counted in bytes from the start of
// the bound buffer. UnitByte is normalized, so a stored 255 reads as 1.0, while Byte keeps its
// value and a 3 reads as 3.0. A divisor of 0 advances the input per vertex, 1 per instance.
void Input(GLuint location, int components, Storage storage, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, storage == Storage::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          storage == Storage::UnitByte, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

Name Renderbuffer(GLenum format, int width, int height, int samples) {
    Name buffer(Generate(glGenRenderbuffers), [](GLuint id) { glDeleteRenderbuffers(1, &id); });
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return buffer;
}

GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

}  // namespace

// Swapping hands the old object to `other`, whose destructor deletes it, and makes moving onto
// oneself harmless.
Name& Name::operator=(Name&& other) noexcept {
    std::swap(id, other.id);
    std::swap(deleter, other.deleter);
    return *this;
}

Name::~Name() {
    // A moved-from owner holds 0 and has nothing to delete.
    if (id != 0) deleter(id);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name(glCreateProgram(), glDeleteProgram) {
    // The temporary owner deletes the shader at the end of the statement, but GL keeps an attached
    // shader alive until its program lets go of it.
    glAttachShader(name.Id(), Compile(GL_VERTEX_SHADER, defines, vertexSource).Id());
    glAttachShader(name.Id(), Compile(GL_FRAGMENT_SHADER, defines, fragmentSource).Id());
    glLinkProgram(name.Id());
    CheckBuilt(name.Id(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "Shaders do not link");
}

Buffer::Buffer(GLenum target)
    : name(Generate(glGenBuffers), [](GLuint id) { glDeleteBuffers(1, &id); }), target(target) {}

// An index buffer's binding belongs to the bound vertex array, so uploading indices also changes
// which ones that array uses.
void Buffer::UploadBytes(std::span<const std::byte> bytes, GLenum usage) {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

VertexArray::VertexArray() : name(Generate(glGenVertexArrays), [](GLuint id) { glDeleteVertexArrays(1, &id); }) {}

void VertexInput(GLuint location, int components, Storage storage, std::size_t stride, std::size_t offset) {
    Input(location, components, storage, stride, offset, 0);
}

void InstanceInput(GLuint location, int components, Storage storage, std::size_t stride, std::size_t offset) {
    Input(location, components, storage, stride, offset, 1);
}

Texture::Texture(int width, int height, Format format, const void* pixels)
    : name(Generate(glGenTextures), [](GLuint id) { glDeleteTextures(1, &id); }), format(format) {
    Bind();
    // GL assumes by default that rows start at multiples of 4 bytes, which would skew a tightly
    // packed Red picture 3 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0, Channels(format),
                 GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; with only level 0 present, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Id());
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    // Takes over texture unit 0, replacing whatever was bound there.
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Channels(format), GL_UNSIGNED_BYTE, pixels);
}

// Zero samples give plain storage. Both attachments get the same size and sample count, as a
// complete framebuffer requires.
Framebuffer::Framebuffer(int width, int height, int samples)
    : width(width),
      height(height),
      color(Renderbuffer(GL_RGBA8, width, height, samples)),
      depth(Renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples)),
      name(Generate(glGenFramebuffers), [](GLuint id) { glDeleteFramebuffers(1, &id); }) {
    glBindFramebuffer(GL_FRAMEBUFFER, name.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
}

// Copies colour only, not depth. Source and destination rectangles are identical, which GL ES
// demands when the source is multisampled; the copy then averages its samples.
void Framebuffer::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Points reading as well as drawing at the destination, so that a following read gets the
    // finished picture.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace engine::gl
