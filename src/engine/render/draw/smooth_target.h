#pragma once

#include "engine/render/gl.h"

namespace engine {

/// Somewhere to draw in which edges come out smooth.
class SmoothTarget {
public:
    SmoothTarget(int width, int height) : resolved(width, height, 0), sampled(width, height, kSamples) {}

    bool HasSize(int width, int height) const { return resolved.HasSize(width, height); }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, sampled.Id()); }

    /// Binds and gives the finished picture. Samples cannot go straight to a window, whose format may differ.
    const gl::Framebuffer& Resolve() const {
        sampled.CopyTo(resolved.Id());
        return resolved;
    }

private:
    /// The most that every device offers.
    static constexpr int kSamples = 4;

    gl::Framebuffer resolved;
    gl::Framebuffer sampled;
};

}  // namespace engine
