#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/screenshot.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"

namespace engine::ui {
class DrawList;
}

namespace preview {

/// How the models are looked at.
struct Framing {
    /// Degrees round the model, from straight in front of it, and down on it.
    float turn = 30;
    float pitch = 35;
    /// How long particles run before the picture is taken.
    float seconds = 0.2F;
    /// A point of the ground and a distance from it. With it the picture is the game's view, not a portrait.
    std::optional<engine::Vec3> gameView;
    /// A template with a light.
    std::string light = "studio/Sun";
};

/// Photographs one mesh or template after another, on a plain floor.
class Studio : public engine::Tracked {
public:
    /// What the studio needs in the content.
    static std::map<std::string, std::string> Files();

    Studio(engine::Application& application, Framing wanted);

    /// Throws for an id that is neither a mesh nor a template.
    engine::Screenshot Photograph(const std::string& id);

private:
    engine::Node& PutOnStage(const std::string& id);
    void RunFor(float seconds);
    void Aim(const engine::Bounds& bounds);
    void DrawCaption(engine::ui::DrawList& list);

    engine::Application& application;
    Framing framing;
    engine::Handle<engine::Node> camera;
    engine::Handle<engine::Node> floor;
    std::string caption;
};

}  // namespace preview
