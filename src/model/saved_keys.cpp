/*
 * Builds the list of save keys with the type stored under each: a fixed set for the economy and
 * shop, then one for each distinct tutorial key found on the content's nodes.
 */
#include "model/saved_keys.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "model/economy/currencies.h"
#include "model/economy/gameplay_resources.h"
#include "model/economy/player_store.h"
#include "model/shop/stats_shop_context.h"
#include "model/tutorial/tutorial_base.h"

namespace Tarvenhold {

std::vector<SaveLoadManager::KnownKey> ModelSaveKeys() {
    using Saves = SaveLoadManager;
    std::vector<Saves::KnownKey> keys{
        Saves::Key<Currencies::Data>("Currencies"),
        Saves::Key<Currencies::Data>("PlayerStoreCurrencies"),
        Saves::Key<GameplayResources::Data>("GameplayResources"),
        Saves::Key<GameplayResources::Data>("PlayerStoreGameplayResources"),
        Saves::Key<PlayerStore::SaveData>("PlayerStore"),
        Saves::Key<StatsShopContext::Levels>("StatsShopContext"),
    };
    engine::Content::ForEachNode([&keys](const engine::Node& node) {
        for (const engine::Component* component : node.Components()) {
            const auto* tutorial = dynamic_cast<const TutorialBase*>(component);
            // Tutorials may share a key, and the same one may sit on several nodes; the search
            // keeps the first entry and skips repeats, including any that match a fixed key.
            if (tutorial && std::ranges::find(keys, tutorial->SaveKey(), &Saves::KnownKey::key) == keys.end()) {
                keys.push_back(Saves::Key<TutorSaveData>(tutorial->SaveKey()));
            }
        }
    });
    return keys;
}

}  // namespace Tarvenhold
