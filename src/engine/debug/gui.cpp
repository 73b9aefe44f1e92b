/*
 * Builds the debug GUI on ImGui, with one undecorated window for each scroll area or lone button.
 * Buttons and boxes alike end in Row, which lays out, draws, reports the visible part to the
 * GuiSystem and tells whether it was pressed. Layout is in GUI units, while finger positions and
 * reported areas are in screen pixels, so values are converted where the two meet. Scrolling and
 * the difference between a tap and a drag come from the system's GuiFinger.
 */
#include "engine/debug/gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/statics.h"
#include "engine/debug/gui_system.h"
#include "engine/input/screen.h"

namespace engine {
namespace {

const Vec2 kTextMargin{8, 4};
/// Tall enough for a finger.
constexpr float kButtonHeight = 40;

ImVec2 ToImGui(Vec2 v) {
    return {v.x, v.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

Vec2 FromImGui(ImVec2 v) {
    return {v.x, v.y};
}

// The floor of 17 units leaves at least 1 after both margins, since ImGui takes a wrap width of 0
// as no wrapping.
float RowWidth() {
    return std::max(ImGui::GetContentRegionAvail().x, 2 * kTextMargin.x + 1);
}

Vec2 TextSize(std::string_view text, float wrapWidth) {
    return FromImGui(ImGui::CalcTextSize(text.data(), text.data() + text.size(), false, wrapWidth));
}

ui::Area WindowArea() {
    const Vec2 corner = FromImGui(ImGui::GetWindowPos());
    return GuiSystem::ToScreen(corner, corner + FromImGui(ImGui::GetWindowSize()));
}

void BeginWindow(const char* name, const GuiRect& rect, Vec2 padding, Color background) {
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::SetNextWindowPos({rect.x, rect.y});
    // ImGui reads a size of 0 as a request to fit the contents, so each side is at least 1.
    ImGui::SetNextWindowSize({std::max(rect.width, 1.0F), std::max(rect.height, 1.0F)});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToImGui(padding));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(background));
    ImGui::Begin(name, nullptr, kFlags);
    // Begin has taken up both styles by now; popping them here keeps them from whatever is drawn
    // inside.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    // Later lies on top, whichever was touched last.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

}  // namespace

Event<Gui&>& Gui::Drawing() {
    // A type of its own gives this event its own slot in Static, apart from any other event with
    // the same signature.
    struct Listeners : Event<Gui&> {};
    return Static<Listeners>();
}

Vec2 Gui::Size() {
    return Screen::Size() / GuiSystem::Scale();
}

std::span<const Gui::Item> Gui::ShownItems() {
    // Asking for the items must not create the GuiSystem, so without one the answer is empty.
    const GuiSystem* running = StaticIfMade<GuiSystem>();
    return running ? running->Items() : std::span<const Item>();
}

void Gui::BeginArea(const char* name, const GuiRect& rect, Color background) {
    constexpr float kUnitsANotch = 60;
    BeginWindow(name, rect, Vec2(6), background);
    // Row numbers serve as ImGui IDs, and starting again at 0 gives a row the same ID in each
    // frame while the rows above it stay.
    rows = 0;
    if (background.a > 0) system.AddSolid(WindowArea());

    const GuiFinger& finger = system.Finger();
    // At scale 2, a drag of 30 pixels scrolls by 15 units; a wheel value of 1 scrolls 60 the other
    // way.
    const float scrolled = finger.Dragged() / GuiSystem::Scale() - finger.Wheel() * kUnitsANotch;
    // The test uses where the touch began, so an area keeps scrolling after the finger has left
    // it.
    if (scrolled != 0 && WindowArea().Contains(finger.Origin())) ImGui::SetScrollY(ImGui::GetScrollY() + scrolled);
}

void Gui::EndArea() {
    Space(kButtonHeight);  // lets the last row scroll clear of the console's tab
    ImGui::End();
}

bool Gui::Button(std::string_view text, const GuiStyle& style, bool stretched) {
    // A text of 50 by 14 units gives a button of 66 by 40: margins on both sides, then the least
    // height.
    const Vec2 size = TextSize(text, RowWidth() - 2 * kTextMargin.x) + 2.0F * kTextMargin;
    return Row(text, style, {stretched ? RowWidth() : size.x, std::max(size.y, kButtonHeight)}, true);
}

void Gui::Box(std::string_view text, const GuiStyle& style) {
    Row(text, style, {RowWidth(), TextSize(text, RowWidth() - 2 * kTextMargin.x).y + 2 * kTextMargin.y}, false);
}

void Gui::Space(float height) {
    ImGui::Dummy({0, height});
}

void Gui::ScrollToBottom() {
    ImGui::SetScrollY(ImGui::GetCursorPosY());  // past the end, to which it is then clamped
}

bool Gui::ButtonAt(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    char name[48];
    // The name comes from the position and not the text, so a button whose label changes remains
    // the same window to ImGui.
    ImFormatString(name, sizeof name, "at %d %d", ToInt(rect.x), ToInt(rect.y));
    BeginWindow(name, rect, Vec2(0), kClear);
    rows = 0;
    const bool pressed = Row(text, style, FromImGui(ImGui::GetWindowSize()), true);
    ImGui::End();
    return pressed;
}

/// Drawn by hand, because ImGui's own labels give "##" a meaning, and these texts come from the log.
bool Gui::Row(std::string_view text, const GuiStyle& style, Vec2 size, bool isButton) {
    ImGui::PushID(rows++);
    const bool pressed = ImGui::InvisibleButton("", ToImGui(size));
    ImGui::PopID();
    // A row scrolled out of sight has already taken its ID and its space, so the rows below it are
    // unaffected.
    if (!ImGui::IsItemVisible()) return false;

    // Letting go at the end of a drag must not press the row under the finger.
    const bool canPress = isButton && !system.Finger().IsDragging();
    const Color fill = canPress && ImGui::IsItemActive() ? Lerp(style.background, kWhite, 0.3F) : style.background;
    const Vec2 corner = FromImGui(ImGui::GetItemRectMin());
    // A label that only just fits its button stays on one line.
    const float wrapWidth = TextSize(text, 0).x <= size.x && isButton ? 0 : size.x - 2 * kTextMargin.x + 1;
    const Vec2 inset = isButton ? (size - TextSize(text, wrapWidth)) / 2.0F : kTextMargin;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(ToImGui(corner), ToImGui(corner + size), ToImGui(fill), isButton ? 6 : 2);
    // A null font and a size of 0 mean ImGui's current ones.
    list.AddText(nullptr, 0, ToImGui(corner + inset), ToImGui(style.text), text.data(), text.data() + text.size(),
                 wrapWidth);

    // Only the part inside the window is reported, so a half-scrolled row does not claim what lies
    // beyond the edge.
    system.AddItem(text, GuiSystem::ToScreen(corner, corner + size).Overlap(WindowArea()));
    return pressed && canPress;
}

}  // namespace engine
