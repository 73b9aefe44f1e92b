/*
 * Answers what can be seen and touched, from a list of the screen's widgets that is collected once
 * in the constructor. `See` decides whether a widget is visible and whether something covers it,
 * and the searches for names, controls and screen labels build on it. The joystick is found by
 * probing points instead, and labels in the world are gathered afresh through the main camera.
 */
#include "playtest/onlooker.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using namespace engine;
using namespace engine::ui;

constexpr float kFaintest = 0.01f;

// The cross product of the transformed x and y axes has the length of the area they span, which is
// zero for a widget scaled flat in either direction.
bool Shows(const ShownWidget& shown) {
    const float area = Length(Cross(Vec3(shown.paint.transform[0]), Vec3(shown.paint.transform[1])));
    return shown.paint.color.a > kFaintest && area > 0;
}

/// On one line.
std::string Reading(std::string_view text) {
    return Replace(WithoutTags(text), "\n", " ");
}

std::string LabelOf(const ShownWidget& shown) {
    const Text* text = shown.widgets.text;
    return text && text->Alpha() > kFaintest ? Reading(text->GetText()) : "";
}

bool AnswersTo(const ShownWidget& shown, std::string_view name) {
    if (shown.node->Name() == name || LabelOf(shown) == name) return true;
    // Only a control also goes by the names of the nodes above it. Otherwise every picture and
    // text below a named panel would answer to the panel's name.
    if (!shown.widgets.control) return false;
    for (const Node* above = shown.node->Parent(); above; above = above->Parent()) {
        if (above->Name() == name) return true;
    }
    return false;
}

void AddWorldLabels(const Camera& camera, std::vector<std::string>& labels) {
    std::vector<WorldText*> texts;
    for (const Node* root : Scenes::Roots()) root->CollectComponentsInChildren<WorldText>(texts);
    for (const WorldText* text : texts) {
        if (text->IsVisible() && text->GetColor().a > kFaintest) labels.push_back(Reading(text->GetText()));
    }

    WidgetList world;
    world.CollectWorld(camera.DrawnWorldToClip());
    for (const ShownWidget& shown : world.Shown()) {
        // Viewport coordinates run from 0 to 1 across the picture, so the unit square keeps the
        // widgets whose middle the camera has in view.
        const Vec3 seen = camera.WorldToViewportPoint(Vec3(shown.paint.transform * Vec4(shown.area.Center(), 0, 1)));
        if (Shows(shown) && Area{{0, 0}, {1, 1}}.Contains(seen)) labels.push_back(LabelOf(shown));
    }
}

}  // namespace

Onlooker::Onlooker() {
    screen.CollectScreen();
}

// `shown` must be an element of `screen.Shown()`, not a copy, since its address is compared with
// that of the widget hit. A widget with an owner is covered unless the hit belongs to the same
// owner. One without is covered only by a widget later in the list, thus in front, that is not
// below it in the tree.
std::optional<Onlooker::Target> Onlooker::See(const ShownWidget& shown) const {
    const Vec2 middle = BoundsOf(shown.area, shown.paint.transform).Center();
    const bool inView = Area{{}, Screen::Size()}.Contains(middle) && (!shown.clip || shown.clip->Contains(middle));
    if (!inView || !Shows(shown)) return std::nullopt;

    const ShownWidget* hit = screen.HitAt(middle);
    const bool covered =
        shown.owner ? !hit || hit->owner != shown.owner : hit && hit > &shown && !hit->node->IsUnder(*shown.node);
    return Target{shown.node, middle, covered, shown.owner && shown.owner->IsUsable()};
}

std::optional<Onlooker::Target> Onlooker::Find(std::string_view name) const {
    // Pairs compare their first part first, so an uncovered but unusable target beats a covered
    // usable one. Between equals `>=` lets the later one win, which is the one in front.
    const auto merit = [](const Target& target) { return std::pair(!target.covered, target.usable); };
    std::optional<Target> best;
    for (const ShownWidget& shown : screen.Shown()) {
        const std::optional<Target> target = AnswersTo(shown, name) ? See(shown) : std::nullopt;
        if (target && (!best || merit(*target) >= merit(*best))) best = target;
    }
    return best;
}

std::vector<Onlooker::Target> Onlooker::UsableControls() const {
    std::vector<Target> targets;
    for (const ShownWidget& shown : screen.Shown() | std::views::reverse) {
        if (!shown.widgets.control || dynamic_cast<Joystick*>(shown.owner)) continue;
        const std::optional<Target> target = See(shown);
        if (target && target->usable && !target->covered) targets.push_back(*target);
    }
    return targets;
}

std::optional<Onlooker::Stick> Onlooker::FindStick() const {
    // Tries twelve points, the middle column first in each row. On a screen of 1000 by 2000 the
    // first is (500, 600).
    for (const float y : {0.3f, 0.5f, 0.15f, 0.7f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 position = Screen::Size() * Vec2(x, y);
            const ShownWidget* hit = screen.HitAt(position);
            auto* joystick = hit ? dynamic_cast<Joystick*>(hit->owner) : nullptr;
            if (joystick && joystick->IsUsable()) return Stick{joystick, position};
        }
    }
    return std::nullopt;
}

std::vector<std::string> Onlooker::Labels() const {
    std::vector<std::string> labels;
    if (const Camera* camera = Camera::Main()) AddWorldLabels(*camera, labels);
    for (const ShownWidget& shown : screen.Shown()) {
        if (shown.widgets.text && See(shown)) labels.push_back(LabelOf(shown));
    }
    // `LabelOf` gives an empty string for a widget without text or with text too faint to read,
    // and those are dropped here in one go.
    std::erase(labels, "");
    return labels;
}

}  // namespace playtest
