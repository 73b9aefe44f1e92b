#include "engine/render/render_world.h"

#include <algorithm>
#include <tuple>

#include "engine/core/prefetch.h"
#include "engine/core/statics.h"
#include "engine/render/camera.h"
#include "engine/render/draw/draw_queue.h"
#include "engine/render/light.h"
#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/render/silhouette.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Lights a scene that has no light.
const Vec3 kUsualSunAngles{55, 40, 0};

View ViewOf(const Camera& camera, const Light* light) {
    const Pose& pose = camera.GetNode().DrawnPose();
    View view{.worldToClip = camera.DrawnWorldToClip(),
              .position = pose.position,
              .right = pose.rotation * kRight,
              .up = pose.rotation * kUp,
              .forward = pose.rotation * kForward,
              .background = ToVec4(camera.Background())};
    view.frustum = Frustum(view.worldToClip);
    const Quat sun = light ? light->GetNode().DrawnPose().rotation : Euler(kUsualSunAngles);
    (light ? *light : Static<Light>()).Illuminate(view, sun * -kForward);
    return view;
}

/// What to ask for of a renderer: the base and the first bytes of its kind, which hold the mesh of a model and the
/// size of a box or a shadow.
constexpr std::size_t kRendererBytes = sizeof(Renderer) + 16;

/// At a few thousand renderers the check waits on memory: each renderer, its node and the nodes above it lie
/// scattered over the heap. So it asks for those of the renderers ahead, one link of the chain at a time, since each
/// link needs the pointer that the one before brought in.
void AskAhead(const std::vector<Renderer*>& renderers, std::size_t at) {
    const std::size_t count = renderers.size();
    if (at + 32 < count) Prefetch(renderers[at + 32], kRendererBytes);
    if (at + 16 < count) renderers[at + 16]->GetNode().Prefetch();
    // The parent 8 places ahead, its parent 4 ahead, and the one above that 2 ahead.
    for (std::size_t up = 1, ahead = 8; up <= 3; ++up, ahead /= 2) {
        if (at + ahead >= count) continue;
        const Node* node = &renderers[at + ahead]->GetNode();
        for (std::size_t step = 0; step < up && node; ++step) node = node->Parent();
        if (node) node->Prefetch();
    }
}

}  // namespace

RenderWorld::RenderWorld() {
    OnFrame(FrameStage::Visibility).Add(this, &RenderWorld::UpdateVisibility);
}

void RenderWorld::Add(Renderer& renderer) {
    renderer.listedAt = renderers.size();
    renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    renderers.back()->listedAt = renderer.listedAt;
    renderers[renderer.listedAt] = renderers.back();
    renderers.pop_back();
}

void RenderWorld::UpdateVisibility() {
    frustums.clear();
    for (const Camera* camera : cameras) frustums.push_back(camera->ViewFrustum());

    changes.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        AskAhead(renderers, i);
        Renderer* renderer = renderers[i];
        const Bounds bounds = renderer->WorldBounds();
        const bool seen = std::ranges::any_of(frustums, [&](const Frustum& view) { return view.Intersects(bounds); });
        if (seen != renderer->visible) changes.emplace_back(renderer, seen);
    }
    for (const auto& [renderer, seen] : changes) {
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(seen);
    }
}

void RenderWorld::FindSilhouetted() {
    silhouetted.clear();
    for (const Silhouette* silhouette : silhouettes) {
        below.clear();
        silhouette->GetNode().CollectComponentsInChildren<Renderer>(below);
        for (Renderer* renderer : below) {
            // Only meshes leave one, and only those that are drawn at all.
            const bool listed = renderer->listedAt < renderers.size() && renderers[renderer->listedAt] == renderer;
            if (!listed || renderer->silhouetted || renderer->IsSorted()) continue;
            renderer->silhouetted = true;
            silhouetted.push_back({renderer, Vec3(ToVec4(silhouette->GetColor()))});
        }
    }
}

void RenderWorld::Collect(const Camera& camera, DrawQueue& queue) {
    queue.Begin(ViewOf(camera, lights.empty() ? nullptr : lights.back()));
    FindSilhouetted();
    sorted.clear();
    for (const Renderer* renderer : renderers) {
        if (renderer->silhouetted) continue;
        if (!renderer->IsSorted()) {
            renderer->Draw(queue);
        } else if (const float depth = queue.GetView().DepthOf(renderer->GetNode().Position()); std::isfinite(depth)) {
            sorted.push_back({renderer, depth});
        }
    }
    std::ranges::sort(sorted, {}, [](const Sorted& each) {
        const Renderer& renderer = *each.renderer;
        return std::tuple(std::string_view(renderer.sortingLayer), renderer.sortingOrder, -each.depth,
                          -renderer.InstanceId());
    });
    for (const Sorted& each : sorted) each.renderer->Draw(queue);
    for (const auto& [renderer, color] : silhouetted) {
        renderer->silhouetted = false;
        queue.SetSilhouette(color);
        renderer->Draw(queue);
    }
    queue.SetSilhouette(std::nullopt);
    queue.Sort();
}

}  // namespace engine
