/*
 * Hashes enumeration values, finds the hub that an event level stands for, and gathers the
 * components of a scene tree for a hub or a connector. The gathering goes depth first and appends
 * to one list. It stops at an object with another hub, which then collects its own part.
 */
#include "events/local/les_utils.h"

#include "events/local/les_aggregator.h"
#include "toolkit/utils/hash_code_utils.h"

using namespace engine;

namespace Oxa::inline Events {

EventHash LESUtils::GetHashCode(AnyEnum value) {
    // The enumeration's id goes in as well, so the member's number alone does not decide the hash.
    return value ? HashCodeUtils::HashTwoInts(value.info->id, value.value) : 0;
}

LESAggregator* LESUtils::GetAggregatorByEventLevel(LESAggregator* currAggregator, EventLevel eventLevel) {
    if (!currAggregator || eventLevel == EventLevel::OnlyChannel) return nullptr;
    LESAggregator* chosen = nullptr;
    if (eventLevel == EventLevel::Root) chosen = currAggregator->RootEventService();
    if (eventLevel == EventLevel::Parent) chosen = currAggregator->ParentEventService();
    // `Current` ends here too, since it leaves `chosen` null.
    return chosen ? chosen : currAggregator;
}

void LESUtils::CollectListeners(const LESAggregator* rootAggregator, const Node& root, LESComponentList& list,
                                bool addComponentsAndSubscribe) {
    // Cleared here and not in the recursion, which appends to the same list.
    list.clear();
    CollectMultObjects(rootAggregator, root, list, addComponentsAndSubscribe);
}

// Take a collecting hub with a leaf on child A, and on child B a hub with a leaf below it: the
// list gets A's leaf and B's hub, but not the leaf below B.
void LESUtils::CollectMultObjects(const LESAggregator* rootAggregator, const Node& node, LESComponentList& list,
                                  bool addComponentsAndSubscribe) {
    // A second hub on the collector's own object is passed over: the two would collect each other for ever.
    const bool isOwnObject = rootAggregator && &rootAggregator->GetNode() == &node;
    // By index throughout: adding to a nested hub calls its listeners, which may change the tree.
    bool holdsComposite = false;
    for (std::size_t i = 0; !isOwnObject && i < node.Components().size(); ++i) {
        auto* composite = dynamic_cast<LESComposite*>(node.Components()[i]);
        if (!composite || composite == rootAggregator) continue;
        // Set for a composite of another kind too: it ends the descent, though only a hub is
        // listed.
        holdsComposite = true;
        auto* nested = dynamic_cast<LESAggregator*>(composite);
        if (!nested) continue;
        list.push_back(nested);
        nested->Collect(addComponentsAndSubscribe);
        if (addComponentsAndSubscribe) nested->AddMissingComponents();
    }
    // Going on would also list the leaves that a nested hub has just collected for itself.
    if (holdsComposite) return;

    for (Component* component : node.Components()) {
        auto* leaf = dynamic_cast<LESComponent*>(component);
        // The collector, and a second hub on its object, drop out here as composites.
        if (leaf && !leaf->IsComposite()) list.push_back(leaf);
    }
    for (std::size_t i = 0; i < node.Children().size(); ++i) {
        CollectMultObjects(rootAggregator, *node.Children()[i], list, addComponentsAndSubscribe);
    }
}

}  // namespace Oxa::inline Events
