/*
 * Holds the accounts in memory and mirrors them in one JSON file. Loading checks the accounts and
 * throws rather than go on with bad data; later changes reach the disk only through Save.
 * Passwords and tokens go through the same salted hash, and a check repeats the hash and compares,
 * since the plain text is not kept.
 */
#include "standin/AccountStore.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "framework/utility/Encoding.h"

#include <nettle/pbkdf2.h>
#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

namespace hexleap::standin
{

// clang-format off
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, id, title, content, sent, expires, read, attachments, taken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DailyState, day, signedIn, timedSpinsGiven, wheelAdverts, goldBoxAdverts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, salt, passwordHash, tokenHash, playerId, nickName, avatar, level, exp,
    games, wins, tutorialWon, tutorialDone, items, bagVolume, dragons, formation, mails, mailsSent, giftCodesUsed,
    daysSigned, today, storeMonth, storePurchases, goldShopRestocks, goldShopPurchases, hasTimedSpin, nextTimedSpin,
    advertSpins, nextAdvert)
// clang-format on

namespace
{
constexpr int FirstPlayerId = 10001;
constexpr int MaxPlayerId = 999'999'999;
// Changing this stops the stored hashes from matching, so existing passwords and tokens would be
// refused.
constexpr unsigned HashRounds = 10000;

std::string RandomSecret()
{
    std::random_device device;
    std::string bytes(18, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(device()); });
    return Utility::EncodeBase64(bytes);
}

std::string Hash(std::string_view secret, std::string_view salt)
{
    std::string hash(32, '\0');
    pbkdf2_hmac_sha256(secret.size(), reinterpret_cast<const uint8_t*>(secret.data()), HashRounds, salt.size(),
                       reinterpret_cast<const uint8_t*>(salt.data()), hash.size(),
                       reinterpret_cast<uint8_t*>(hash.data()));
    // Raw hash bytes are seldom valid UTF-8, which the JSON writer insists on, so they are kept as
    // Base64.
    return Utility::EncodeBase64(hash);
}
} // namespace

AccountStore::AccountStore(std::filesystem::path file) : m_file(std::move(file))
{
    const std::filesystem::path folder = m_file.parent_path();
    // The call also returns false when the folder is already there, so the error code has to
    // decide.
    if (std::error_code error; !std::filesystem::create_directories(folder, error) && error)
        throw std::runtime_error("cannot make the data folder " + folder.string() + ": " + error.message());
    if (!std::filesystem::exists(m_file))
        return;
    const std::string damaged = "the account file " + m_file.string() + " is damaged: ";
    // A file that exists but cannot be read becomes an empty text, which fails to parse and is
    // reported as damaged.
    m_saved = engine::Files::Read(m_file).value_or("");
    try
    {
        // Each listed field must be present, so adding one to Account and its list makes older
        // files fail here.
        nlohmann::json::parse(m_saved).get_to(m_accounts);
    }
    catch (const nlohmann::json::exception& error)
    {
        // The library's own text may quote the file, hashes included.
        throw std::runtime_error(damaged + "JSON error " + std::to_string(error.id));
    }

    std::set<int> ids;
    for (const auto& [name, account] : m_accounts)
    {
        // The upper bound is strict so that NextPlayerId, which goes one above the highest id,
        // stays within MaxPlayerId.
        const bool idIsSound = account.playerId >= FirstPlayerId && account.playerId < MaxPlayerId;
        if (!idIsSound || !ids.insert(account.playerId).second || account.level < 1 || account.daysSigned < 0)
            throw std::runtime_error(engine::Format("{0}account {1} has an impossible value", damaged, name));
    }
}

void AccountStore::Save()
{
    std::string text = nlohmann::json(m_accounts).dump(2) + '\n';
    if (text == m_saved)
        return;
    if (!engine::Files::Write(m_file, text))
        throw std::runtime_error("cannot write the account file " + m_file.string());
    // Remembered only after a successful write, so the next Save tries again after a failure.
    m_saved = std::move(text);
}

Account* AccountStore::Find(const std::string& name)
{
    const auto found = m_accounts.find(name);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account& AccountStore::Add(const std::string& name, Account account, std::string_view passwordDigest)
{
    account.salt = RandomSecret();
    account.passwordHash = Hash(passwordDigest, account.salt);
    // emplace keeps an entry that is already there: for a name in use, the old account comes back
    // unchanged and the new one is dropped. Callers should ask Find first.
    return m_accounts.emplace(name, std::move(account)).first->second;
}

int AccountStore::NextPlayerId() const
{
    // Gaps are not filled: ids 10001 and 10005 give 10006, and an empty store gives 10001.
    int next = FirstPlayerId;
    for (const auto& [name, account] : m_accounts)
        next = std::max(next, account.playerId + 1);
    return next;
}

bool AccountStore::IsNickNameTaken(std::string_view nickName) const
{
    return std::ranges::any_of(m_accounts, [&](const auto& entry) { return entry.second.nickName == nickName; });
}

std::optional<std::string> AccountStore::IssueToken(Account& account, std::string_view passwordDigest)
{
    if (Hash(passwordDigest, account.salt) != account.passwordHash)
        return std::nullopt;
    std::string token = RandomSecret();
    // Only the hash stays in the account, so the caller gets the one plain copy. The new token
    // outlives a restart only after Save.
    account.tokenHash = Hash(token, account.salt);
    return token;
}

bool AccountStore::HoldsToken(const Account& account, std::string_view token)
{
    return Hash(token, account.salt) == account.tokenHash;
}

} // namespace hexleap::standin
