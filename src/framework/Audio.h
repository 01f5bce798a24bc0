#pragma once

#include "engine/core/Asset.h"
#include "framework/SingletonMono.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
struct AudioClip;
class AudioSource;
} // namespace engine

namespace hexleap
{

// Plays every sound of the game by clip name. Its fixed channels and its pool are sources of the start scene.
class Audio : public SingletonMono<Audio>
{
public:
    enum class ChannelType
    {
        None, // an effect, on a channel of the pool
        Backgroud,
        UI,
        Loop,
        Guide,
    };

    // A channel and what it has been asked to play.
    struct AudioPkg : Tracked
    {
        Ref<AudioSource> channel;
        bool isUsed = false;
        bool isTemp = false;
        int latestRequest = 0;
    };

    // Gives the channel of an effect, and nothing for the other types.
    Ref<AudioPkg> Play(const std::string& audioName, ChannelType channelType = ChannelType::None);
    // One of the effects, drawn at random, with a chance of about `precent` in a hundred.
    Ref<AudioPkg> PlayAny(const std::vector<std::string>& audioNames, int precent = 100);
    void PlayUI(const std::string& audioName) { PlayAudio(audioName, UIAudioPkg); }
    void PlayBg(const std::string& audioName) { PlayAudio(audioName, BgAudioPkg); }
    void PlayGuide(const std::string& audioName) { PlayAudio(audioName, GuideAudioPkg); }
    void StopLoop(const std::string& audioName);
    void StopLoopFadeOut(const std::string& audioName, float outTime);

    // After an advert (`isAd`), unmuting goes back to the stored preference. The guide channel is never muted.
    void SetMute(bool mute, bool isAd);
    // Reaches the effects and the UI and guide channels, but not the loops: the timer's warning is always heard.
    void SetAudioChannelVolume(float volume);
    void SetBgChannelVolume(float volume);

    Ref<AudioSource> UIChannel;
    Ref<AudioSource> BgChannel;
    Ref<AudioSource> GuideChannel;
    std::vector<Ref<AudioSource>> channels;

private:
    void Describe(Fields& field) override;
    void OnWake() override;
    void OnUpdate() override;

    AudioPkg& PlayNormal(const std::string& audioName);
    void PlayLoop(const std::string& audioName);
    void PlayAudio(const std::string& audioName, AudioPkg& pkg);
    void StartClip(AudioPkg& pkg, const AssetPtr<AudioClip>& clip);
    Routine AudioFadeOut(std::string audioName, Ref<AudioPkg> pkg, float outTime);
    std::unique_ptr<AudioPkg> MakeChannel(const std::string& name);

    bool isMute = false;
    float m_effectVolume = 1;
    std::map<std::string, AssetPtr<AudioClip>> audioDict;
    AudioPkg UIAudioPkg;
    AudioPkg BgAudioPkg;
    AudioPkg GuideAudioPkg;
    std::vector<std::unique_ptr<AudioPkg>> audioChannels;
    std::vector<std::unique_ptr<AudioPkg>> m_tempChannels;
    std::map<std::string, std::unique_ptr<AudioPkg>> loopChannels;
};

} // namespace hexleap
