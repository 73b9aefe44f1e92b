#pragma once

#include <memory>

namespace sdk {

/// Base of the interface of an outside service. The run has one of each: its offline stand-in (see service.cpp),
/// unless another has been put in its place.
template <class Interface>
class Service {
public:
    static Interface& Instance();
    /// Call it before anything has subscribed to the service that it replaces.
    static void Replace(std::unique_ptr<Interface> service);

    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

}  // namespace sdk
