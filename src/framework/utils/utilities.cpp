/*
 * Gives level code small independent helpers for text, random names, colours, camera fitting and
 * changes to a node or its subtree. They keep no state between calls. The setters for a single
 * axis share one path: SetCoordinate reads the position, replaces one component and hands the
 * result to SetPosition.
 */
#include "framework/utils/utilities.h"

#include <chrono>
#include <random>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/renderer.h"

namespace CorvelUtils::Utilities {

using namespace engine;

namespace {

// Reads and writes in the same space, so the other two coordinates stay as they were in that
// space.
void SetCoordinate(Node& node, int axis, float value, bool local) {
    Vec3 position = local ? node.LocalPosition() : node.Position();
    position[axis] = value;
    SetPosition(node, position, local);
}

}  // namespace

void ShowExecutionTime(const Action& act) {
    // A steady clock is not moved by changes to the system time. If the action throws, nothing is
    // logged.
    const auto start = std::chrono::steady_clock::now();
    act();
    Log::Info("Execution time: {}", std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count());
}

std::string RemoveWhitespace(std::string_view input) {
    std::string text(input);
    // The parameter is unsigned because std::isspace is undefined for negative char values.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

std::vector<std::string> SplitString(std::string_view source, std::string_view splitter) {
    std::vector<std::string> pieces;
    while (!source.empty()) {
        // A missing splitter gives npos, which the minimum turns into the rest of the text. An
        // empty splitter would match at 0 and never advance, so the whole text becomes one piece.
        const std::size_t length = splitter.empty() ? source.size() : std::min(source.size(), source.find(splitter));
        if (length > 0) pieces.emplace_back(source.substr(0, length));
        // "a,,b" split at "," leaves ",b", then "b", then nothing, and yields "a" and "b". The
        // minimum covers the last piece, which has no splitter after it.
        source.remove_prefix(std::min(source.size(), length + splitter.size()));
    }
    return pieces;
}

std::vector<Key> GetKeyCodesFromString(std::string_view str) {
    std::vector<Key> keys;
    for (const char c : str) {
        const std::optional<Key> key = KeyNamed({&c, 1});
        if (!key) throw std::invalid_argument(fmt::format("'{}' names no key", c));
        keys.push_back(*key);
    }
    return keys;
}

std::string GenerateRandomString(int size) {
    constexpr std::string_view kAlphabet = "qwertyuiopasdfghjklzxcvbnm1234567890_";
    // A generator of its own leaves the sequence of the game's shared one undisturbed.
    RandomGenerator random(std::random_device{}());
    std::string text;
    for (int i = 0; i < size; ++i) text += kAlphabet[random.Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

Color ConvertColor(int r, int g, int b) {
    // Maps 0..255 to 0..1 without clamping, so 510 becomes 2.
    const Vec3 channels = Vec3(r, g, b) / 255.0F;
    return {channels.x, channels.y, channels.z};
}

void FitTheScreenWidth(Camera& camera, int screenW, int screenH, float widthImg) {
    // The orthographic size is half the visible height in units. A picture 1000 wide on a 500 by
    // 1000 screen gives 2 * 500 / 100 = 10: 20 units high, hence 10 wide.
    camera.SetOrthographicSize(widthImg / static_cast<float>(screenW) * (static_cast<float>(screenH) * 0.5F) / 100);
}

void FitTheScreenHeight(Camera& camera, int, int, float heightImg) {
    camera.SetOrthographicSize(heightImg * 0.005F);
}

float CalculateDistanceByAspect(Vec2 screenSize, Vec2 minMaxPosY) {
    // 16/9 - 4/3 = 4/9, so a 2:1 screen gives a factor of 1.5; with bounds 10 and 20 the result is
    // 25.
    return LerpUnclamped(minMaxPosY.x, minMaxPosY.y, (screenSize.x / screenSize.y - 4.0F / 3) / (4.0F / 9));
}

void ClearContainer(const Node& container) {
    for (Node* child : container.Children()) child->Destroy();
}

void SetLayerRecursively(Node* go, int layerNumber) {
    if (!go) return;
    go->SetLayer(layerNumber);
    for (Node* child : go->Children()) SetLayerRecursively(child, layerNumber);
}

void ActivateGoRecursively(Node* go, bool activate) {
    if (!go) return;
    go->SetActive(activate);
    // Walks a copy, since switching a child on or off can run code that changes the child list.
    for (Node* child : std::vector(go->Children())) ActivateGoRecursively(child, activate);
}

void SetSortingPropsToChilders(std::string_view sortingLayer, int sortingOrder, const Node& objGO) {
    if (auto* renderer = objGO.GetComponent<Renderer>()) {
        renderer->SetSortingLayer(sortingLayer);
        renderer->SetSortingOrder(sortingOrder);
    }
    // Reached even when this node has no renderer, so renderers below a plain group node are found
    // too.
    for (const Node* child : objGO.Children()) SetSortingPropsToChilders(sortingLayer, sortingOrder, *child);
}

void SetPosition(Node& tObject, Vec3 pos, bool local) {
    local ? tObject.SetLocalPosition(pos) : tObject.SetPosition(pos);
}

void SetXPosition(Node& tObject, float value, bool local) {
    SetCoordinate(tObject, 0, value, local);
}

void SetYPosition(Node& tObject, float value, bool local) {
    SetCoordinate(tObject, 1, value, local);
}

void SetZPosition(Node& tObject, float value, bool local) {
    SetCoordinate(tObject, 2, value, local);
}

}  // namespace CorvelUtils::Utilities
