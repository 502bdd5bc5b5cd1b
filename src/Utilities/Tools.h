#pragma once

#include "Utilities/UnitTypeAndNumber.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Texture.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class DisplayObject;
class FrameClip;
class Image;
class Sprite;
class TextField;
} // namespace platform::display

namespace Utilities {

// The formatted text fields an exercise draws together when it is shown; the exercise owns them.
using CustomTexts = std::vector<std::unique_ptr<platform::display::TextField>>;

// Small helpers used all over the program: the shared sounds, the reward of the open page,
// random numbers and lists, copies, tweens, paths in the program folder, names and platform codes.
class Tools
{
public:
    Tools() = delete;

    // Each starts its sound from the beginning; the sound is loaded on first use and kept.
    // A sound that cannot be loaded plays silently (no channel).
    static platform::audio::SoundChannel *playCorrectSound();
    static platform::audio::SoundChannel *playWrongSound();
    static platform::audio::SoundChannel *playButtonSound();

    // Shows the reward animation of the open page through the hook that the navigation sets
    // (it knows the chain of screens down to the page); nothing without a hook.
    static void playBravo();
    static void setPlayBravoHook(std::function<void()> hook);

    static std::unique_ptr<platform::display::Sprite> createSprite(QImage bitmap);
    static std::unique_ptr<platform::display::Image> getImageFromClass(QImage bitmap);
    static platform::display::Texture getTextureFromClass(QImage bitmap);

    // lo + floor(random * (hi - lo + 1)), whatever the order of a and b: for whole bounds a
    // whole number between them, both included.
    static double randomNumberBetween(double a, double b);
    // Puts the elements in a random order, every order as likely; no passes leave it as it is.
    template <typename T>
    static void shuffleArray(QList<T> &list, int passes = 100);
    // True when the current time in milliseconds is even.
    static bool randomBoolean();
    // A deep copy of plain data: records, lists, texts, numbers, flags.
    static QVariant clone(const QVariant &value);

    // Animates one property of `target` to `endValue` over `duration` seconds on the frame clock.
    static platform::anim::WorkId tween(QObject *target, const QByteArray &property, double endValue,
                                        double duration = 0.3, const QString &transition = QStringLiteral("linear"));
    // Lets the clip run on the frame clock, once however often it is asked.
    static void addToSystemJuggler(platform::display::FrameClip *clip);

    static bool string2boolean(const QString &text);
    static QString replace(const QString &text, const QString &search, const QString &replacement);
    // min, min + 1, ... max; empty when min > max.
    static QList<int> generateArray(int min, int max);
    // A new list of the elements in random order; `list` is emptied.
    template <typename T>
    static QList<T> randomiseArray(QList<T> &list);

    // Hides the object, takes it from its parent, frees what it shows and deletes it later.
    // Safe for null and for an object already unloaded. `kind` has no effect.
    static void unload(platform::display::DisplayObject *object, const QString &kind = {});

    // A formatted HTML text field appended to `customTxts`, not put on the display: x and y
    // rounded to the nearest whole number (halves up), width and height rounded up.
    // `verticalAlign` has no effect.
    static platform::display::TextField &addCustomText(CustomTexts &customTxts, const QString &text, double x,
                                                       double y, double width, double height,
                                                       const QString &font = QStringLiteral("Arial"),
                                                       double size = 14, quint32 color = 0x000000, bool bold = false,
                                                       const QString &horizontalAlign = QStringLiteral("center"),
                                                       const QString &verticalAlign = QStringLiteral("center"));

    // The address of `path` inside the program folder, after dropping everything up to its
    // last "../". It never leaves the folder; with `traceable`, a console line says the address.
    static QUrl append2AppURL(const QString &path, bool traceable = false);
    // The same as a local file path.
    static QString appFilePath(const QString &path);
    // The part of an asset path that `appFilePath` keeps below the program folder: everything up
    // to the last "../" dropped, "." and ".." segments resolved within it. Empty when nothing is left.
    static QString relativeAssetPath(const QString &path);

    // `publisherName` and `bookName` of Application from the descriptor's copyright and name.
    static void setPublisherAndAppName();
    static UnitTypeAndNumber getUnitTypeAndNumber(const QString &text);
    static QString capitalizeFirstLetter(const QString &word);
    // The data read as UTF-8 JSON; a null value when it is not JSON.
    static QVariant getObjectFromJSON(const QByteArray &data);
    // From the operating system's description: "WIN", "MAC", "LIN", "IOS" or "N/A".
    static QString getOS();
    // Numbers and texts compared by value, so 3 and "3" are equal.
    static bool existsInArray(const QVariantList &list, const QVariant &value);

    // A number as the console shows it: 240, 159.5, -0.5, 1.0417.
    static QString numberToString(double value);

    // Test-only: forgets the loaded sounds and the reward hook.
    static void resetStatics();
};

template <typename T>
void Tools::shuffleArray(QList<T> &list, int passes)
{
    // One shuffle already makes every order as likely; further passes would change nothing.
    if (passes > 0)
        std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
}

template <typename T>
QList<T> Tools::randomiseArray(QList<T> &list)
{
    QList<T> result;
    result.reserve(list.size());
    while (!list.isEmpty()) {
        const auto index = static_cast<qsizetype>(randomNumberBetween(0, static_cast<double>(list.size()) - 1));
        result.append(list.takeAt(index));
    }
    return result;
}

} // namespace Utilities
