/*
 * Plays sounds on fixed channels, on a pool from the scene, on temporary channels made when the
 * pool is full, and on one channel for each running loop. Play picks the channel, PlayAudio finds
 * the clip in audioDict or loads it, and StartClip sets it going, perhaps some frames later.
 * OnUpdate hands finished pool channels back and drops temporary ones whose source is gone. The
 * mute state and the effect volume are remembered for channels made later.
 */
#include "framework/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Fields.h"
#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"
#include "framework/utility/Random.h"

#include <algorithm>
#include <array>

namespace hexleap
{

namespace
{

bool MutedByPreference()
{
    return Preferences::GetInt("Setting_Audio", 1) == 0;
}

// A scene without an Audio of its own has no fixed channels.
void SetVolume(const Ref<AudioSource>& source, float volume)
{
    if (source)
        source->SetVolume(volume);
}

void SetMuted(const Ref<AudioSource>& source, bool mute)
{
    if (source)
        source->SetMute(mute);
}

} // namespace

void Audio::Describe(Fields& field)
{
    field("UIChannel", UIChannel);
    field("BgChannel", BgChannel);
    field("GuideChannel", GuideChannel);
    field("channels", channels);
}

void Audio::OnWake()
{
    SingletonMono::OnWake();
    for (const Ref<AudioSource>& source : channels)
        audioChannels.emplace_back(std::make_unique<AudioPkg>())->channel = source;
    UIAudioPkg.channel = UIChannel;
    BgAudioPkg.channel = BgChannel;
    GuideAudioPkg.channel = GuideChannel;
    SetMute(MutedByPreference(), false);
}

void Audio::OnUpdate()
{
    for (const auto& pkg : audioChannels)
    {
        // A channel still waiting for its clip is not playing either and is freed here; StartClip
        // claims it again.
        if (!pkg->isUsed || pkg->channel->IsPlaying())
            continue;
        pkg->isUsed = false;
        pkg->channel->SetClip(nullptr);
    }
    std::erase_if(m_tempChannels, [](const auto& pkg) { return !pkg->channel; });
}

Ref<Audio::AudioPkg> Audio::Play(const std::string& audioName, ChannelType channelType)
{
    constexpr std::array TypeNames = {"None", "Backgroud", "UI", "Loop", "Guide"};
    const auto type = static_cast<size_t>(channelType);
    Log::Info("播放音效:{0}  类型:{1}", audioName, type < TypeNames.size() ? TypeNames[type] : "?");
    switch (channelType)
    {
    case ChannelType::None:
        return &PlayNormal(audioName);
    case ChannelType::Backgroud:
        PlayBg(audioName);
        break;
    case ChannelType::UI:
        PlayUI(audioName);
        break;
    case ChannelType::Guide:
        PlayGuide(audioName);
        break;
    case ChannelType::Loop:
        PlayLoop(audioName);
        break;
    }
    return nullptr;
}

Ref<Audio::AudioPkg> Audio::PlayAny(const std::vector<std::string>& audioNames, int precent)
{
    const auto name = Utility::GetRandomOfArray(audioNames);
    return name && std::cmp_greater_equal(precent, Utility::RandomIndex(101)) ? &PlayNormal(*name) : nullptr;
}

void Audio::StopLoop(const std::string& audioName)
{
    // extract takes the entry out of the map, but `loop` keeps the package alive until its node is
    // destroyed.
    if (const auto loop = loopChannels.extract(audioName))
        loop.mapped()->channel->GetNode().DestroyNow();
}

void Audio::StopLoopFadeOut(const std::string& audioName, float outTime)
{
    if (const auto loop = loopChannels.find(audioName); loop != loopChannels.end())
        StartRoutine(AudioFadeOut(audioName, loop->second.get(), outTime));
}

void Audio::SetMute(bool mute, bool isAd)
{
    // With the preference at 0, SetMute(false, true) leaves the sound muted, while SetMute(false,
    // false) turns it on.
    isMute = mute || (isAd && MutedByPreference());
    SetMuted(UIChannel, isMute);
    SetMuted(BgChannel, isMute);
    for (const Ref<AudioSource>& source : channels)
        SetMuted(source, isMute);
    for (const auto& pkg : m_tempChannels)
        SetMuted(pkg->channel, isMute);
    for (const auto& [name, pkg] : loopChannels)
        SetMuted(pkg->channel, isMute);
}

void Audio::SetAudioChannelVolume(float volume)
{
    // Kept for the temporary channels that PlayNormal makes later.
    m_effectVolume = volume;
    SetVolume(UIChannel, volume);
    SetVolume(GuideChannel, volume);
    for (const Ref<AudioSource>& source : channels)
        SetVolume(source, volume);
    for (const auto& pkg : m_tempChannels)
        SetVolume(pkg->channel, volume);
}

void Audio::SetBgChannelVolume(float volume)
{
    SetVolume(BgChannel, volume);
}

// The reference stays good while the lists grow, because they hold pointers to the packages.
Audio::AudioPkg& Audio::PlayNormal(const std::string& audioName)
{
    const auto free = std::ranges::find(audioChannels, false, &AudioPkg::isUsed);
    AudioPkg& pkg =
        free != audioChannels.end() ? **free : *m_tempChannels.emplace_back(MakeChannel("~temp:" + audioName));
    if (free == audioChannels.end())
    {
        // Must be set before PlayAudio: a known clip starts at once, and StartClip reads the flag
        // to arrange the node's end.
        pkg.isTemp = true;
        pkg.channel->SetVolume(m_effectVolume);
    }
    pkg.isUsed = true;
    PlayAudio(audioName, pkg);
    return pkg;
}

void Audio::PlayLoop(const std::string& audioName)
{
    // A loop that is already there goes on undisturbed, even while it is fading out.
    if (loopChannels.contains(audioName))
        return;
    AudioPkg& pkg = *(loopChannels[audioName] = MakeChannel("~loop:" + audioName));
    pkg.channel->SetLoop(true);
    PlayAudio(audioName, pkg);
}

void Audio::PlayAudio(const std::string& audioName, AudioPkg& pkg)
{
    // Numbers the requests of this channel. If A is still loading as request 1 when B is asked for
    // as 2, A's arrival finds 1 != 2: it is kept in audioDict but not played.
    const int request = ++pkg.latestRequest;
    if (const auto known = audioDict.find(audioName); known != audioDict.end())
    {
        StartClip(pkg, known->second);
        return;
    }

    const auto arrived = [this, audioName, request, channel = Ref(&pkg)](const AssetPtr<AudioClip>& clip) {
        audioDict[audioName] = clip;
        if (channel && channel->latestRequest == request)
            StartClip(*channel, clip);
    };
    // Buttons are pressed before the packages are there; that is no fault, they are just silent.
    ResourceManager& resources = ResourceManager::Instance();
    if (!resources.IsReady() || !resources.LoadAsync<AudioClip>("Audio/" + audioName, *this, arrived))
        StartClip(pkg, nullptr);
}

void Audio::StartClip(AudioPkg& pkg, const AssetPtr<AudioClip>& clip)
{
    if (!pkg.channel)
        return;
    pkg.channel->SetClip(clip);
    if (clip)
    {
        // The channel was freed if the clip took a frame to arrive.
        pkg.isUsed = true;
        pkg.channel->Play();
    }
    // Once the node is gone, `channel` is null, by which OnUpdate knows that the package can go
    // too. Without a clip there is nothing to wait for.
    if (pkg.isTemp)
        pkg.channel->After(clip ? clip->Length() : 0, [&node = pkg.channel->GetNode()] { node.Destroy(); });
}

// The name and the Ref are taken by value, because the routine outlives the call that started it.
// A loop stopped in the meantime leaves pkg null.
Routine Audio::AudioFadeOut(std::string audioName, Ref<AudioPkg> pkg, float outTime)
{
    // With outTime 1 and frames of 0.25 s the volumes are 0.75, 0.5, 0.25 and 0; as 1 <= 1, one
    // more silent frame follows before the loop is stopped. An outTime of 0 never reaches the
    // division.
    for (float timer = 0; timer <= outTime;)
    {
        co_await NextFrame;
        if (!pkg)
            co_return;
        timer += Time::Delta();
        pkg->channel->SetVolume(timer < outTime ? 1 - timer / outTime : 0);
    }
    StopLoop(audioName);
}

std::unique_ptr<Audio::AudioPkg> Audio::MakeChannel(const std::string& name)
{
    auto pkg = std::make_unique<AudioPkg>();
    pkg->channel = Node::Create(name, &GetNode())->AddComponent<AudioSource>();
    pkg->channel->SetMute(isMute);
    pkg->isUsed = true;
    return pkg;
}

} // namespace hexleap
