/*
 * Reads and writes the JSON and digests of the account service without throwing on bad text. Both
 * readers go through Parse and TextAt, and answer with an empty optional when the required shape
 * is missing. The writers build the registration record and the salted digests that go out with
 * it.
 */
#include "online/account/AccountTexts.h"

#include "framework/utility/Encoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace hexleap
{
namespace
{
using Json = nlohmann::json;

// Malformed text gives a discarded value instead of an exception. Looking up a key in it finds
// nothing, so the readers need no separate check.
Json Parse(std::string_view text)
{
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

bool IsText(const Json& value)
{
    return value.is_string() || value.is_number_integer();
}

// Gives no value when the object lacks the key or holds another kind there. An integer becomes its
// digits, so 7 is read as "7".
std::optional<std::string> TextAt(const Json& object, const char* key)
{
    const auto value = object.find(key);
    if (value == object.end() || !IsText(*value))
        return std::nullopt;
    return value->is_string() ? value->get<std::string>() : value->dump();
}
} // namespace

std::optional<ServerList> ParseServerList(std::string_view json)
{
    const Json root = Parse(json);
    const auto entries = root.find("slist");
    if (entries == root.end() || !entries->is_array())
        return std::nullopt;
    ServerList list;
    // An entry without a usable name or address stays in the list with that field empty.
    for (const Json& entry : *entries)
        list.slist.push_back({TextAt(entry, "sname").value_or(""), TextAt(entry, "sip").value_or("")});
    return list;
}

std::optional<LoginReply> ParseLoginReply(std::string_view json)
{
    const Json root = Parse(json);
    const auto token = TextAt(root, "token");
    const auto accReal = TextAt(root, "accReal");
    // Every field must be a string or an integer, not only the two that are used:
    // {"token":"a","accReal":7,"x":null} is refused because of x.
    if (!token || !accReal || !std::all_of(root.begin(), root.end(), IsText))
        return std::nullopt;
    return LoginReply{*token, *accReal};
}

std::string RegistrationJson(const std::string& account, const std::string& passwordDigest)
{
    const Json record{{"n1", account}, {"n2", passwordDigest}};
    // Invalid UTF-8 in the account name is replaced; the default handler would throw here.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SaltedDigest(const std::string& text, const std::string& salt)
{
    std::string digest = Utility::MD5Encrypt(text + salt);
    // The parameter is an unsigned char because std::toupper is undefined for negative values.
    std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return digest;
}
} // namespace hexleap
