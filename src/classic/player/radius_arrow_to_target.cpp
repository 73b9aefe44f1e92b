#include "classic/player/radius_arrow_to_target.h"

#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/navigation/navigation.h"
#include "engine/render/world_text.h"
#include "model/attack/player_targets_detector.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

constexpr int kPreparedMetres = 128;
/// How far off the walkable ground the arrow's holder and its target may stand.
constexpr float kOffGround = 3;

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
    const Vec3 target = targetTransform->Position();
    const float distance = Length(Flat(target - position));
    arrowTransform->SetActive(distance >= hideDistance);
    if (!arrowTransform->IsActive()) return;

    // It shows the way to go, which may lead round a fence and through a gate; the distance stays as the crow flies.
    const Vec3 direction =
        Normalized(Flat(Navigation::FirstTurn(position, target, kOffGround).value_or(target) - position));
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
