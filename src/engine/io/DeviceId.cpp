/*
 * Reads the installation's id from the user's folder once per run, or makes and stores a new one.
 */
#include "engine/io/DeviceId.h"

#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <random>
#include <tuple>

namespace engine
{
namespace
{

constexpr std::string_view Digits = "0123456789abcdef";
constexpr size_t Length = 32;

struct Identity
{
    Identity()
    {
        // Not among the preferences, which the player may reset.
        const auto file = Paths::User() / "device-id";
        // A missing file becomes an empty string, which fails the length check below like any
        // damaged id.
        id = Files::Read(file).value_or("");
        if (id.size() == Length && id.find_first_not_of(Digits) == std::string::npos)
            return;

        std::random_device random;
        id.resize(Length);
        for (char& digit : id)
            digit = Digits[random() % Digits.size()];
        // If this fails, the id still holds until the services are reset.
        std::ignore = Files::Write(file, id);
    }

    std::string id;
};

} // namespace

std::string DeviceId()
{
    return Service<Identity>().id;
}

} // namespace engine
