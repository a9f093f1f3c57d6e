#pragma once
// NamedClass: the base of SDK classes that are made by class name (see ClassRegistry). ClassName is the
// class's text form, namespace-qualified with "." ("VeySDKInterfaceNoAd", "VeySDK.VeySDKInterfaceDefault").

#include <string>

namespace VeySDK {

class NamedClass {
public:
    virtual ~NamedClass() = default;
    std::string ClassName() const;

protected:
    NamedClass() = default;
    NamedClass(const NamedClass&) = default;
    NamedClass& operator=(const NamedClass&) = default;
};

}  // namespace VeySDK
