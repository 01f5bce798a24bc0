/*
 * Reads a sky from its data file and checks it: a gradient needs two ends, so fewer than two
 * colours fail. Stars default to none, their colour to white.
 */
#include "engine/render/Sky.h"

namespace engine
{

AssetPtr<Sky> Sky::Decode(std::string bytes, std::string_view fileName)
{
    const Data data = Data::Parse(bytes, fileName);
    data.AllowOnly({"colors", "stars", "starColor", "note"});
    auto sky = std::make_shared<Sky>();
    Read(data["colors"], sky->colors);
    if (sky->colors.size() < 2)
        data["colors"].Fail("a sky needs two colours or more");
    sky->stars = data.Get("stars", 0);
    sky->starColor = data.Get("starColor", Color::White());
    return sky;
}

} // namespace engine
