/*
 * Puts a saved object on the manager's auto-save list and then loads its record, for plain objects
 * and components alike.
 */
#include "model/saving/auto_save_load.h"

#include "model/saving/save_load_manager.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {
namespace {

void RegisterAndLoad(ISaveble& object) {
    SaveLoadManager* manager = Oxa::ServicesStorage::GetService<SaveLoadManager>().Get();
    // Without a manager the object keeps its constructed values.
    if (!manager) return;
    manager->AddToAutoSaveList(object);
    manager->LoadInto(object);
}

}  // namespace

void AutoSaveLoadClass::SetupAutoLoad() {
    RegisterAndLoad(*this);
}

void AutoSaveLoadComponent::OnCreate() {
    RegisterAndLoad(*this);
}

}  // namespace Tarvenhold
