#include "foundation/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tumblor {

std::string fullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string typeName(const std::type_info& type)
{
    const std::string name = fullTypeName(type);
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace tumblor
