/*
 * Computes hashes, checksums, Base64 and DES-encrypted text with the help of nettle and utf8cpp.
 * EncryptDes takes its text through ToUtf16, padding, RunDes and EncodeBase64, and DecryptDes goes
 * the same way backwards, so a change to one step has to be made in both. The helpers report
 * failure as an empty optional or false, which the two DES functions turn into returning their
 * input. Nothing is kept between calls but the constant CRC table.
 */
#include "framework/utility/Encoding.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <utf8cpp/utf8.h>

#include <array>

namespace hexleap::Utility
{

namespace
{

const std::uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytes(std::string& text)
{
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// Entry i is what remains of byte i, placed at the top of the register, after eight shifts with
// the highest bit first. For entry 1, seven shifts bring its bit to the top and the eighth
// replaces it with the polynomial, so table[1] is 0x04C11DB7.
constexpr auto crcTable = [] {
    constexpr std::uint32_t Polynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i)
    {
        table[i] = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            table[i] = (table[i] << 1) ^ (table[i] >> 31 != 0 ? Polynomial : 0);
    }
    return table;
}();

std::optional<std::string> ToUtf16(std::string_view text)
{
    // Tested first, because utf8to16 throws on malformed text.
    if (!utf8::is_valid(text))
        return std::nullopt;
    std::string bytes;
    // Low byte first, whatever the byte order of the machine: "A" becomes 41 00. A character
    // outside the basic plane takes two units, so four bytes.
    for (const char16_t unit : utf8::utf8to16(text))
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::optional<std::string> FromUtf16(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::u16string units;
    // Reading through Bytes keeps a byte from 0x80 up from being sign-extended and spoiling the
    // other half. The bytes 2D 4E give 0x4E2D.
    for (std::size_t i = 0; i < bytes.size(); i += 2)
        units += static_cast<char16_t>(Bytes(bytes)[i] | Bytes(bytes)[i + 1] << 8);
    try
    {
        return utf8::utf16to8(units);
    }
    catch (const utf8::exception&)
    {
        return std::nullopt;
    }
}

enum class Direction
{
    Encrypt,
    Decrypt,
};

// Works in place. False when the key is unusable or the data is not whole blocks.
bool RunDes(Direction direction, std::string_view key, std::string& data)
{
    // Holds the key bytes first and serves as the initialisation vector afterwards. The CBC calls
    // overwrite it as they go, so the key has to be set before them.
    std::optional<std::string> vector = ToUtf16(key);
    if (!vector || vector->size() != DES_KEY_SIZE || data.empty() || data.size() % DES_BLOCK_SIZE != 0)
        return false;
    des_ctx des{};
    // nettle returns 0 for keys it rejects; the data is then left as it was.
    if (des_set_key(&des, Bytes(*vector)) == 0)
        return false;

    // nettle calls the cipher with an untyped context. These lambdas restore the type, and having
    // no captures they convert to the function pointer it expects.
    const auto encrypt = [](const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
        des_encrypt(static_cast<const des_ctx*>(context), size, to, from);
    };
    const auto decrypt = [](const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
        des_decrypt(static_cast<const des_ctx*>(context), size, to, from);
    };
    if (direction == Direction::Encrypt)
        cbc_encrypt(&des, encrypt, DES_BLOCK_SIZE, WritableBytes(*vector), data.size(), WritableBytes(data),
                    Bytes(data));
    else
        cbc_decrypt(&des, decrypt, DES_BLOCK_SIZE, WritableBytes(*vector), data.size(), WritableBytes(data),
                    Bytes(data));
    return true;
}

} // namespace

std::string MD5Encrypt(std::string_view bytes)
{
    md5_ctx md5{};
    md5_init(&md5);
    // An empty view may hold a null pointer, so it is not passed on; the digest is then that of
    // zero bytes.
    if (!bytes.empty())
        md5_update(&md5, bytes.size(), Bytes(bytes));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&md5, digest.size(), digest.data());

    std::string digits(BASE16_ENCODE_LENGTH(digest.size()), '\0');
    base16_encode_update(digits.data(), digest.size(), digest.data());
    return digits;
}

std::uint32_t EncryptCRC32(std::string_view bytes)
{
    // Starts with all bits set and is returned without a final inversion, so empty input gives
    // 0xFFFFFFFF.
    std::uint32_t crc = 0xFFFFFFFF;
    // The cast keeps the index within 0 to 255; a negative char would reach outside the table.
    for (const char byte : bytes)
        crc = (crc << 8) ^ crcTable[(crc >> 24) ^ static_cast<std::uint8_t>(byte)];
    return crc;
}

std::string EncodeBase64(std::string_view bytes)
{
    std::string code(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(code.data(), bytes.size(), Bytes(bytes));
    return code;
}

std::optional<std::string> DecodeBase64(std::string_view code)
{
    base64_decode_ctx decoder{};
    base64_decode_init(&decoder);
    std::string bytes(BASE64_DECODE_LENGTH(code.size()), '\0');
    std::size_t size = 0;
    // The final call fails when the code stops in the middle of a group, so truncated input is
    // refused as well.
    if (base64_decode_update(&decoder, &size, WritableBytes(bytes), code.size(), code.data()) == 0 ||
        base64_decode_final(&decoder) == 0)
        return std::nullopt;
    // The buffer was sized for the largest possible result; padding and white space make the real
    // one shorter.
    bytes.resize(size);
    return bytes;
}

std::string EncryptDes(std::string_view str, std::string_view key)
{
    std::optional<std::string> data = ToUtf16(str);
    if (!data)
        return std::string(str);
    // Adds 1 to 8 bytes, each holding their number: 6 bytes of text get 02 02. Text that already
    // fills its blocks gets a whole extra block, so that the last byte can always be read as the
    // length of the padding.
    const std::size_t padding = DES_BLOCK_SIZE - data->size() % DES_BLOCK_SIZE;
    data->append(padding, static_cast<char>(padding));
    return RunDes(Direction::Encrypt, key, *data) ? EncodeBase64(*data) : std::string(str);
}

std::string DecryptDes(std::string_view str, std::string_view key)
{
    std::optional<std::string> data = DecodeBase64(str);
    if (!data || !RunDes(Direction::Decrypt, key, *data))
        return std::string(str);
    // RunDes refuses empty data, so there is a last byte to read.
    const std::size_t padding = static_cast<std::uint8_t>(data->back());
    // An ending of 02 02 is accepted, one of 01 02 is not. This catches most wrong keys, but one
    // can pass by chance, and FromUtf16 may then still refuse the result.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !data->ends_with(std::string(padding, data->back())))
        return std::string(str);
    data->erase(data->size() - padding);
    return FromUtf16(*data).value_or(std::string(str));
}

} // namespace hexleap::Utility
