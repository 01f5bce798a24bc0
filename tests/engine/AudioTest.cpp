/*
 * Plays generated clips and checks AudioSource and Mixer by numbers. One test has no sound device
 * and follows IsPlaying over stepped time; the other opens the dummy driver and measures the peak
 * of the mix.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

constexpr float Listen = 0.02f;

// One second at a quarter of full level.
Ref<AudioSource> MakeSource(bool loop)
{
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(AudioClip::SampleRate, 8192);
    const auto source = Node::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    return source;
}

TEST(AudioSourceTest, WithoutADeviceAClipPlaysForItsLength)
{
    // Set before Open, which must fail to find such a driver.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    World world;
    EXPECT_FALSE(Service<Mixer>().Open());
    const auto once = MakeSource(false);
    const auto looping = MakeSource(true);
    // The clip lasts 1 second: 0.9 falls within it and 1.1 past it.
    world.Step(0.9f);
    EXPECT_TRUE(once->IsPlaying());
    world.Step(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

TEST(AudioSourceTest, TheMixFollowsItsSources)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const World world;
    Mixer& mixer = Service<Mixer>();
    ASSERT_TRUE(mixer.Open());
    const auto first = MakeSource(true);
    const auto second = MakeSource(true);
    EXPECT_FLOAT_EQ(mixer.MeasurePeak(Listen), 0.5f);
    second->SetVolume(0.5f);
    first->SetMute(true);
    // The first is muted, which leaves 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(mixer.MeasurePeak(Listen), 0.125f);
    second->GetNode().DestroyNow();
    EXPECT_FLOAT_EQ(mixer.MeasurePeak(Listen), 0);
    first->SetMute(false);
    // The returned Ref is dropped, yet the source plays on: 0.25 + 0.25 = 0.5.
    MakeSource(true);
    EXPECT_FLOAT_EQ(mixer.MeasurePeak(Listen), 0.5f);
}

} // namespace
} // namespace engine
