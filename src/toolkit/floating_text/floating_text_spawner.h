/*
 * Holds what the spawning of labels needs between calls: the templates by kind, the manager, the
 * camera last found and the number texts. `AddPrefab` and `Init` fill it, and the spawn calls then
 * draw on it.
 */
#pragma once

#include "toolkit/floating_text/floating_text_component.h"
#include "toolkit/floating_text/number_texts.h"

namespace Oxa::inline FloatingText {

/// All that the managers of one enumeration of text kinds share; `FloatingTextBase` is its face.
class FloatingTextSpawner : public engine::Tracked {
public:
    using Text = engine::Handle<FloatingTextComponent>;

    // Tests the identity of the handle, while `FindPrefab` tests the handle itself.
    bool IsInited() const { return manager.GetIdentity().IsSet(); }
    /// The first template of a kind wins.
    void AddPrefab(int kind, Text prefab, int preCreateAmount);
    void Init(engine::Component& inUse);
    void SetNumbersFormatter(engine::Handle<INumFormatter> formatter) { numbers.SetFormatter(formatter); }

    Text SpawnNumber(engine::AnyEnum type, float num, engine::Vec3 pos, float scale, bool useStringsPool,
                     engine::Handle<engine::Node> target);
    Text SpawnText(engine::AnyEnum type, std::string_view text, engine::Vec3 pos, float scale,
                   engine::Handle<engine::Node> target);

private:
    void OnSceneLoaded(const std::string& scene);
    Text FindPrefab(engine::AnyEnum type) const;
    Text Spawn(Text prefab, std::string_view text, engine::Vec3 pos, float scale, engine::Handle<engine::Node> target);

    engine::Handle<engine::Component> manager;
    // Renewed when a scene has loaded and, if empty, at the next spawn.
    engine::Handle<engine::Camera> mainCamera;
    // Keyed by the enumerator's integer value, the same number that `FindPrefab` reads from
    // `type.value`.
    engine::OrderedMap<int, Text> typeToPrefab;
    NumberTexts numbers;
};

}  // namespace Oxa::inline FloatingText
