#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL ES objects. Make them only while drawing, when a context is current: a game with no display never
/// has one. They may outlive the context, since deleting without one does nothing.
namespace engine::gl {

/// The name of one GL object, deleted with its owner.
class Name {
public:
    using Deleter = void (*)(GLuint);

    Name(GLuint id, Deleter deleter) : id(id), deleter(deleter) {}
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)), deleter(other.deleter) {}
    Name& operator=(Name&& other) noexcept;
    ~Name();

    GLuint Id() const { return id; }

private:
    GLuint id;
    Deleter deleter;
};

/// A linked pair of shaders.
class Program {
public:
    /// The sources start without a version line; `defines` goes before both. Throws the compiler's log on failure.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const { glUseProgram(name.Id()); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name.Id(), uniform); }

private:
    Name name;
};

/// Vertices or indices on the graphics device.
class Buffer {
public:
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER);

    void Bind() const { glBindBuffer(target, name.Id()); }
    /// For uniform blocks, which read slot 0 unless told otherwise.
    void BindToSlot(GLuint slot) const { glBindBufferBase(target, slot, name.Id()); }

    /// Binds the buffer and replaces its content.
    template <class Range>
    void Upload(const Range& items, GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(items)), usage);
    }

private:
    void UploadBytes(std::span<const std::byte> bytes, GLenum usage);

    Name name;
    GLenum target;
};

/// Which buffers feed which shader inputs.
class VertexArray {
public:
    VertexArray();

    void Bind() const { glBindVertexArray(name.Id()); }

private:
    Name name;
};

/// How a shader input is stored. The shader reads floats in every case.
enum class Storage { Float, UnitByte, Byte };

/// Feeds a shader input of the bound vertex array from the bound buffer.
void VertexInput(GLuint location, int components, Storage storage, std::size_t stride, std::size_t offset);
/// The same for an input that advances once an instance.
void InstanceInput(GLuint location, int components, Storage storage, std::size_t stride, std::size_t offset);

/// A smoothly filtered picture, clamped at its edges. The first row of pixels is at v = 0.
class Texture {
public:
    enum class Format { Rgba, Red };

    /// `pixels` is tightly packed, or null for a picture that is filled later.
    Texture(int width, int height, Format format, const void* pixels = nullptr);

    void Bind(int unit = 0) const;
    void Update(int x, int y, int width, int height, const void* pixels);

private:
    Name name;
    Format format;
};

/// Colour and depth to draw into, in place of a window's.
class Framebuffer {
public:
    /// `samples` above zero smooths edges; such a picture must be copied before it can be read.
    Framebuffer(int width, int height, int samples);

    GLuint Id() const { return name.Id(); }
    bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
    /// Leaves the destination bound; 0 is the window.
    void CopyTo(GLuint destination) const;

private:
    int width;
    int height;
    Name color;
    Name depth;
    Name name;
};

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// What has been drawn since the frame began.
struct DrawStats {
    int calls = 0;
    int triangles = 0;
};

}  // namespace engine::gl
