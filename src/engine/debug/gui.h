#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/debug/gui_skin.h"
#include "engine/ui/area.h"

namespace engine {

class GuiSystem;

/// In GUI units, from the top left corner of the screen, y down.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The immediate-mode GUI for debug tools: a listener of `Drawing` says every frame what there is to see.
/// It lies over all widgets, and keeps from them only the touches that land on something it shows.
class Gui {
public:
    /// A button or a box as last shown.
    struct Item {
        std::string text;
        /// In screen pixels.
        ui::Area area;
    };

    /// Raised once a frame, display or not, but only while the debug console is enabled.
    static Event<Gui&>& Drawing();
    /// The screen in GUI units, which are pixels at 540 by 960 and grow with the window.
    static Vec2 Size();
    /// In drawing order.
    static std::span<const Item> ShownItems();

    /// A column that scrolls by dragging and by the wheel, and keeps its position under its name.
    /// `contents` adds its rows. A background that is not clear also stops touches.
    template <class Function>
    void ScrollArea(const char* name, const GuiRect& rect, Function contents, Color background = kClear) {
        BeginArea(name, rect, background);
        const ScopeExit end([this] { EndArea(); });
        contents();
    }

    /// The rows of a scroll area. A button is as wide as its text unless stretched, and true when it was pressed.
    bool Button(std::string_view text, const GuiStyle& style = {}, bool stretched = false);
    /// Wraps its text.
    void Box(std::string_view text, const GuiStyle& style = {});
    void Space(float height);
    /// After the last row.
    void ScrollToBottom();

    /// A button on its own, outside every scroll area.
    bool ButtonAt(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});

private:
    friend class GuiSystem;

    explicit Gui(GuiSystem& system) : system(system) {}
    void BeginArea(const char* name, const GuiRect& rect, Color background);
    void EndArea();
    bool Row(std::string_view text, const GuiStyle& style, Vec2 size, bool isButton);

    GuiSystem& system;
    int rows = 0;
};

}  // namespace engine
