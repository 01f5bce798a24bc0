/*
 * Reads a sound recipe from JSON and turns its written notes into notes with times in seconds and
 * pitches in hertz. Parse takes the settings of the whole clip and hands each voice to AddVoice,
 * which reads its timbre and then its lines, each starting where the one before ended. The clip's
 * length grows with the voices and, in a loop, binds the later ones. Any mistake throws, and one
 * inside a voice is reported with the voice's index.
 */
#include "pack/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace hexleap::pack
{

namespace
{
using nlohmann::json;

constexpr double LongestClip = 300;
constexpr double HighestPitch = 16000;
// Times are sums of rounded numbers, so voices with thirds of a beat may end a hair apart though
// they are written equally long.
constexpr double SameTime = 1e-6;

void Require(bool holds, const std::string& problem)
{
    if (!holds)
        throw std::runtime_error(problem);
}

// Values are looked up with a fallback, so a misspelt key would otherwise be ignored without a
// word.
void RequireKeys(const json& object, std::initializer_list<std::string_view> known)
{
    for (const auto& item : object.items())
        Require(std::ranges::count(known, item.key()) > 0, "unknown key \"" + item.key() + "\"");
}

// The fallback goes through the same check, so `absent` must itself lie in the range.
double Number(const json& object, const std::string& key, double absent, double least, double most)
{
    const json value = object.value(key, json(absent));
    Require(value.is_number() && value >= least && value <= most,
            "\"" + key + "\" must be a number from " + json(least).dump() + " to " + json(most).dump());
    return value;
}

// "A4", "F#3", "Bb5"
double Pitch(const std::string& name)
{
    // A letter's place is its distance from C in semitones, with dots for the altered notes: E is
    // at 4, F at 5, A at 9. A4 is thus 4 * 12 + 9 = 57.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr int SemitonesToA4 = 57;
    constexpr double A4 = 440;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    Require((name.size() == 2 || altered) && name[0] >= 'A' && name[0] <= 'G' && name.back() >= '0' &&
                name.back() <= '8',
            "\"" + name + "\" is not a note");
    // "F#3" has step 5 + 1 = 6, so it is 42 semitones up, 15 below A4, and sounds at about 185 Hz.
    // A step may leave the octave: "Cb4" has step -1 and equals "B3".
    const int step = static_cast<int>(Octave.find(name[0])) + (altered ? (name[1] == '#' ? 1 : -1) : 0);
    return A4 * std::exp2(((name.back() - '0') * 12 + step - SemitonesToA4) / 12.0);
}

double Beats(const std::string& text)
{
    double beats = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text, so "2x" is refused. An empty text leaves `beats` at 0
    // and fails the second test.
    Require(std::from_chars(text.data(), end, beats).ptr == end && beats > 0, "\"" + text + "\" is not a length");
    return beats;
}

// Adds the notes of one line from `time` on, and gives the time at its end.
double ReadLine(const std::string& line, double beat, double time, std::vector<Note>& notes)
{
    std::istringstream words(line);
    // A length holds for the words after it, up to the end of the line. With a beat of 0.5
    // seconds, "C4:2 E4 -:1 G4" starts C4 at 0, E4 at 1 and G4 at 2.5, and ends at 3.
    double length = beat;
    for (std::string word; words >> word;)
    {
        if (word == "|")
            continue;
        const size_t colon = word.find(':');
        if (colon != word.npos)
            length = Beats(word.substr(colon + 1)) * beat;
        std::istringstream chord(word.substr(0, colon));
        // Notes joined by "+" start together. A "-" ends the loop without a note, but the time
        // below still moves on, which makes it a rest.
        for (std::string name; std::getline(chord, name, '+') && name != "-";)
        {
            const size_t slide = name.find('>');
            const double pitch = Pitch(name.substr(0, slide));
            // "C4>G4" gives the note two different pitches; without a slide both are the same.
            notes.push_back({time, length, pitch, slide == name.npos ? pitch : Pitch(name.substr(slide + 1))});
        }
        time += length;
        // Checked at each word, so that a high repeat count stops early instead of piling up
        // notes.
        Require(time <= LongestClip, "the clip is too long");
    }
    return time;
}

Voice ReadTimbre(const json& object)
{
    RequireKeys(object, {"name", "wave", "harmonics", "volume", "attack", "decay", "release", "lowpass", "highpass",
                         "repeat", "notes"});
    Voice voice;
    voice.wave = object.value("wave", voice.wave);
    const auto waves = {"sine", "triangle", "square", "sawtooth", "pluck", "pinknoise", "whitenoise"};
    Require(std::ranges::count(waves, voice.wave) > 0, "unknown wave \"" + voice.wave + "\"");
    voice.harmonics = object.value("harmonics", voice.harmonics);
    voice.volume = Number(object, "volume", voice.volume, 0, 1);
    voice.attack = Number(object, "attack", voice.attack, 0.001, 10);
    voice.decay = Number(object, "decay", voice.decay, 0, 10);
    voice.release = Number(object, "release", voice.release, 0.001, 10);
    voice.lowpass = Number(object, "lowpass", voice.lowpass, 0, HighestPitch);
    voice.highpass = Number(object, "highpass", voice.highpass, 0, HighestPitch);
    return voice;
}

void AddVoice(const json& object, double beat, Recipe& recipe)
{
    Voice voice = ReadTimbre(object);
    double time = 0;
    // Time runs on from round to round. A fraction is dropped: 2.5 plays twice, as the third round
    // would start at 0.5.
    for (double round = Number(object, "repeat", 1, 1, 1000); round >= 1; --round)
    {
        for (const json& line : object.at("notes"))
            time = ReadLine(line, beat, time, voice.notes);
    }
    // A miscounted bar would otherwise show only as a stumble at the seam.
    Require(!recipe.loop || recipe.voices.empty() || std::abs(time - recipe.length) < SameTime,
            "has " + json(time / beat).dump() + " beats, but the loop has " + json(recipe.length / beat).dump());
    recipe.length = std::max(recipe.length, time);
    recipe.voices.push_back(std::move(voice));
}
} // namespace

Recipe Recipe::Parse(const std::string& text)
{
    const json root = json::parse(text);
    RequireKeys(root, {"tempo", "loop", "peak", "reverb", "voices"});
    Recipe recipe;
    recipe.loop = root.value("loop", recipe.loop);
    recipe.peak = Number(root, "peak", recipe.peak, -60, 0);
    recipe.reverb = Number(root, "reverb", recipe.reverb, 0, 100);
    // A tempo of 120 makes a beat half a second. Without a tempo a beat is one second, so lengths
    // can be written in seconds.
    const double beat = 60 / Number(root, "tempo", 60, 10, 1000);
    for (const json& voice : root.at("voices"))
    {
        try
        {
            AddVoice(voice, beat, recipe);
        }
        catch (const std::exception& error)
        {
            // A voice is appended only once it is complete, so the count of finished voices is the
            // index of the one that failed.
            throw std::runtime_error("voices[" + std::to_string(recipe.voices.size()) + "]: " + error.what());
        }
    }
    Require(recipe.length >= 0.001, "the clip has no notes");
    return recipe;
}

} // namespace hexleap::pack
