/*
 * Photographs one model at a time in a small set of camera, light and floor, which stays up
 * between pictures. For each id the model is staged, run for the wanted time, measured, framed by
 * the camera and captioned, then drawn and removed. With a game view the camera looks at a fixed
 * spot from the game's angle instead, and the floor is hidden.
 */
#include "preview/studio.h"

#include "engine/core/type_name.h"
#include "engine/input/screen.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/text_layout.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kFrameSeconds = 1.0F / 60;
constexpr float kPortraitFieldOfView = 25;
constexpr float kGameFieldOfView = 58.7F;
constexpr float kGamePitch = 55;
constexpr float kCaptionRoom = 0.18F;

// Also the last resort for an id that was not found as a mesh, hence the wording of the error.
Node& Template(const std::string& id) {
    Node* found = Content::Find<Node>(id);
    if (!found) throw ContentError("There is no mesh or template \"" + id + "\"");
    return *found;
}

/// Behaviour needs the rest of the game; what is only looked at does not.
void StripBehaviour(Node& root) {
    std::vector<Component*> components;
    root.CollectComponentsInChildren<Component>(components);
    for (Component* component : components) {
        const bool shows = dynamic_cast<Renderer*>(component) || dynamic_cast<Light*>(component) ||
                           FullTypeName(typeid(*component)).starts_with("engine.ui.");
        if (!shows) component->Destroy();
    }
}

struct Measures {
    Bounds bounds;
    int triangles = 0;
};

Measures Measure(const Node& root) {
    std::vector<Renderer*> renderers;
    root.CollectComponentsInChildren<Renderer>(renderers);
    std::optional<Bounds> all;
    int triangles = 0;
    for (Renderer* renderer : renderers) {
        const auto* model = dynamic_cast<ModelRenderer*>(renderer);
        // Hidden renderers and blob shadows would widen the box without being part of the model's
        // shape.
        if (!renderer->IsActiveAndEnabled() || dynamic_cast<BlobShadow*>(renderer)) continue;

        Bounds bounds = renderer->WorldBounds();
        if (model && model->SharedMesh()) {
            // Puts the mesh's own box through the node's pose, in place of the bounds the renderer
            // reports.
            bounds = model->SharedMesh()->Model().bounds.Transformed(model->GetNode().WorldPose().Matrix());
            triangles += model->SharedMesh()->Model().TriangleCount();
        }
        // The first box starts the union, so that the origin is not drawn into it. If nothing was
        // measured, a default box is returned, and `Aim` sets a least radius for that case.
        if (!all) all = bounds;
        all->Encapsulate(bounds.Min());
        all->Encapsulate(bounds.Max());
    }
    return {all.value_or(Bounds{}), triangles};
}

}  // namespace

// The file's name becomes the prefix of its entries, so `Camera` is looked up as "studio/Camera"
// in the constructor.
std::map<std::string, std::string> Studio::Files() {
    return {{"studio.yaml", R"(
entries:
  Camera: {components: [Camera: {background: "#cfdde6", nearClip: 0.2, farClip: 2000}]}
  Sun: {rotation: [55, 40, 0], components: [Light]}
  Floor:
    components:
      - MeshRenderer: {mesh: {ground: 40, cell: 1, pattern: checks, colors: ["#b9c7cc", "#b0bfc5"]}}
)"}};
}

Studio::Studio(Application& application, Framing wanted)
    : application(application),
      framing(std::move(wanted)),
      camera(Instantiate(Template("studio/Camera"))),
      floor(Instantiate(Template("studio/Floor"))) {
    Node& sun = *Instantiate(Template(framing.light));
    // The sun goes round with the camera, so that a portrait is lit as the game would light it.
    if (!framing.gameView) sun.SetRotation(Euler(0, 180 + framing.turn, 0) * sun.Rotation());
    floor->SetActive(!framing.gameView);
    ui::Interface::Shared().drawingOverlays.Add(this, &Studio::DrawCaption);
}

// Measuring comes after the wanted time has run, as the model may have moved or grown by then. The
// caption and the camera both depend on the result, so they follow it.
Screenshot Studio::Photograph(const std::string& id) {
    Node& stage = PutOnStage(id);
    RunFor(framing.seconds);

    const auto [bounds, triangles] = Measure(stage);
    const Vec3 size = bounds.Size();
    caption = fmt::format("{}\n{} tris  {:.1f} x {:.1f} x {:.1f}", id, triangles, size.x, size.y, size.z);
    Aim(bounds);
    // One more frame draws the new caption and camera position; without it the picture would still
    // show the old ones.
    RunFor(kFrameSeconds);

    Screenshot shot = TakeScreenshot();
    // Removed before the next id is staged, or the models would stand inside each other.
    stage.Destroy();
    return shot;
}

Node& Studio::PutOnStage(const std::string& id) {
    Node& stage = *Node::Create("Stage");
    // The stage stays inactive until the template has lost its behaviour, so that this is not
    // active in the scene before it is stripped.
    stage.SetActive(false);
    if (Mesh* mesh = Content::Find<Mesh>(id)) {
        stage.AddComponent<MeshRenderer>()->SetSharedMesh(mesh);
    } else {
        // Switches on the instance itself, so that a template saved as inactive shows up once the
        // stage is active.
        Instantiate(Template(id), &stage)->SetActive(true);
        StripBehaviour(stage);
    }
    RunFor(kFrameSeconds);
    stage.SetActive(true);
    return stage;
}

void Studio::RunFor(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrameSeconds); ++frame) application.RunFrame(kFrameSeconds);
}

void Studio::Aim(const Bounds& bounds) {
    if (const auto& view = framing.gameView) {
        camera->GetComponent<Camera>()->SetFieldOfView(kGameFieldOfView);
        camera->SetRotation(Euler(kGamePitch, 0, 0));
        // Steps back from the spot on the ground against the view direction. A distance of 20 at
        // 55 degrees puts the camera about 16.4 up and 11.5 away.
        camera->SetPosition(Vec3(view->x, 0, view->y) - camera->Forward() * view->z);
        return;
    }
    // The model is treated as a ball round its box. The lower limit keeps the camera at some
    // distance from a tiny or empty model.
    const float radius = std::max(Length(bounds.extents), 0.2F);
    // On a screen taller than wide the width is the tighter side: 300 by 600 gives 0.5 and doubles
    // the distance.
    const float narrowness = std::min(1.0F, Screen::Size().x / Screen::Size().y);
    // A ball of radius r just fits a cone of half angle a at the distance r / sin(a), and 1.1 adds
    // a margin. For radius 1 on a square screen that is 1.1 / sin(12.5°), about 5.1.
    const float distance = 1.1F * radius / narrowness / std::sin(kPortraitFieldOfView / 2 * kDegreesToRadians);
    camera->GetComponent<Camera>()->SetFieldOfView(kPortraitFieldOfView);
    camera->SetRotation(Euler(framing.pitch, 180 + framing.turn, 0));
    // Lowering the camera lifts the model in the picture, which leaves room for the caption at the
    // bottom.
    camera->SetPosition(bounds.center - camera->Forward() * distance - camera->Up() * (radius * kCaptionRoom));

    // Its squares are a metre, or ten for a large model.
    floor->SetLocalScale(Vec3(radius > 10 ? 10 : 1));
    // The floor lies at height 0, or lower if the model reaches below it. The small extra drop,
    // scaled with the model, keeps a flat underside from flickering against the floor.
    floor->SetPosition({0, std::min(bounds.Min().y, 0.0F) - radius * 0.002F, 0});
}

void Studio::DrawCaption(ui::DrawList& list) {
    ui::TextLayout text;
    // The box is 12 smaller than the screen and is placed round its middle, which leaves a margin
    // of 6 on every side.
    text.Set(caption, {.size = 15, .align = ui::Align::Bottom, .bold = true, .wrap = false}, Screen::Size() - 12.0F);
    list.AddText({Pose{Vec3(Screen::Size() / 2.0F, 0)}.Matrix()}, text, {.width = 1.8F});
}

}  // namespace preview
