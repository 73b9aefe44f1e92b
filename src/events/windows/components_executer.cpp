/*
 * Offers a window part to each handler container in turn, so a part with several handlers lands in
 * several containers.
 */
#include "events/windows/components_executer.h"

namespace Oxa::inline UI {

void ComponentsExecuter::AddComponent(IWindowComponent& windowComponent) {
    std::apply([&](auto&... container) { (container.AddIfItFits(windowComponent), ...); }, containers);
}

}  // namespace Oxa::inline UI
