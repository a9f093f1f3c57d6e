/*
 * typeid on the dereferenced this gives the most derived class, not NamedClass.
 */
#include "publisher-sdk/VeySDKManager/NamedClass.h"

#include <typeinfo>

#include "ui-framework/Utils/TypeName.h"

namespace VeySDK {

std::string NamedClass::ClassName() const { return tarn::utils::QualifiedTypeName(typeid(*this)); }

}  // namespace VeySDK
