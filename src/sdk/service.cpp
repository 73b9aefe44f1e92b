/*
 * Maps each service interface to the class that stands behind it, and holds the one instance of
 * each. Instance creates the default on first use, and Replace swaps the held object. The function
 * bodies and the mapping are not in the header, so a new interface needs both a Default line and
 * an instantiation at the end.
 */
#include "sdk/service.h"

#include "engine/core/statics.h"
#include "sdk/offline/offline_ad_mediation.h"
#include "sdk/offline/offline_analytics.h"
#include "sdk/offline/offline_publisher.h"

namespace sdk {

namespace {

// What stands behind each interface. A real service is named here in place of its stand-in.
template <class Interface>
struct Default;
// Default has no general definition, so instantiating Service for an interface without a line here
// fails to compile.
template <>
struct Default<AdMediation> : std::type_identity<OfflineAdMediation> {};
template <>
struct Default<Analytics> : std::type_identity<OfflineAnalytics> {};
template <>
struct Default<AppAnalytics> : std::type_identity<OfflineAppAnalytics> {};
template <>
struct Default<Attribution> : std::type_identity<OfflineAttribution> {};
template <>
struct Default<Publisher> : std::type_identity<OfflinePublisher> {};

}  // namespace

template <class Interface>
Interface& Service<Interface>::Instance() {
    auto& service = engine::Static<std::unique_ptr<Interface>>();
    if (!service) service = std::make_unique<typename Default<Interface>::type>();
    return *service;
}

template <class Interface>
void Service<Interface>::Replace(std::unique_ptr<Interface> service) {
    // The object held until now is destroyed here, so references taken from Instance earlier
    // dangle.
    engine::Static<std::unique_ptr<Interface>>() = std::move(service);
}

template class Service<AdMediation>;
template class Service<Analytics>;
template class Service<AppAnalytics>;
template class Service<Attribution>;
template class Service<Publisher>;

}  // namespace sdk
