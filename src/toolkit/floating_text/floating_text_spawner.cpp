/*
 * Turns a kind and a number or string into a playing label. Both spawn calls look the kind up
 * among the registered templates and meet in `Spawn`, which takes an instance from the item pool
 * and starts it with `Play`. `Init` has to come before the first spawn, because `FindPrefab` gives
 * an empty handle as long as there is no manager, and the callers pass that on.
 */
#include "toolkit/floating_text/floating_text_spawner.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Oxa::inline FloatingText {

using namespace engine;

void FloatingTextSpawner::AddPrefab(int kind, Text prefab, int preCreateAmount) {
    // A repeated kind leaves before the pool is touched, so its amount is not pre-created either.
    if (!typeToPrefab.TryAdd(kind, prefab)) return;
    ItemsPool<FloatingTextComponent>::Instance().PreCreateItems(prefab, preCreateAmount);
}

void FloatingTextSpawner::Init(Component& inUse) {
    manager = &inUse;
    inUse.GetNode().KeepAcrossScenes();
    Scenes::Loaded().Add(this, &FloatingTextSpawner::OnSceneLoaded);
}

void FloatingTextSpawner::OnSceneLoaded(const std::string&) {
    // A scene without a main camera leaves the former handle alone. If that one is empty by then,
    // `Spawn` looks again.
    if (Camera* camera = Camera::Main()) mainCamera = camera;
}

FloatingTextSpawner::Text FloatingTextSpawner::FindPrefab(AnyEnum type) const {
    if (!manager) {
        Log::Warning("FlotingText: Text spawn handler(Node) missing for {} enum.", ShortTypeName(type.info->type));
        return nullptr;
    }
    const Text prefab = typeToPrefab.ValueOr(type.value);
    if (!prefab) {
        Log::Warning(
            "FlotingText: Prefab missing for {}.{} type. Please, check the inspector in the floating text manager.",
            ShortTypeName(type.info->type), type.info->NameOf(type.value));
    }
    return prefab;
}

FloatingTextSpawner::Text FloatingTextSpawner::SpawnNumber(AnyEnum type, float num, Vec3 pos, float scale,
                                                           bool useStringsPool, Handle<Node> target) {
    const Text prefab = FindPrefab(type);
    if (!prefab) return nullptr;
    // Just the numbers strictly between 0 and 1 get a decimal: 0.25 asks for one digit, 1.5 and
    // -0.5 for none.
    const int digits = num > 0 && num < 1 ? 1 : 0;
    // The view may point into the storage of `numbers`, so it goes to `Spawn` at once, before
    // another number is formatted.
    const std::string_view text = numbers.NumToString(num, digits, prefab->CurrTextFormat(), useStringsPool);
    return Spawn(prefab, text, pos, scale, target);
}

FloatingTextSpawner::Text FloatingTextSpawner::SpawnText(AnyEnum type, std::string_view text, Vec3 pos, float scale,
                                                         Handle<Node> target) {
    const Text prefab = FindPrefab(type);
    return prefab ? Spawn(prefab, text, pos, scale, target) : nullptr;
}

FloatingTextSpawner::Text FloatingTextSpawner::Spawn(Text prefab, std::string_view text, Vec3 pos, float scale,
                                                     Handle<Node> target) {
    // The scene in which the manager started was loaded before it could take note of that scene's camera.
    if (!mainCamera) mainCamera = Camera::Main();
    // `GetItem` has already activated the label when it returns, so the label's activation hook
    // runs before `Play` gives it a text.
    const Text item = ItemsPool<FloatingTextComponent>::Instance().GetItem(prefab, pos, Quat());
    item->Play(mainCamera, text, target, scale);
    return item;
}

}  // namespace Oxa::inline FloatingText
