/*
 * Checks each request's package name, logs an error for a bad one, and keeps the request either
 * way.
 */
#include "host/device/InstallAttribution.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/device/StorePage.h"

namespace host {

InstallAttribution& InstallAttribution::Instance() { return Engine::Current().Service<InstallAttribution>(); }

bool InstallAttribution::AttributeAndOpenStore(Request request) {
    // Checked before the request is moved into the list, which leaves its packageName unspecified.
    const bool package = StorePage::IsPackageName(request.packageName);
    if (!package) Debug::LogError("InstallAttribution: not a package name: " + request.packageName);
    requests_.push_back(std::move(request));
    return package;
}

}  // namespace host
