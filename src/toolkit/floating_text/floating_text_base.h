#pragma once

#include <vector>

#include "toolkit/floating_text/floating_text_spawner.h"

namespace Oxa::inline FloatingText {

/// Base of the manager of floating texts whose kinds are the values of `TEnum`. The first one to start is kept across
/// scenes and stays the one in use; later ones are idle.
template <class TEnum>
class FloatingTextBase : public engine::Component {
public:
    using Text = engine::Handle<FloatingTextComponent>;

    struct TypeToPrefab {
        TEnum type{};
        Text prefab;
        int preCreateAmount = 0;
        ENGINE_FIELDS(TypeToPrefab, type, prefab, preCreateAmount)
    };

    /// Both warn and give nothing when the kind has no template. A number shows one decimal when it lies between 0
    /// and 1, and otherwise none, whatever digits are asked for.
    static Text SpawnText(TEnum type, float num, engine::Vec3 pos, float scale = 1, int /*decimalDigits*/ = 0,
                          bool useStringsPool = true, engine::Handle<engine::Node> target = nullptr) {
        return Spawner().SpawnNumber(type, num, pos, scale, useStringsPool, target);
    }
    /// An empty text leaves the label's own wording.
    static Text SpawnText(TEnum type, std::string_view text, engine::Vec3 pos, float scale = 1,
                          engine::Handle<engine::Node> target = nullptr) {
        return Spawner().SpawnText(type, text, pos, scale, target);
    }
    static void SetNumbersFormatter(engine::Handle<INumFormatter> numFormatter) {
        Spawner().SetNumbersFormatter(numFormatter);
    }

    void Init() {
        if (Spawner().IsInited()) return;
        for (const TypeToPrefab& row : typeToPrefabsList) {
            Spawner().AddPrefab(static_cast<int>(row.type), row.prefab, row.preCreateAmount);
        }
        Spawner().Init(*this);
        OnInited();
    }

protected:
    /// Once, when this becomes the manager in use.
    virtual void OnInited() {}

private:
    struct Shared : FloatingTextSpawner {};

    static FloatingTextSpawner& Spawner() { return engine::Static<Shared>(); }

    void Start() override { Init(); }
    int ExecutionOrder() const override { return 100; }

    std::vector<TypeToPrefab> typeToPrefabsList;
    ENGINE_FIELDS(FloatingTextBase, typeToPrefabsList)
};

}  // namespace Oxa::inline FloatingText
