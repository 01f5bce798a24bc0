#pragma once

#include "standin/Account.h"

#include <optional>
#include <string_view>

namespace hexleap::standin
{

// The accounts by name, kept in one JSON file. Passwords and tokens are kept only as salted hashes.
class AccountStore
{
public:
    // Throws std::runtime_error when the file is there but damaged, and leaves it as it is.
    explicit AccountStore(std::filesystem::path file);

    // Does nothing when nothing has changed. Throws std::runtime_error when the file cannot be written.
    void Save();

    // Accounts are never removed, so the pointers stay good.
    Account* Find(const std::string& name);
    Account& Add(const std::string& name, Account account, std::string_view passwordDigest);
    int NextPlayerId() const;
    bool IsNickNameTaken(std::string_view nickName) const;

    // A fresh token, which replaces the last one; nothing when the password is wrong.
    static std::optional<std::string> IssueToken(Account& account, std::string_view passwordDigest);
    static bool HoldsToken(const Account& account, std::string_view token);

private:
    std::filesystem::path m_file;
    std::string m_saved;
    std::map<std::string, Account> m_accounts;
};

} // namespace hexleap::standin
