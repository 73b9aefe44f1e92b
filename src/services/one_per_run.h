#pragma once

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace Vinteral {

/// Base of the services that are scene objects: the first of a class lives for the whole run.
template <class Derived>
class OnePerRun : public engine::Component {
public:
    /// Tests false before the service has been created, and after the run's end.
    static engine::Handle<Derived> Instance() { return engine::Static<Slot>().instance; }

protected:
    /// For OnCreate. False for a duplicate, whose object is destroyed without ever starting.
    bool ClaimInstance() {
        if (Instance()) {
            GetNode().SetActive(false);
            GetNode().Destroy();
            return false;
        }
        engine::Static<Slot>().instance = static_cast<Derived*>(this);
        GetNode().KeepAcrossScenes();
        return true;
    }

private:
    struct Slot {
        engine::Handle<Derived> instance;
    };
};

}  // namespace Vinteral
