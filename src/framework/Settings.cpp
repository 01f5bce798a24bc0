/*
 * Reads the settings from a JSON file and checks each key as it goes. Load reads the text and
 * passes it to Parse, which hands every member of the root object to ReadKey; the first problem
 * throws, so no half-read Settings is returned. Load puts the file's path before the message.
 * Neither stores its result: Get returns the shared service object, which is separate.
 */
#include "framework/Settings.h"

#include "engine/core/Service.h"
#include "framework/Prelude.h"
#include "framework/utility/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace hexleap
{

namespace
{

using Json = nlohmann::json;

// Takes the JSON key from the field's own name, so renaming a field renames its key in the file.
#define TEXT_KEY(name)                                                                                                 \
    {                                                                                                                  \
        #name, &Settings::name                                                                                         \
    }
// Plain text settings need only a field and a line here. Those with another type have their own
// branch in ReadKey.
const std::map<std::string_view, std::string Settings::*> TextKeys = {
    TEXT_KEY(account_host),
    TEXT_KEY(password_salt),
    TEXT_KEY(signature_salt),
    TEXT_KEY(sign_salt),
    TEXT_KEY(des_key),
    TEXT_KEY(update_cdn),
    TEXT_KEY(update_version_list),
    TEXT_KEY(replay_url),
    TEXT_KEY(platform_client_id),
    TEXT_KEY(platform_client_token),
    TEXT_KEY(platform_server_url),
    TEXT_KEY(test_password),
    TEXT_KEY(server_ip_internet),
    TEXT_KEY(ftp_ip_internet),
    TEXT_KEY(server_ip_local),
    TEXT_KEY(ftp_ip_local),
    TEXT_KEY(server_ip_native),
    TEXT_KEY(ftp_ip_native),
};
#undef TEXT_KEY

// The message never quotes the value: it may be a secret.
void Require(bool holds, const std::string& key, const char* complaint)
{
    if (!holds)
        throw std::runtime_error('"' + key + "\" " + complaint);
}

std::array<std::uint8_t, 4> ReadMarker(const std::string& key, const Json& value)
{
    std::array<std::uint8_t, 4> marker{};
    // Anything but a text becomes empty and fails the length test below.
    const std::string digits = value.is_string() ? value.get<std::string>() : "";
    // Checked in full before converting, so stoi below meets nothing but digit pairs.
    Require(digits.size() == 2 * marker.size() && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos,
            key, "must be 8 hexadecimal digits");
    for (std::size_t i = 0; i < marker.size(); ++i)
        marker[i] = static_cast<std::uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return marker;
}

// An unknown key is an error rather than ignored, so a misspelt name stops the loading.
void ReadKey(Settings& settings, const std::string& key, const Json& value)
{
    if (key == "channel")
    {
        // dump gives the JSON text, in which 7 is just 7 but the text "7" keeps its quotes.
        settings.channel = Utility::ParseNumber<int>(value.dump());
        Require(settings.channel.has_value(), key, "must be a whole number");
    }
    else if (key == "hot_update")
    {
        Require(value.is_boolean(), key, "must be true or false");
        settings.hot_update = value.get<bool>();
    }
    else if (key == "frame_marker")
    {
        settings.frame_marker = ReadMarker(key, value);
    }
    else if (key == "test_accounts")
    {
        // The type is tested before the conversion, here and below, so that a failure gives the
        // message of Require and not the library's.
        Require(value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)), key,
                "must be a list of texts");
        value.get_to(settings.test_accounts);
    }
    else
    {
        const auto field = TextKeys.find(key);
        Require(field != TextKeys.end(), key, "is not a setting");
        Require(value.is_string(), key, "must be a text");
        // The map holds a pointer to a member, which picks the field in this settings object.
        value.get_to(settings.*field->second);
    }
}

} // namespace

const Settings& Settings::Get()
{
    return Service<Settings>();
}

Settings Settings::Parse(std::string_view json)
{
    Json root;
    try
    {
        root = Json::parse(json);
    }
    catch (const Json::parse_error& error)
    {
        const auto line = 1 + std::ranges::count(json.substr(0, error.byte - 1), '\n');
        // The library's own text is left out, since it can quote the input.
        throw std::runtime_error("line " + std::to_string(line) + ": not valid JSON");
    }
    if (!root.is_object())
        throw std::runtime_error("must hold one JSON object");

    // Keys that the file leaves out keep the field's initial value.
    Settings settings;
    for (const auto& [key, value] : root.items())
        ReadKey(settings, key, value);
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file)
{
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a file that can't
    // be opened and an empty one both end here.
    if (!(text << std::ifstream(file, std::ios::binary).rdbuf()))
        throw std::runtime_error(file.string() + ": cannot be read, or is empty");
    try
    {
        return Parse(text.view());
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace hexleap
