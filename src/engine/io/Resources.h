#pragma once

#include "engine/core/Asset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

// The assets built into the program, by resource path: "Panel/UILogin" is assets/builtin/Panel/UILogin.json.
namespace engine::Resources
{

// The bytes of a built-in file, named with its extension.
std::optional<std::string> Read(std::string_view file);
// Looks in `folder` before the built-in one, until the World ends.
void AddFolder(std::filesystem::path folder);

using Loader = AssetPtr<Asset> (*)(std::string_view path);
AssetPtr<Asset> LoadCached(std::type_index type, std::string_view path, Loader load);

// Loaded once and kept. Empty when there is no such asset, or when it is malformed, which is logged.
template <class T>
AssetPtr<T> Load(std::string_view path)
{
    const Loader load = [](std::string_view name) -> AssetPtr<Asset> {
        if constexpr (requires { T::LoadBuiltin(name); })
            return T::LoadBuiltin(name);
        else
        {
            const std::string file = std::string(name).append(T::Extension);
            auto bytes = Read(file);
            return bytes ? T::Decode(std::move(*bytes), file) : nullptr;
        }
    };
    return std::static_pointer_cast<const T>(LoadCached(typeid(T), path, load));
}

} // namespace engine::Resources
