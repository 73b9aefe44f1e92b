#include "classic/player/radius_arrow_to_target.h"

#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/render/world_text.h"
#include "model/attack/player_targets_detector.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr int kPreparedMetres = 128;

struct DistanceTexts {
    std::unordered_map<int, std::string> byMetres{256};
};

}  // namespace

void RadiusArrowToTarget::OnCreate() {
    textRotate = Euler(90, 0, 0);
    for (int metres = 0; metres < kPreparedMetres; ++metres) TextOf(metres);
}

void RadiusArrowToTarget::FixedUpdate() {
    if (!targetTransform || !arrowTransform) return;

    const Vec3 position = GetNode().Position();
    const Vec3 way = Flat(targetTransform->Position() - position);
    const float distance = Length(way);
    arrowTransform->SetActive(distance >= hideDistance);
    if (!arrowTransform->IsActive()) return;

    const Vec3 direction = Normalized(way);
    arrowTransform->SetPositionAndRotation(position + direction * (targetsDetector->Radius() + addtionalRadius),
                                           LookRotation(direction));
    text->SetText(TextOf(ToInt(distance)));
    text->GetNode().SetRotation(textRotate);
}

const std::string& RadiusArrowToTarget::TextOf(int metres) const {
    std::string& cached = Static<DistanceTexts>().byMetres[metres];
    if (cached.empty()) cached = std::to_string(metres) + textPostfix;
    return cached;
}

}  // namespace Tarvenhold::Classic
