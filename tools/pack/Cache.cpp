/*
 * Looks for a result in a file named after the MD5 of its input, and makes and stores it only when
 * there is none.
 */
#include "pack/Cache.h"

#include <array>
#include <nettle/base16.h>
#include <nettle/md5.h>

namespace hexleap::pack
{

std::string Md5(std::string_view bytes)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&context, digest.size(), digest.data());
    std::string text(BASE16_ENCODE_LENGTH(digest.size()), '\0');
    base16_encode_update(text.data(), digest.size(), digest.data());
    return text;
}

std::string Cache::Get(std::string_view kind, std::string_view input, const std::function<std::string()>& make) const
{
    const fs::path file = m_folder / kind / Md5(input);
    // A file that exists is complete, since WriteBytes renames it into place. When `make` throws,
    // nothing is stored, and the next call tries again.
    if (fs::exists(file))
        return ReadBytes(file);
    std::string made = make();
    WriteBytes(file, made);
    return made;
}

} // namespace hexleap::pack
