#pragma once

#include <string>
#include <typeinfo>

namespace tumblor {

/// A type's name as the source spells it, namespaces included.
std::string fullTypeName(const std::type_info& type);

/// The same without the namespaces.
std::string typeName(const std::type_info& type);

} // namespace tumblor
