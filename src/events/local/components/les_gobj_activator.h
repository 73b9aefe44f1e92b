#pragma once

#include "events/local/les_listener_base.h"

namespace Oxa::inline Events {

struct ModelObjEventContainer final : LESContainerBase {
    enum class Actions {
        Default,    ///< Switches the first list on, then the second off.
        WhiteList,  ///< Of all the activator's objects, only `activateObjsList` is on.
        BlackList,  ///< Of all the activator's objects, only `deactivateObjsList` is off.
    };
    ENGINE_NESTED_ENUM(Actions, Default, WhiteList, BlackList)

    Actions behavior = Actions::Default;
    std::vector<engine::Handle<engine::Node>> activateObjsList;
    std::vector<engine::Handle<engine::Node>> deactivateObjsList;
    ENGINE_FIELDS(ModelObjEventContainer, behavior, activateObjsList, deactivateObjsList)
};

/// Switches objects on and off on an event.
class LES_GObjActivator final : public LESListenerBase<ModelObjEventContainer> {
private:
    using Objects = std::vector<engine::Handle<engine::Node>>;

    void OnLocalEventRecieved(ModelObjEventContainer& container) override;
    static void Switch(const Objects& objects, bool on);
    void SwitchOnly(const Objects& listed, bool on) const;

    /// What the white and black lists govern.
    Objects allSceneObjects;
    ENGINE_FIELDS(LES_GObjActivator, allSceneObjects)
};

}  // namespace Oxa::inline Events
