#pragma once

#include "online/account/ServerList.h"

#include <optional>
#include <string>
#include <string_view>

// The texts that pass between the client and the account service. The readers take an integer where a text is due,
// and report no details: a parser's complaint would quote the token.
namespace hexleap
{
struct LoginReply
{
    std::string token;
    std::string accReal;
};

std::optional<ServerList> ParseServerList(std::string_view json);
std::optional<LoginReply> ParseLoginReply(std::string_view json);
std::string RegistrationJson(const std::string& account, const std::string& passwordDigest);

// The MD5 of the text followed by the salt, in upper-case hexadecimal.
std::string SaltedDigest(const std::string& text, const std::string& salt);
} // namespace hexleap
