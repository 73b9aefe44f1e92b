/*
 * Ties the save's companion files to it as soon as the component is created.
 */
#include "model/saving/save_claim.h"

#include "model/saving/save_load_manager.h"

namespace Tarvenhold {

void SaveClaim::OnCreate() {
    SaveLoadManager::ClaimFiles();
}

}  // namespace Tarvenhold
