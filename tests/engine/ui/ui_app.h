#pragma once

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/geometry.h"
#include "support/test_app.h"

namespace engine::ui {

/// A test app whose scene is one screen canvas, "Screen", with these children.
class UiApp : public test::TestApp {
public:
    explicit UiApp(const std::string& children)
        : TestApp({.files = {{"Screen.yaml", "components: [Canvas]\nchildren:" + children}}}) {
        Spawn("Screen");
        RunFrames();
    }

    Area AreaOf(std::string_view name) { return ScreenAreaOf(Find(name)); }
    Vec2 MiddleOf(std::string_view name) { return AreaOf(name).Center(); }

    void Tap(Vec2 position) { Drag(position, {position}); }
    /// One frame for the press, one for each point, and one for the lift.
    void Drag(Vec2 from, const std::vector<Vec2>& path) {
        InputFeed::PointerDown(0, from);
        RunFrames();
        for (const Vec2& point : path) {
            InputFeed::PointerMove(0, point);
            RunFrames();
        }
        InputFeed::PointerUp(0, path.back());
        RunFrames();
    }
};

/// Left, bottom, right, top.
inline auto Spans(float left, float bottom, float right, float top) {
    const auto edges = [](const Area& area) { return std::array{area.min.x, area.min.y, area.max.x, area.max.y}; };
    return testing::ResultOf(edges,
                             testing::Pointwise(testing::FloatNear(0.01f), std::array{left, bottom, right, top}));
}

}  // namespace engine::ui
