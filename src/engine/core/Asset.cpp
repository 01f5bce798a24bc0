/*
 * Turns the bytes of a loaded file into a shared asset: text is kept as it came, JSON is parsed
 * into a Data tree.
 */
#include "engine/core/Asset.h"

#include <utility>

namespace engine
{

AssetPtr<TextAsset> TextAsset::Decode(std::string bytes, std::string_view /*fileName*/)
{
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(bytes);
    return asset;
}

AssetPtr<DataAsset> DataAsset::Decode(std::string bytes, std::string_view fileName)
{
    auto asset = std::make_shared<DataAsset>();
    asset->data = Data::Parse(bytes, fileName);
    return asset;
}

} // namespace engine
