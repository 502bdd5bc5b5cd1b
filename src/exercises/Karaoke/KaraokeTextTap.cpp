/*
 * Finds the karaoke line a touch ended on and plays that line's sound, with the line highlighted
 * meanwhile. The exercise supplies the assets and keeps the sound channel, so it can stop the
 * sound later.
 */
#include "exercises/Karaoke/KaraokeTextTap.h"

#include "exercises/ExerciseBase.h"

#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Karaoke {

using platform::console::Console;

qsizetype KaraokeTextTap::tappedNumber(const KaraokeTexts &texts, const platform::display::TouchEvent &event)
{
    // The first match in list order wins, so of two overlapping fields the earlier line is taken.
    for (qsizetype number = 0; number < texts.size(); ++number) {
        const platform::display::TextField *field = texts.at(number).textField;
        if (field && event.touch(field, platform::display::TouchPhase::Ended))
            return number;
    }
    return -1;
}

void KaraokeTextTap::play(ExerciseBase &exercise, const KaraokeTexts &texts, qsizetype number, quint32 highlightColor,
                          const QString &consoleName)
{
    if (number < 0 || number >= texts.size())
        return;
    const QString shownNumber = QString::number(number + 1);
    Console::line(consoleName + QStringLiteral(", text ") + shownNumber + QStringLiteral(" pressed"));
    // A line whose sound is cut off here gets no end notice; the colours below make up for it.
    platform::audio::Audio::stopAll();
    showOwnColors(texts);
    const KaraokeText &text = texts.at(number);
    text.showColor(highlightColor);
    // Sound names count from 0 and console messages from 1: index 2 plays the sound ending in
    // "sound_2" and is written as text 3.
    const QString soundName = exercise.filesPrefix() + QStringLiteral("sound_") + QString::number(number);
    // Without such a sound the line still lights, and it keeps that colour until something
    // recolours it.
    if (!exercise.assets().hasSound(soundName))
        return;
    exercise.soundChannel = platform::audio::Audio::play(exercise.assets().sound(soundName));
    if (!exercise.soundChannel)
        return;
    // With the exercise as context, Qt drops the connection when the exercise is destroyed. The
    // handler copies what it needs, and the copied field pointer turns null if the field goes
    // first.
    QObject::connect(exercise.soundChannel.data(), &platform::audio::SoundChannel::completed, &exercise,
                     [consoleName, shownNumber, field = text.textField, ownColor = text.ownColor] {
                         Console::line(consoleName + QStringLiteral(", sound ") + shownNumber +
                                       QStringLiteral(" played."));
                         if (field)
                             field->setColor(QColor::fromRgb(static_cast<QRgb>(ownColor)));
                     });
}

} // namespace exercises::Karaoke
