/*
 * Keeps the preferences as one JSON object in memory and writes the whole of it to disk after a
 * change. The Store reads the file when it is first used, so the user's folder must be chosen by
 * then. Reads go through Find and check the kind of value before converting it.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <nlohmann/json.hpp>

#include <tuple>

namespace engine::Preferences
{
namespace
{

using nlohmann::json;

class Store
{
public:
    Store()
    {
        const auto text = Files::Read(m_file);
        if (!text)
            return;
        // With exceptions off, malformed text parses to a value that is not an object, so it is
        // set aside just like a valid file holding, say, a list.
        if (json stored = json::parse(*text, nullptr, false); stored.is_object())
            values = std::move(stored);
        else
            SetAside();
    }

    void Set(const std::string& key, json value)
    {
        // 1.0 equals 1, but is not read as a whole number.
        if (values[key] == value && !values[key].is_number_float())
            return;
        values[key] = std::move(value);
        Save();
    }

    // A failure is logged, and the values still hold for this run.
    void Save() const
    {
        // Text that is not valid UTF-8 would make dump throw; its bad bytes are replaced instead.
        std::ignore = Files::Write(m_file, values.dump(2, ' ', false, json::error_handler_t::replace));
    }

    json values = json::object();

private:
    void SetAside() const
    {
        const std::string aside = m_file.string() + ".damaged";
        std::error_code ignored;
        // Moved away, since the next save would otherwise overwrite what might still be rescued by
        // hand.
        std::filesystem::rename(m_file, aside, ignored);
        Console::Error(Format("The preferences are damaged; they were set aside as {0}", aside));
    }

    std::filesystem::path m_file = Paths::User() / "preferences.json";
};

json Find(const std::string& key)
{
    // An absent key gives null, which fails the type checks of the callers.
    return Service<Store>().values.value(key, json());
}

} // namespace

bool HasKey(const std::string& key)
{
    return Service<Store>().values.contains(key);
}

int GetInt(const std::string& key, int fallback)
{
    const json value = Find(key);
    // The comparison catches numbers too large for an int: 3000000000 converts to -1294967296,
    // which differs, so the fallback is returned.
    return value.is_number_integer() && value == value.get<int>() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, std::string fallback)
{
    const json value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::move(fallback);
}

void SetInt(const std::string& key, int value)
{
    Service<Store>().Set(key, value);
}

void SetString(const std::string& key, const std::string& value)
{
    Service<Store>().Set(key, value);
}

void DeleteKey(const std::string& key)
{
    // Erasing an absent key changes nothing and so costs no write.
    if (Service<Store>().values.erase(key) > 0)
        Service<Store>().Save();
}

} // namespace engine::Preferences
