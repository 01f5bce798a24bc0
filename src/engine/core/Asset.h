#pragma once

#include "engine/core/Data.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// Something loaded once and shared, unchanged, by its users. A kind of asset says how it is stored, with
//   static constexpr std::string_view Extension;
//   static AssetPtr<T> Decode(std::string bytes, std::string_view fileName);   // throws on bad bytes
// or, when it is not one file to an asset, finds itself with
//   static AssetPtr<T> LoadBuiltin(std::string_view path);                     // empty when there is none
class Asset
{
public:
    virtual ~Asset() = default;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

// The content of a text file.
struct TextAsset : Asset
{
    static constexpr std::string_view Extension = ".txt";
    static AssetPtr<TextAsset> Decode(std::string bytes, std::string_view fileName);

    std::string text;
};

// The content of a JSON file.
struct DataAsset : Asset
{
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<DataAsset> Decode(std::string bytes, std::string_view fileName);

    Data data;
};

} // namespace engine
