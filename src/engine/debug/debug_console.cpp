#include "engine/debug/debug_console.h"

#include <algorithm>

#include "engine/core/statics.h"
#include "engine/debug/gui_system.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

constexpr Color kPanel{0.07F, 0.08F, 0.11F, 0.95F};
constexpr GuiStyle kHeading{{1, 0.82F, 0.4F, 1}, kClear};
constexpr GuiStyle kTab{kWhite, {0.75F, 0.25F, 0.2F, 0.85F}};

struct Console : Tracked {
    void Draw(Gui& gui) {
        const Vec2 size = Gui::Size();
        if (shown) DrawPanel(gui, size);
        // One button in one place, so that the finger which opened the panel can close it. Halfway down the left
        // edge it lies over no button of the game's, which keep to the corners and the top.
        if (gui.ButtonAt({4, size.y * 0.58F, 64, 40}, shown ? "Close" : "DBG", kTab)) shown = !shown;
    }

    void DrawPanel(Gui& gui, Vec2 size) {
        std::erase_if(methods, [](const OptionContainer::Method& method) { return !method.action; });
        Action chosen;
        gui.ScrollArea(
            "Console", {0, 0, size.x, size.y}, [&] { chosen = ListMethods(gui); }, kPanel);
        Guard(nullptr, chosen);
    }

    /// Gives the action of the one that was pressed.
    Action ListMethods(Gui& gui) const {
        gui.Box("DEBUG CONSOLE", {kWhite, kClear});
        Action chosen;
        for (std::size_t i = 0; i < methods.size(); ++i) {
            if (i == 0 || methods[i].category != methods[i - 1].category) {
                gui.Space(8);
                gui.Box(methods[i].category, kHeading);
            }
            if (gui.Button(methods[i].name, {}, true)) chosen = methods[i].action;
        }
        return chosen;
    }

    /// By category, then by priority.
    std::vector<OptionContainer::Method> methods;
    bool shown = false;
};

}  // namespace

bool DebugConsole::IsEnabled() {
    return App::IsDebugConsoleEnabled();
}

void DebugConsole::AddOptionContainer(OptionContainer container) {
    if (!IsEnabled()) return;
    std::vector<OptionContainer::Method>& methods = Static<Console>().methods;
    std::ranges::move(container.methods, std::back_inserter(methods));
    std::ranges::stable_sort(methods, {},
                             [](const auto& method) { return std::tie(method.category, method.sortPriority); });
}

void DebugConsole::Hide() {
    Static<Console>().shown = false;
}

void DebugConsole::Start() {
    if (IsEnabled()) Static<GuiSystem>().drawingOnTop.Add(&Static<Console>(), &Console::Draw);
}

}  // namespace engine
