#pragma once

#include "app/Client.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap::fuzz
{

// The whole client without a window, a socket or any chance of its own, for scripts to be played on.
class Stage
{
public:
    // The default settings name no host, so that every web request fails at once.
    explicit Stage(Settings settings = {});

    // Loads the first scene. Until then nothing has been read from the user's folder.
    static void Launch();

    // The text of tests/fuzz/scripts/NAME.txt.
    static std::string Script(std::string_view name);

    // Plays one of those scripts, every step of which must succeed.
    void Open(std::string_view name);
    // A step that cannot be taken is skipped.
    void Play(std::string_view script);
    void Wait(float seconds);

    // Does that to a copy of the client, lets all that it has begun run out, and ends the copy.
    void Try(const std::function<void()>& work);

    const TempFolder& Folder() const { return m_folder; }

private:
    // Throws a DriveError.
    void TakeStep(const std::string& step);
    void Press(size_t index);

    TempFolder m_folder;
    std::optional<Client> m_client;
    std::optional<Driver> m_driver;
};

} // namespace hexleap::fuzz
