#pragma once

#include <string>

#include "engine/core/handle.h"

namespace engine {

/// A number that no object of this run has had; always below -1.
int NewInstanceId();

/// Base of what the engine owns: nodes, components and assets.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Positive, and the same in every run, for an asset and for a template's root and its components.
    /// Negative for everything else.
    int InstanceId() const { return instanceId; }
    virtual const std::string& Name() const = 0;
    /// Where the object is, for log lines.
    virtual std::string Describe() const { return Name(); }

private:
    friend class ContentLoader;
    int instanceId = NewInstanceId();
};

}  // namespace engine
