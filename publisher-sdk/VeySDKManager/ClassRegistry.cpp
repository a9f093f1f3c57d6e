/*
 * Maps class names to factories so that the SDK's back ends can be created from a text. Create
 * makes a new object at each call and gives it to the caller; a failure is an exception, not a
 * null pointer.
 */
#include "publisher-sdk/VeySDKManager/ClassRegistry.h"

#include <stdexcept>

#include "publisher-sdk/VeySDKManager/MiniGameManager.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceAndroid.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceDefault.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"

namespace VeySDK {

ClassRegistry& ClassRegistry::Instance() {
    static ClassRegistry registry;
    return registry;
}

// The built-in entries are listed only in ResetForTests, so a new registry and a reset one start
// out the same.
ClassRegistry::ClassRegistry() { ResetForTests(); }

// A name already present gets the new factory.
void ClassRegistry::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

void ClassRegistry::Unregister(std::string_view name) {
    if (auto it = factories_.find(name); it != factories_.end()) factories_.erase(it);
}

bool ClassRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::unique_ptr<NamedClass> ClassRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    // An empty factory counts as unknown here, although Has reports its name as present.
    if (it == factories_.end() || !it->second)
        throw std::runtime_error("Could not load type '" + std::string(name) + "'");
    std::unique_ptr<NamedClass> made = it->second();
    if (!made) throw std::runtime_error("Could not create an instance of type '" + std::string(name) + "'");
    return made;
}

void ClassRegistry::ResetForTests() {
    factories_.clear();
    factories_["VeySDKInterfaceNoAd"] = [] { return std::make_unique<VeySDKInterfaceNoAd>(); };
    factories_["VeySDKInterfaceAndroid"] = [] { return std::make_unique<VeySDKInterfaceAndroid>(); };
    // The prefix is part of the key: a lookup of "VeySDKInterfaceDefault" alone fails.
    factories_["VeySDK.VeySDKInterfaceDefault"] = [] { return std::make_unique<VeySDKInterfaceDefault>(); };
    factories_["MiniGameManager"] = [] { return std::make_unique<MiniGameManager>(); };
}

}  // namespace VeySDK
