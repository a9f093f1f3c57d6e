#pragma once
// ClassRegistry: the SDK's classes that are looked up by name (the channel back ends, an analytics back
// end such as "VeyGravityEngine"), one factory per name. The built-in back ends are registered from the
// start; a build adds its optional classes, tests add fakes.
//
//   ClassRegistry::Instance().Register("VeyGravityEngine", [] { return std::make_unique<MyAnalytics>(); });
//   std::unique_ptr<NamedClass> made = ClassRegistry::Instance().Create("VeyGravityEngine");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "publisher-sdk/VeySDKManager/NamedClass.h"

namespace VeySDK {

class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<NamedClass>()>;

    static ClassRegistry& Instance();

    // Registers or replaces the factory of a name.
    void Register(std::string name, Factory factory);
    void Unregister(std::string_view name);
    bool Has(std::string_view name) const;
    // A new object of the named class. Throws std::runtime_error when the name is unknown or the factory
    // makes nothing; passes on whatever the factory throws.
    std::unique_ptr<NamedClass> Create(std::string_view name) const;

    // Back to the built-in classes only. For tests.
    void ResetForTests();

private:
    ClassRegistry();
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace VeySDK
