/*
 * Runs one pop of a pooled label in world space. Activation notes the start position, copies the
 * camera's rotation once and shrinks the label to nothing; each fixed step then advances a
 * progress that both curves read, until the label goes back to its pool. Text is set independently
 * of that, either formatted on each call or taken from a shared table of whole numbers.
 */
#include "classic/widgets/ui_floating_text.h"

#include <unordered_map>

#include "classic/scene/game_context.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/time.h"

using namespace engine;

namespace Tarvenhold::Classic {

namespace {

/// The sum of the steps falls a hair short of 1, which would cost a step more.
constexpr float kEnd = 0.9999F;

struct NumberTexts {
    std::unordered_map<int, std::string> byNumber{512};
};

}  // namespace

void UIFloatingText::OnActivated() {
    t = 0;
    mainCam = GameContext::Instance().MainCamera();
    startPos = GetNode().Position();
    if (!mainCam) {
        Log::Warning("UIFloatingText: MainCamera is null");
        return ReturnToPool();
    }
    GetNode().SetRotation(mainCam->GetNode().Rotation());
    GetNode().SetLocalScale(Vec3(0));
}

void UIFloatingText::FixedUpdate() {
    // Also covers a camera that goes away while the label is still rising.
    if (!mainCam) return ReturnToPool();
    // Progress is a share of the duration: were a step 0.02 s and the duration 0.5 s, t would grow
    // by 0.04 and the label last 25 steps.
    t += Time::kFixedDelta / duration;
    GetNode().SetPosition(startPos + kUp * verticalCurve.Evaluate(t));
    GetNode().SetLocalScale(startScale * scaleCurve.Evaluate(t));
    if (t >= kEnd) ReturnToPool();
}

void UIFloatingText::SetText(std::string_view value) const {
    text->SetText(Formatted(value));
}

void UIFloatingText::SetText(float num, bool useStringPool) const {
    // 7.9 becomes 7, and -0.5 becomes -1.
    const int key = FloorToInt(num);
    if (!useStringPool) return SetText(std::to_string(key));

    std::string& pooled = Static<NumberTexts>().byNumber[key];
    // A new number gets an empty entry from the lookup, which marks it as still to be formatted.
    if (pooled.empty()) pooled = Formatted(std::to_string(key));
    text->SetText(pooled);
}

std::string UIFloatingText::Formatted(std::string_view value) const {
    return textFormat.empty() ? std::string(value) : Format(textFormat, value);
}

}  // namespace Tarvenhold::Classic
