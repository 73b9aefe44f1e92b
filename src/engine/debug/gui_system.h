#pragma once

#include "engine/debug/gui.h"
#include "engine/debug/gui_finger.h"
#include "engine/ui/draw/draw_list.h"

struct ImDrawList;

namespace engine {

/// Runs Dear ImGui once a frame for the listeners of `Gui`, and draws the result with the widgets' batcher.
/// It exists only while the debug console is enabled.
class GuiSystem final : public Tracked {
public:
    GuiSystem();
    ~GuiSystem() override;

    /// Pixels in a GUI unit.
    static float Scale();
    static ui::Area ToScreen(Vec2 topLeft, Vec2 bottomRight);

    const GuiFinger& Finger() const { return finger; }
    /// Keeps touches in this area from the widgets until the next pass.
    void AddSolid(const ui::Area& area) { solid.push_back(area); }
    void AddItem(std::string_view text, const ui::Area& area);
    std::span<const Gui::Item> Items() const { return {items.data(), itemCount}; }

    /// Raised after `Gui::Drawing`.
    Event<Gui&> drawingOnTop;

private:
    void RunPass();
    void Draw(ui::DrawList& list);
    void Draw(ui::DrawList& list, const ImDrawList& window);

    GuiFinger finger;
    std::vector<ui::Area> solid;
    /// Only grows, so that the texts keep their memory.
    std::vector<Gui::Item> items;
    std::size_t itemCount = 0;
    std::optional<ui::Tile> fontTile;
    std::vector<ui::DrawList::Vertex> vertices;
};

}  // namespace engine
