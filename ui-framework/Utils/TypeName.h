#pragma once
// TypeName<T>(): a type's namespace-qualified name with "." between the parts ("qlx.PlayerDatabase"), the
// form the game's log lines name types in.

#include <string>
#include <typeinfo>

namespace tarn::utils {

// The readable, dotted name of a type given by its type_info.
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = QualifiedTypeName(typeid(T));
    return name;
}

}  // namespace tarn::utils
