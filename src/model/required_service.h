#pragma once

#include "engine/core/type_name.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {

/// A service that the edition's boot has to have registered. Throws `MissingReference` when it has not.
template <class T>
T& RequiredService() {
    T* service = Oxa::ServicesStorage::GetService<T>().Get();
    if (!service) throw engine::MissingReference("No " + engine::ShortTypeName(typeid(T)) + " is registered");
    return *service;
}

}  // namespace Tarvenhold
