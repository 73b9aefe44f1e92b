#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace CorvelFramework {

/// Base of the buttons that show and hide a group of debug tools.
class ToolsButton : public engine::Component {
public:
    void ChangeState() { Refresh(_isShowNow = !_isShowNow); }

protected:
    virtual void Refresh(bool shown) = 0;

private:
    void Start() override {
        Refresh(_isShowNow = IsShowOnStart);
        engine::Handle(GetComponent<engine::ui::Button>())->clicked.Add(this, &ToolsButton::ChangeState);
    }

    bool _isShowNow = false;
    bool IsShowOnStart = false;
    ENGINE_FIELDS(ToolsButton, IsShowOnStart)
};

/// Activates and deactivates objects.
class DbgBtn final : public ToolsButton {
private:
    void Refresh(bool shown) override {
        for (const auto& object : UIObjects) object->SetActive(shown);
    }

    std::vector<engine::Handle<engine::Node>> UIObjects;
    ENGINE_FIELDS(DbgBtn, UIObjects)
};

/// Shows and hides canvas groups, whose objects go on working.
class LvlDataBtn final : public ToolsButton {
private:
    void Refresh(bool shown) override {
        for (const auto& group : UIObjects) group->SetShown(shown);
    }

    std::vector<engine::Handle<engine::ui::CanvasGroup>> UIObjects;
    ENGINE_FIELDS(LvlDataBtn, UIObjects)
};

}  // namespace CorvelFramework
