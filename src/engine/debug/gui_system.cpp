/*
 * Feeds Dear ImGui the pointer, lets listeners build the GUI, and turns the result into meshes for
 * the widgets' draw list. In the input stage `finger` reads the pointer against the `solid` areas
 * that the last pass left. RunPass clears and refills those areas in the layout stage, and Draw
 * reads the finished pass when the interface draws its overlays. ImGui counts in GUI units from
 * the top left, the screen in pixels from the bottom left, so positions cross over through Flipped
 * and Scale.
 */
#include "engine/debug/gui_system.h"

#include <filesystem>

#include <imgui.h>

#include "engine/input/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

void LoadFont(ImGuiIO& io) {
    // Made at twice its size, to stay sharp in a large window.
    constexpr float kHeight = 15;
    ImFontConfig config;
    config.SizePixels = 2 * kHeight;
    config.OversampleH = 1;
    io.FontGlobalScale = 0.5F;

    ImFontAtlas& fonts = *io.Fonts;
    fonts.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    fonts.TexDesiredWidth = ui::Atlas::kLargestPicture;
    fonts.TexGlyphPadding = 4;
    if (std::filesystem::exists(ui::Font::kFallbackFile)) {
        fonts.AddFontFromFileTTF(ui::Font::kFallbackFile, config.SizePixels, &config, fonts.GetGlyphRangesCyrillic());
    } else {
        fonts.AddFontDefault(&config);
    }
    fonts.Build();
}

ui::Bitmap FontBitmap() {
    ui::Bitmap bitmap;
    unsigned char* coverage = nullptr;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &bitmap.width, &bitmap.height);
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) bitmap.pixels.emplace_back(coverage[i]);
    return bitmap;
}

Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

}  // namespace

GuiSystem::GuiSystem() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from writing its window layout to a file.
    io.IniFilename = nullptr;
    LoadFont(io);
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    style.ItemSpacing = {0, 2};

    Input::PointerEvents();  // puts the input system into its stage ahead of us
    OnFrame(FrameStage::Input).Add(this, [this] { finger.Read(solid); });
    OnFrame(FrameStage::UiLayout).Add(this, &GuiSystem::RunPass);
    ui::Interface::Shared().drawingOverlays.Add(this, [this](ui::DrawList& list) { Draw(list); });
}

GuiSystem::~GuiSystem() {
    ImGui::DestroyContext();
}

float GuiSystem::Scale() {
    // The smaller ratio wins, so that at least 540 by 960 units fit: 1920 by 1080 pixels give
    // min(3.56, 1.125) = 1.125.
    return std::min(Screen::Size().x / 540, Screen::Size().y / 960);
}

ui::Area GuiSystem::ToScreen(Vec2 topLeft, Vec2 bottomRight) {
    // Turning y over swaps top and bottom, so the corners trade their y. On a 540 by 960 screen,
    // (10, 20) to (110, 60) becomes (10, 900) to (110, 940).
    return {Flipped(Vec2(topLeft.x, bottomRight.y) * Scale()), Flipped(Vec2(bottomRight.x, topLeft.y) * Scale())};
}

void GuiSystem::AddItem(std::string_view text, const ui::Area& area) {
    if (itemCount == items.size()) items.emplace_back();
    items[itemCount].text = text;
    items[itemCount++].area = area;
    AddSolid(area);
}

void GuiSystem::RunPass() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Gui::Size().x, Gui::Size().y};
    // ImGui asserts that time moves on, so a frame of zero length gets a little.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4F);
    // ImGui takes a mouse at the lowest float for an absent one.
    const Vec2 pointer = finger.Position() ? Flipped(*finger.Position()) / Scale() : Vec2(-kLargestFloat);
    io.MousePos = {pointer.x, pointer.y};
    io.MouseDown[0] = finger.IsDown();

    solid.clear();
    itemCount = 0;
    ImGui::NewFrame();
    Gui gui(*this);
    Gui::Drawing().RaiseGuarded(gui);
    drawingOnTop.RaiseGuarded(gui);
    ImGui::Render();
}

void GuiSystem::Draw(ui::DrawList& list) {
    const ImDrawData* data = ImGui::GetDrawData();
    // Null until a first pass has been rendered.
    if (!data) return;
    if (!fontTile) fontTile = ui::Atlas::Shared().Add(FontBitmap());
    for (const ImDrawList* window : std::span(data->CmdLists, data->CmdListsCount)) Draw(list, *window);
    // Whatever is drawn next must not be cut to the last window's clip.
    list.SetClip(std::nullopt);
}

void GuiSystem::Draw(ui::DrawList& list, const ImDrawList& window) {
    const float scale = Scale();
    vertices.clear();
    for (const ImDrawVert& vertex : window.VtxBuffer) {
        const glm::u8vec4 color(vertex.col >> IM_COL32_R_SHIFT, vertex.col >> IM_COL32_G_SHIFT,
                                vertex.col >> IM_COL32_B_SHIFT, vertex.col >> IM_COL32_A_SHIFT);
        // Texture rows count from the top in ImGui too, hence the second flip.
        vertices.push_back({Vec3(Flipped(Vec2(vertex.pos.x, vertex.pos.y) * scale), 0),
                            fontTile->At({vertex.uv.x, 1 - vertex.uv.y}), color});
    }
    for (const ImDrawCmd& command : window.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        list.SetClip(ToScreen({clip.x, clip.y}, {clip.z, clip.w}));
        list.AddMesh(vertices, {window.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
    }
}

}  // namespace engine
