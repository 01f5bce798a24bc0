#pragma once

#include <string>
#include <vector>

namespace hexleap::pack
{

// Times are in seconds, pitches in hertz.
struct Note
{
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
};

struct Voice
{
    std::string wave = "sine";
    std::vector<double> harmonics = {1};
    double volume = 1;
    double attack = 0.005;
    double decay = 0;
    double release = 0.05;
    double lowpass = 0;
    double highpass = 0;
    std::vector<Note> notes;
};

// A sound clip as its author wrote it; docs/assets.md has the form.
struct Recipe
{
    // Throws when the text is not a recipe.
    static Recipe Parse(const std::string& text);

    bool loop = false;
    double peak = -12;
    double reverb = 0;
    double length = 0;
    std::vector<Voice> voices;
};

} // namespace hexleap::pack
