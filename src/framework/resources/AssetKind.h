#pragma once

#include "engine/core/Asset.h"
#include "framework/Prelude.h"

#include <typeinfo>

namespace hexleap
{

// An asset class as a value, so that the loaders need not be templates.
struct AssetKind
{
    template <class T>
    static AssetKind Of()
    {
        return {&typeid(T), [](std::string bytes, std::string_view name) -> AssetPtr<Asset> {
                    return T::Decode(std::move(bytes), name);
                }};
    }

    const std::type_info* type = nullptr;
    AssetPtr<Asset> (*decode)(std::string bytes, std::string_view fileName) = nullptr;
};

} // namespace hexleap
