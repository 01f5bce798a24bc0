/*
 * Turns a recipe into a WAV clip by mixing in memory and leaving the sound itself to sox. Each
 * note becomes one sox command, whose raw samples are added to a shared mix that grows as needed.
 * Reverb comes next, then either the loop's tail is folded back or the silent end is cut off. The
 * final level is set last, because the steps before it change the peak.
 */
#include "pack/Synthesiser.h"

#include "pack/Work.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

namespace hexleap::pack
{

namespace
{
using Samples = std::vector<float>;

constexpr int SampleRate = 22050;
// Headerless mono samples on a standard stream. Its place in the command makes it sox's input or
// output, so the reverb call needs it twice.
const std::string Raw = " -t f32 -c 1 -r " + std::to_string(SampleRate) + " - ";
// sox clips at 1, so whatever goes through it is kept well below.
constexpr double Headroom = 0.25;

size_t ToSamples(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

// -R fixes the seed of its noise, and -D leaves out dither: the same recipe gives the same bytes.
std::string Sox(const std::string& arguments, const Samples& input = {})
{
    std::istringstream words("sox -R -D " + arguments);
    return RunProgram({std::istream_iterator<std::string>(words), {}},
                      {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(float)});
}

Samples FromRaw(const std::string& bytes)
{
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// The sox arguments that sound one note: a channel for each harmonic, mixed down, filtered and faded.
std::string NoteArguments(const Voice& voice, const Note& note)
{
    // The sound lasts at least attack plus release, so the two fades do not overlap. A length of
    // 0.1 and a release of 0.05 give 0.15 seconds.
    const double length = std::max(note.length, voice.attack) + voice.release;
    std::ostringstream line;
    line << std::fixed << "-r " << SampleRate << " -c " << voice.harmonics.size() << " -n" << Raw << "synth " << length;
    for (size_t i = 0; i < voice.harmonics.size(); ++i)
    {
        const auto multiple = static_cast<double>(i + 1);
        // With pitch 220, volume 1 and harmonics {1, 0.5}, the channels sound 220 and 440, mixed
        // at 0.25 and 0.125.
        line << ' ' << voice.wave << ' ' << note.pitch * multiple;
        if (note.endPitch != note.pitch)
            line << '/' << note.endPitch * multiple;
    }
    line << " remix -m ";
    for (size_t i = 0; i < voice.harmonics.size(); ++i)
        line << (i > 0 ? "," : "") << i + 1 << 'v' << voice.harmonics[i] * voice.volume * Headroom;
    if (voice.lowpass > 0)
        line << " lowpass " << voice.lowpass;
    if (voice.highpass > 0)
        line << " highpass " << voice.highpass;
    line << " fade h " << voice.attack << ' ' << length << ' ' << voice.release;
    return line.str();
}

void AddVoice(const Voice& voice, Samples& mix)
{
    // Keyed by the whole command, so notes of a voice that differ only in their start share one
    // run of sox.
    std::map<std::string, Samples> played;
    // The level is multiplied by this at each sample, and is down to about 0.37 after decay
    // seconds.
    const double fading = voice.decay > 0 ? std::exp(-1 / (voice.decay * SampleRate)) : 1;
    for (const Note& note : voice.notes)
    {
        const std::string arguments = NoteArguments(voice, note);
        Samples& sound = played[arguments];
        if (sound.empty())
            sound = FromRaw(Sox(arguments));
        const size_t start = ToSamples(note.start);
        mix.resize(std::max(mix.size(), start + sound.size()));
        double level = 1;
        for (size_t i = 0; i < sound.size(); ++i, level *= fading)
            mix[start + i] += static_cast<float>(sound[i] * level);
    }
}

void Normalise(Samples& mix, double peak)
{
    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw std::runtime_error("the clip is silent");
    for (float& sample : mix)
        sample *= static_cast<float>(peak) / loudest;
}

// What rings on past the end sounds at the start, as it would in a second round: the loop has no seam.
void WrapTail(Samples& mix, size_t length)
{
    // With a length of 100, sample 250 is added to sample 50. The length must be above zero.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void TrimSilence(Samples& mix)
{
    constexpr float Inaudible = 0.0005f;
    // Scaling to 1 makes the threshold relative to the peak, and leaves a loud sample that ends
    // the loop before the mix is empty.
    Normalise(mix, 1);
    while (std::abs(mix.back()) < Inaudible)
        mix.pop_back();
}
} // namespace

std::string Synthesise(const Recipe& recipe)
{
    Samples mix(ToSamples(recipe.length));
    for (const Voice& voice : recipe.voices)
        AddVoice(voice, mix);
    if (recipe.reverb > 0)
    {
        // Voices that sound together can add up to more than 1, which sox would clip.
        Normalise(mix, Headroom);
        mix = FromRaw(Sox(Raw + Raw + "pad 0 3 reverb " + std::to_string(recipe.reverb) + " 60 80 0 12 -3", mix));
    }
    if (recipe.loop)
        WrapTail(mix, ToSamples(recipe.length));
    else
        TrimSilence(mix);
    // The peak is in decibels: -12 becomes an amplitude of about 0.25.
    Normalise(mix, std::pow(10, recipe.peak / 20));
    return Sox(Raw + "-t wav -b 16 -e signed -", mix);
}

} // namespace hexleap::pack
