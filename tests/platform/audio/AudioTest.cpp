/*
 * Checks how the shared audio access swaps its backend: a reset brings a fresh fake and drops the
 * old channels, and an installed backend receives the plays that follow.
 */
#include "AudioTestFixture.h"

#include "platform/audio/FakeAudioBackend.h"

#include <QPointer>

using namespace platform::audio;
using platform::audio::testing::audioFixture;

namespace {

class AudioAccess : public platform::audio::testing::AudioTestFixture
{
};

TEST_F(AudioAccess, ResetGivesAFreshFakeAndEndsTheOldChannelsSilently)
{
    ASSERT_NE(Audio::fakeBackend(), nullptr);
    const Sound sound = Sound::fromFile(audioFixture("tone-16bit.wav"));
    // QPointer turns null when the channel is deleted, which lets the test see that without
    // touching a dead object.
    QPointer<SoundChannel> channel = Audio::play(sound);
    int completions = 0;
    QObject::connect(channel.data(), &SoundChannel::completed, [&] { ++completions; });

    Audio::reset();
    EXPECT_FALSE(channel) << "channels go with their backend";
    EXPECT_NE(Audio::fakeBackend(), nullptr);
    EXPECT_TRUE(Audio::fakeBackend()->plays().empty());
    // Moves the clock on by 1000 so that a completion still scheduled for the old channel would
    // show.
    clock().advance(1000);
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioAccess, SetBackendRoutesPlaysToIt)
{
    auto own = std::make_unique<FakeAudioBackend>();
    // The raw pointer is taken before std::move empties own, since the checks below still need the
    // fake.
    FakeAudioBackend *installed = own.get();
    Audio::setBackend(std::move(own));
    EXPECT_EQ(&Audio::backend(), installed);
    Audio::play(Sound::fromFile(audioFixture("tone-16bit.wav")));
    EXPECT_EQ(installed->playedNames(), QStringList{"tone-16bit"});

    Audio::setBackend(nullptr);  // falls back to a fake rather than to nothing
    EXPECT_NE(Audio::fakeBackend(), nullptr);
}

} // namespace
