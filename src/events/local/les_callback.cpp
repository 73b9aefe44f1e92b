/*
 * Lets code hear one event value of a hub through a plain callable. `AddCallback` wraps the
 * callable in a receiver that is both listener and container, and adds it as a component. The
 * pointer it returns is what `RemoveCallback` needs to detach it.
 */
#include "events/local/les_callback.h"

#include "events/local/les_aggregator.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

/// A listener that is its own only container.
class InspectorEventReciever final : public Tracked,
                                     public ILESCallback,
                                     public LESContainerBase,
                                     public std::enable_shared_from_this<InspectorEventReciever> {
public:
    int ContainersCount() const override { return 1; }
    ILESContainer* GetContainer(int /*index*/) override { return this; }
    void HashCallbacks() override { HashEventCode(); }
    int InitializeOrder() const override { return 0; }
    void SetCurrentLocalEventsService(LESAggregator* /*aggregator*/) override {}
    void Initialize() override {}
    bool IsComposite() const override { return false; }
    // Works only while a `shared_ptr` owns the receiver, hence `make_shared` in `AddCallback`.
    std::shared_ptr<void> Share() override { return shared_from_this(); }

    const std::string& Name() const override {
        static const std::string name = "InspectorEventReciever";
        return name;
    }
};

}  // namespace

std::shared_ptr<ILESCallback> LESAggregatorCallbackEx::AddCallback(LESAggregator& aggregator, AnyEnum targetValue,
                                                                   Action callback) {
    const auto receiver = std::make_shared<InspectorEventReciever>();
    receiver->SetEnumValue(targetValue);
    receiver->SetCallback(std::move(callback));
    // Added last: the hub hashes the value and registers the callback as it takes the listener in,
    // so both must be set by then.
    aggregator.AddComponent(receiver.get());
    return receiver;
}

void LESAggregatorCallbackEx::AddCallback(LESAggregator& aggregator, const std::shared_ptr<ILESCallback>& component) {
    aggregator.AddComponent(component.get());
}

// The hub looks the callback up by the receiver's event hash, so its value must not change while
// it is attached.
void LESAggregatorCallbackEx::RemoveCallback(LESAggregator& aggregator, const std::shared_ptr<ILESCallback>& listener) {
    aggregator.RemoveComponent(listener.get());
}

}  // namespace Oxa::inline Events
