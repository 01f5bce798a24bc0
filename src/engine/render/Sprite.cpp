/*
 * Finds sprites by path in the atlas's index and builds each from its entry. The shared Atlas
 * keeps the index and the page textures, so sprites on the same page share one texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Service.h"
#include "engine/io/Resources.h"

#include <map>

namespace engine
{
namespace
{

// The list of the atlas's sprites, and those of its pages that have been asked for.
struct Atlas
{
    AssetPtr<DataAsset> index = Resources::Load<DataAsset>("sprites");
    std::map<int, std::shared_ptr<const Texture>> pages;

    const std::shared_ptr<const Texture>& Page(const Data& number)
    {
        const auto& files = index->data["pages"].Elements();
        const int page = number.As<int>();
        if (page < 0 || page >= std::ssize(files))
            number.Fail("there is no such page");
        // The texture is made on the first request for its page.
        if (!pages[page])
            pages[page] = std::make_shared<Texture>(files[page].AsString());
        return pages[page];
    }
};

} // namespace

AssetPtr<Sprite> Sprite::LoadBuiltin(std::string_view path)
{
    Atlas& atlas = Service<Atlas>();
    // Without an index, or for an unknown path, the result is null.
    const Data* entry = atlas.index ? atlas.index->data["sprites"].Find(path) : nullptr;
    if (!entry)
        return nullptr;

    auto sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->texture = atlas.Page((*entry)["page"]);
    sprite->size = (*entry)["size"].As<Vec2>();
    sprite->border = entry->Get("border", Vec4(0));
    const Vec4 rect = (*entry)["rect"].As<Vec4>();
    const Vec2 page(sprite->texture->Width(), sprite->texture->Height());
    // The rect is left, top, width and height, with y downward, so the lower left corner is at y +
    // height. On a 256 by 128 page, 0, 0, 64, 32 gives (0, 0.25) and (0.25, 0).
    sprite->uv = {Vec2(rect.x, rect.y + rect.w) / page, Vec2(rect.x + rect.z, rect.y) / page};
    return sprite;
}

} // namespace engine
