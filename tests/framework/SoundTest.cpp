/*
 * Plays clips through the game's audio object and looks at the sources behind it. Start replaces
 * that object with a fresh one from the Sounds prefab, and clips arrive only after some time has
 * been stepped. Temporary and looping sources carry the clip's name after a prefix, which is how
 * the tests find them and notice that they are gone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/AudioTool.h"
#include "framework/Const.h"
#include "support/GameWorld.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using Channel = Audio::ChannelType;

class Sound : public testing::Test
{
protected:
    static Audio& Start()
    {
        // An earlier instance has to go first, so that Instance returns the one made from the
        // prefab.
        Audio::Destroy();
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        return Audio::Instance();
    }

    static Ref<AudioSource> Source(std::string_view name) { return Audio::Instance().TryFind<AudioSource>(name); }

    // Occupies every pooled channel, so that the next effect needs a temporary one.
    static void FillPool(Audio& audio)
    {
        for (size_t i = 0; i < audio.channels.size(); ++i)
            audio.Play("pass");
    }

    static constexpr double Loading = 0.15;
    GameWorld game;
};

TEST_F(Sound, MusicFromItsPackageReachesTheMixUntilItIsSwitchedOff)
{
    // Has to be set before Open, since SDL picks its driver when the audio starts; the dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Service<Mixer>().Open());
    Start().Play("background", Channel::Backgroud);
    StepWorld(Loading);
    EXPECT_GT(Service<Mixer>().MeasurePeak(0.3f), 0.01f);

    Const::SetPlayBGMusic(false);
    EXPECT_EQ(Service<Mixer>().MeasurePeak(0.1f), 0);
    // The default of 1 differs from the expected 0, so the value must really have been stored.
    EXPECT_EQ(Preferences::GetInt(Const::PrefsStr_Play_BGMusic, 1), 0);
}

TEST_F(Sound, ATemporaryChannelFollowsTheEffectVolumeAndGoesAway)
{
    Audio& audio = Start();
    Const::SetPlaySound(false);
    FillPool(audio);
    audio.Play("fail");
    audio.Play("no such clip");
    audio.Play("warning", Channel::Loop);
    StepWorld(Loading);

    EXPECT_EQ(game.log.TakeErrors("can't load asset at path:Audio/no such clip"), 1);
    EXPECT_FALSE(Source("~temp:no such clip"));
    EXPECT_TRUE(Source("~temp:fail")->IsPlaying());
    EXPECT_EQ(Source("~temp:fail")->Volume(), 0);
    // The loop keeps its full volume although the effects are switched off.
    EXPECT_EQ(Source("~loop:warning")->Volume(), 1);

    // Long enough for the clips to end: the temporary source is destroyed, and the pool is free
    // again from its first channel.
    StepWorld(10);
    EXPECT_FALSE(Source("~temp:fail"));
    EXPECT_EQ(audio.Play("click")->channel, audio.channels.front());
}

TEST_F(Sound, AClipThatArrivesLateYieldsToALaterRequest)
{
    Audio& audio = Start();
    audio.Play("action", Channel::Backgroud);
    StepWorld(Loading);
    const auto action = audio.BgChannel->Clip();

    audio.Play("background", Channel::Backgroud);
    // The clip of this request is already loaded, while background is still on its way and must
    // not take over when it arrives.
    audio.Play("action", Channel::Backgroud);
    audio.Play("warning", Channel::Loop);
    // Stopped before its clip has come, so no source may turn up later.
    audio.StopLoop("warning");
    StepWorld(Loading);
    EXPECT_EQ(audio.BgChannel->Clip(), action);
    EXPECT_FALSE(Source("~loop:warning"));
}

TEST_F(Sound, ALoopPlaysOnceCopiesTheMuteAndFadesAway)
{
    Preferences::SetInt("Setting_Audio", 0);
    Audio& audio = Start();
    audio.Play("warning", Channel::Loop);
    const Ref<AudioSource> loop = Source("~loop:warning");
    audio.Play("warning", Channel::Loop);
    audio.SetMute(false, true);
    EXPECT_TRUE(loop->IsMuted() && audio.BgChannel->IsMuted() && !audio.GuideChannel->IsMuted());

    AudioTool::StopLoopFadeOut("warning", 2);
    StepWorld(1.5);
    // The volume falls evenly over two seconds: after 1.5 s it is 1 - 1.5 / 2 = 0.25. The
    // tolerance covers the length of a frame.
    EXPECT_NEAR(loop->Volume(), 0.25f, 0.02f);
    StepWorld(0.6);
    EXPECT_FALSE(Source("~loop:warning"));
}

} // namespace
} // namespace hexleap
