#include "harness/AppTest.h"

#include "platform/audio/Audio.h"
#include "platform/audio/QtAudioBackend.h"
#include "platform/audio/Sound.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

using platform::audio::Audio;
using platform::audio::Sound;

class DemoBookSoundSmoke : public harness::AppTest
{
};

// The shared button sound of the demo book plays through the real multimedia backend on a machine
// without a sound card, and reports its natural end once.
TEST_F(DemoBookSoundSmoke, ButtonSoundPlaysToItsEndWithoutAnAudioDevice)
{
    const QString path = QDir(QStringLiteral(EBOOK_PROGRAM_DIR)).filePath(QStringLiteral("assets/books/button.mp3"));
    ASSERT_TRUE(QFile::exists(path)) << "the demo book is made by scripts/build: " << path.toStdString();
    const Sound sound = Sound::fromFile(path);
    ASSERT_TRUE(sound.isValid());
    ASSERT_GT(sound.lengthMs(), 0);

    Audio::setBackend(std::make_unique<platform::audio::QtAudioBackend>());
    int completions = 0;
    QPointer<platform::audio::SoundChannel> channel = Audio::play(sound);
    ASSERT_TRUE(channel);
    QObject::connect(channel.data(), &platform::audio::SoundChannel::completed, [&] { ++completions; });

    EXPECT_TRUE(waitUntil([&] { return completions > 0; }, 8000));
    pumpEvents();
    EXPECT_EQ(completions, 1);
}

} // namespace
