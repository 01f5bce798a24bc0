#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap
{

// What belongs to a deployment: hosts, salts and keys. docs/settings.md describes the file.
struct Settings
{
    // The running client's settings.
    static const Settings& Get();

    // Both throw std::runtime_error with one line that names the place of the mistake. They need no World.
    static Settings Load(const std::filesystem::path& file);
    static Settings Parse(std::string_view json);

    std::string account_host;
    std::optional<int> channel;
    std::array<std::uint8_t, 4> frame_marker{}; // in wire order
    std::string password_salt;
    std::string signature_salt;
    std::string sign_salt;
    std::string des_key;

    std::optional<bool> hot_update;
    std::string update_cdn;
    std::string update_version_list;
    std::string replay_url;

    std::string platform_client_id;
    std::string platform_client_token;
    std::string platform_server_url;

    std::vector<std::string> test_accounts;
    std::string test_password;

    std::string server_ip_internet;
    std::string ftp_ip_internet;
    std::string server_ip_local;
    std::string ftp_ip_local;
    std::string server_ip_native;
    std::string ftp_ip_native;
};

} // namespace hexleap
