/*
 * Reads clips from data and works out a track's value at a given time. FromData goes through the
 * tracks by node path and then by property, and through the events, checking the order of times as
 * it reads. ValueAt relies on what these checks ensure: a track has at least one key, and its keys
 * are sorted by time. Values of all properties are kept as a Vec4, whose meaning depends on the
 * property.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

namespace engine
{
namespace
{

using Property = Clip::Property;

Vec4 ReadValue(const Data& data, Property property)
{
    switch (property)
    {
    case Property::Rotation:
        // A single number is a turn about z.
        return {data.IsNumber() ? Vec3(0, 0, data.As<float>()) : data.As<Vec3>(), 0};
    case Property::Scale: {
        Vec3 scale(1);
        Read(data, scale);
        return {scale, 0};
    }
    case Property::Active:
        return Vec4(data.AsBool() ? 1 : 0);
    case Property::Color: {
        const auto color = data.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    case Property::Alpha:
        return Vec4(data.As<float>());
    case Property::Position:
    case Property::Offset:
        break;
    }
    return {data.As<Vec3>(), 0};
}

// The time that a key or an event begins with.
template <class Entry>
float ReadTime(const Data& data, const std::vector<Entry>& earlier)
{
    // Equal times are allowed; two keys at the same time make a value jump.
    const auto time = data.As<float>();
    if (time < (earlier.empty() ? 0 : earlier.back().time))
        data.Fail("times start at 0 or later and never go back");
    return time;
}

Clip::Track ReadTrack(const std::string& path, const Data& keys, Ease usualEase)
{
    // The choice is cast to Property, so these names must stand in the order of its enumerators.
    const int property =
        keys.MakeString(keys.Key()).AsChoice({"position", "offset", "rotation", "scale", "active", "color", "alpha"});
    Clip::Track track{path, keys.Place(), static_cast<Property>(property), {}};
    for (const Data& key : keys.Elements())
    {
        const auto& parts = key.Elements();
        if (parts.size() != 2 && parts.size() != 3)
            key.Fail("a key is [time, value] or [time, value, ease]");
        const Ease ease = parts.size() == 3 ? parts[2].As<Ease>() : usualEase;
        // Active ignores the ease that was given. Animator takes anything but 0 as on, so a blend
        // from 0 to 1 would switch the node on too early.
        track.keys.push_back({ReadTime(parts[0], track.keys), ReadValue(parts[1], track.property),
                              track.property == Property::Active ? Ease::Step : ease});
    }
    if (track.keys.empty())
        keys.Fail("a track needs a key");
    return track;
}

std::vector<Clip::Event> ReadEvents(const Data& data)
{
    std::vector<Clip::Event> events;
    for (const Data& event : data.Elements())
    {
        const auto& parts = event.Elements();
        if (parts.size() != 2)
            event.Fail("an event is [time, name]");
        events.push_back({ReadTime(parts[0], events), parts[1].AsString()});
    }
    return events;
}

} // namespace

Vec4 Clip::Track::ValueAt(float time) const
{
    // Finds the first key later than the time, so of several keys at the same time the last one
    // counts, and the division below never has a zero divisor. The ease belongs to the key being
    // approached. With linear keys [0, 0] and [2, 10], time 0.5 gives 0 + 10 * 0.25 = 2.5. Before
    // the first key and after the last, their values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    // In this form a value that is held comes out exactly, and asks for no new frame.
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

AssetPtr<Clip> Clip::Decode(const std::string& bytes, std::string_view fileName)
{
    return FromData(Data::Parse(bytes, fileName));
}

AssetPtr<Clip> Clip::FromData(const Data& data)
{
    data.AllowOnly({"note", "length", "loop", "ease", "tracks", "events"});
    auto clip = std::make_shared<Clip>();
    clip->loop = data.Get("loop", false);
    clip->length = data.Get("length", 0.0f);
    if (const Data* nodes = data.Find("tracks"))
        for (const Data& node : nodes->Members())
            for (const Data& keys : node.Members())
                clip->tracks.push_back(ReadTrack(node.Key(), keys, data.Get("ease", Ease::Linear)));
    if (const Data* events = data.Find("events"))
        clip->events = ReadEvents(*events);

    // The written length is only a minimum: with length 1, a last key at 1.5 and a last event at
    // 2, the clip lasts 2.
    for (const Track& track : clip->tracks)
        clip->length = std::max(clip->length, track.keys.back().time);
    if (!clip->events.empty())
        clip->length = std::max(clip->length, clip->events.back().time);
    // Animator wraps the time with fmod by this length, which has no result for 0. Without a loop,
    // 0 is fine: the clip ends at its first Advance.
    if (clip->length <= 0 && clip->loop)
        data.Fail("a clip that loops needs a length");
    return clip;
}

} // namespace engine
