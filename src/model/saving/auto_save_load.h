#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "model/saving/saveble.h"

namespace Tarvenhold {

/// Base of plain saved objects. Make one with `MakeSaved`, which registers and loads it.
class AutoSaveLoadClass : public engine::Tracked, public ISaveble {
public:
    /// Registers with the save manager and loads the record. Without a manager it does nothing.
    void SetupAutoLoad();
    /// False for a class whose owner calls `SetupAutoLoad` later.
    virtual bool InitInContructor() const { return true; }
};

/// Constructs a saved object and then takes the step that a constructor cannot: `LoadData` is virtual.
template <std::derived_from<AutoSaveLoadClass> T, class... Args>
std::shared_ptr<T> MakeSaved(Args&&... args) {
    std::shared_ptr<T> object = std::make_shared<T>(std::forward<Args>(args)...);
    AutoSaveLoadClass& saved = *object;
    if (saved.InitInContructor()) saved.SetupAutoLoad();
    return object;
}

/// Base of saved components, which register and load when they are created.
class AutoSaveLoadComponent : public engine::Component, public ISaveble {
protected:
    void OnCreate() override;
};

}  // namespace Tarvenhold
