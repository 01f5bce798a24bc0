/*
 * Turns a type's mangled name into a readable one, whole or without its namespaces.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine
{

std::string TypeName(const std::type_info& type)
{
    // The demangler allocates with malloc, hence free; on failure it returns null.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type)
{
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

} // namespace engine
