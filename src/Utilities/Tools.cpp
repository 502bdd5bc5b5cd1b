/*
 * A collection of static helpers for sounds, images, variants, texts, asset paths and application
 * data. Most keep no state; the exceptions are three sounds and one hook, which live together in a
 * single struct behind statics() and are cleared together by resetStatics(). Path handling is
 * layered: relativeAssetPath() reduces a path, appFilePath() puts it under the program folder, and
 * the sounds and append2AppURL() build on that.
 */
#include "Utilities/Tools.h"

#include "Application.h"
#include "Utilities/XMLTools.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Sound.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <cmath>
#include <optional>

namespace Utilities {

using platform::audio::Sound;
using platform::audio::SoundChannel;
namespace display = platform::display;

namespace {

struct ToolsStatics
{
    std::optional<Sound> correctSound;
    std::optional<Sound> wrongSound;
    std::optional<Sound> buttonSound;
    std::function<void()> playBravoHook;
};

// A local static is built at the first call, so code that runs during static initialisation can
// use it too.
ToolsStatics &statics()
{
    static ToolsStatics values;
    return values;
}

// The file is read only when the slot is empty, so a sound is loaded at its first play and reused
// afterwards. A path passed for a filled slot has no effect.
SoundChannel *playShared(std::optional<Sound> &slot, const QString &path)
{
    if (!slot)
        slot = Sound::fromFile(Tools::appFilePath(path));
    return platform::audio::Audio::play(*slot);
}

// Flags are left out on purpose of the comparison below, which turns them into numbers first.
// Types not listed here, such as short, end in the plain QVariant comparison.
bool isNumeric(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// Equality of the runtime's loose comparison for numbers, texts and flags.
bool looselyEqual(const QVariant &left, const QVariant &right)
{
    // Flags must be converted before the type tests, which do not know them: true then compares as
    // 1 and false as 0, whatever the other side holds.
    if (left.typeId() == QMetaType::Bool)
        return looselyEqual(QVariant(left.toBool() ? 1.0 : 0.0), right);
    if (right.typeId() == QMetaType::Bool)
        return looselyEqual(left, QVariant(right.toBool() ? 1.0 : 0.0));
    if (isNumeric(left) && isNumeric(right))
        return left.toDouble() == right.toDouble();
    if (isText(left) && isText(right))
        return left.toString() == right.toString();
    if (isNumeric(left) && isText(right)) {
        // A text that cannot be read as a number equals no number.
        const auto number = XMLTools::readNumber(right.toString());
        return number && *number == left.toDouble();
    }
    // Swapping the sides lets the branch above do the reading; the recursion ends there after one
    // step.
    if (isText(left) && isNumeric(right))
        return looselyEqual(right, left);
    return left == right;
}

} // namespace

SoundChannel *Tools::playCorrectSound()
{
    return playShared(statics().correctSound, QStringLiteral("assets/books/correct.mp3"));
}

SoundChannel *Tools::playWrongSound()
{
    return playShared(statics().wrongSound, QStringLiteral("assets/books/wrong.mp3"));
}

SoundChannel *Tools::playButtonSound()
{
    return playShared(statics().buttonSound, QStringLiteral("assets/books/button.mp3"));
}

void Tools::playBravo()
{
    // Calling an empty std::function throws, so without a hook nothing happens.
    if (statics().playBravoHook)
        statics().playBravoHook();
}

void Tools::setPlayBravoHook(std::function<void()> hook)
{
    // The new hook replaces the earlier one, and an empty one switches playBravo() off.
    statics().playBravoHook = std::move(hook);
}

std::unique_ptr<display::Sprite> Tools::createSprite(QImage bitmap)
{
    auto sprite = std::make_unique<display::Sprite>();
    // release() gives up the smart pointer's ownership, so from here on the image relies on the
    // sprite to delete it.
    sprite->addChild(getImageFromClass(std::move(bitmap)).release());
    return sprite;
}

std::unique_ptr<display::Image> Tools::getImageFromClass(QImage bitmap)
{
    return std::make_unique<display::Image>(getTextureFromClass(std::move(bitmap)));
}

display::Texture Tools::getTextureFromClass(QImage bitmap)
{
    display::Texture texture = display::Texture::fromImage(bitmap);
    // QImage shares its pixels, so this drops only this function's hold on them; a copy kept by
    // the caller stays valid.
    bitmap = QImage();
    return texture;
}

double Tools::randomNumberBetween(double a, double b)
{
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    // The added 1 makes both whole-number bounds reachable, as generateDouble() stays below 1: for
    // 1 and 6 the product runs from 0 to just under 6, its floor from 0 to 5, and the result from
    // 1 to 6. The bounds may come in either order.
    return low + std::floor(QRandomGenerator::global()->generateDouble() * (high - low + 1));
}

// The parity of the clock's millisecond decides, so calls within the same millisecond agree.
bool Tools::randomBoolean()
{
    return QDateTime::currentMSecsSinceEpoch() % 2 == 0;
}

// Rebuilds maps, hashes and lists level by level through recursion. Other values are returned as
// they are, so a pointer held in a variant still leads to the same object.
QVariant Tools::clone(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        QVariantMap copy;
        // One local copy supplies both iterators; two calls of toMap() would give iterators of two
        // different maps.
        const QVariantMap original = value.toMap();
        for (auto it = original.cbegin(); it != original.cend(); ++it)
            copy.insert(it.key(), clone(it.value()));
        return copy;
    }
    case QMetaType::QVariantHash: {
        QVariantHash copy;
        const QVariantHash original = value.toHash();
        for (auto it = original.cbegin(); it != original.cend(); ++it)
            copy.insert(it.key(), clone(it.value()));
        return copy;
    }
    case QMetaType::QVariantList: {
        QVariantList copy;
        for (const QVariant &element : value.toList())
            copy.append(clone(element));
        return copy;
    }
    default:
        return value;
    }
}

platform::anim::WorkId Tools::tween(QObject *target, const QByteArray &property, double endValue, double duration,
                                    const QString &transition)
{
    platform::anim::TweenOptions options;
    options.easing = transition;
    // The duration comes in seconds and the frame clock takes milliseconds: 0.5 becomes 500.
    return platform::anim::FrameClock::instance().tween(target, duration * 1000.0, {{property, endValue}},
                                                        std::move(options));
}

void Tools::addToSystemJuggler(display::FrameClip *clip)
{
    if (clip)
        clip->play();
}

bool Tools::string2boolean(const QString &text)
{
    // The match is exact: "True", "1" and " true" all give false.
    return text == QLatin1String("true");
}

QString Tools::replace(const QString &text, const QString &search, const QString &replacement)
{
    if (search.isEmpty()) {
        // Splitting at the empty text cuts between every character.
        QStringList characters;
        for (const QChar character : text)
            characters.append(QString(character));
        // The replacement goes between characters and not at the ends: "abc" with "-" gives
        // "a-b-c".
        return characters.join(replacement);
    }
    // QString::replace() edits in place, so it works on a copy of the constant argument.
    return QString(text).replace(search, replacement);
}

// Both ends are included: 2 and 5 give 2, 3, 4, 5. A min above max gives an empty list, and max
// must stay below the largest int so that the counter can pass it.
QList<int> Tools::generateArray(int min, int max)
{
    QList<int> list;
    for (int value = min; value <= max; ++value)
        list.append(value);
    return list;
}

void Tools::unload(display::DisplayObject *object, const QString &kind)
{
    Q_UNUSED(kind);
    if (!object)
        return;
    object->setVisible(false);
    // Disposing an image drops its texture handle: a texture of its own is freed, an atlas that
    // others still show stays.
    object->removeFromParent(true);
}

display::TextField &Tools::addCustomText(CustomTexts &customTxts, const QString &text, double x, double y,
                                         double width, double height, const QString &font, double size,
                                         quint32 color, bool bold, const QString &horizontalAlign,
                                         const QString &verticalAlign)
{
    Q_UNUSED(verticalAlign);
    display::TextFormat format;
    format.fontName = font;
    format.size = size;
    // The mask keeps red, green and blue and drops the top byte: 0x80FF0000 becomes 0xFF0000.
    format.color = QColor::fromRgb(color & 0xFFFFFFu);
    format.bold = bold;
    format.align = display::horizontalAlignFromName(horizontalAlign);

    auto field = std::make_unique<display::TextField>(std::ceil(width), std::ceil(height), text, format);
    field->setHtml(true);
    // Halves round upwards, below zero too: -2.5 becomes -2, where std::round would give -3.
    field->setXY(std::floor(x + 0.5), std::floor(y + 0.5));
    customTxts.push_back(std::move(field));
    // The list owns the field, so the reference is good only as long as the field stays in it.
    return *customTxts.back();
}

QString Tools::appFilePath(const QString &path)
{
    const QString relative = relativeAssetPath(path);
    const QString folder = QDir::cleanPath(Application::applicationDirectory());
    // An empty remainder names the program folder itself, without a trailing slash.
    return relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative;
}

QString Tools::relativeAssetPath(const QString &path)
{
    // Asset data writes paths relative to the program folder, sometimes from a folder below it
    // ("../assets/..."). Backslashes count as separators, so "..\" climbs no further than "../"
    // does, and what is left is read segment by segment so that no absolute path, drive or
    // trailing ".." takes the result out of the folder.
    QString relative = path;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Everything up to the last climb is dropped: "books\..\..\assets/./a.png" leaves
    // "assets/./a.png", which the loop turns into "assets/a.png". Skipping empty parts also
    // removes a leading slash.
    const qsizetype lastClimb = relative.lastIndexOf(QLatin1String("../"));
    if (lastClimb >= 0)
        relative = relative.mid(lastClimb + 3);

    QStringList kept;
    for (const QString &segment : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("."))
            continue;
        if (segment == QLatin1String("..")) {
            // After the cut above, ".." can only be the last segment. It takes back the segment
            // before it, so "a/b/.." gives "a", and with nothing before it, it is ignored.
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept.append(segment);
    }
    return kept.join(QLatin1Char('/'));
}

QUrl Tools::append2AppURL(const QString &path, bool traceable)
{
    // fromLocalFile() makes a file URL from a plain path, so callers need not add the scheme
    // themselves.
    const QUrl url = QUrl::fromLocalFile(appFilePath(path));
    if (traceable)
        platform::console::Console::line(QStringLiteral("append2AppURL:") + url.toString());
    return url;
}

void Tools::setPublisherAndAppName()
{
    const platform::runtime::ApplicationDescriptor descriptor = platform::runtime::Runtime::instance().descriptor();
    Application::setPublisherName(descriptor.copyright);
    Application::setBookName(descriptor.name);
}

UnitTypeAndNumber Tools::getUnitTypeAndNumber(const QString &text)
{
    UnitTypeAndNumber result;
    QString digits;
    // Digits are collected wherever they stand, and the rest keeps its order: "a1b2" gives the
    // type "ab" and the number 12.
    for (const QChar character : text) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
            digits.append(character);
        else
            result.type.append(character);
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Without digits, or with more than an int can hold, the conversion fails and the number keeps
    // its initial value.
    if (ok)
        result.number = number;
    return result;
}

QString Tools::capitalizeFirstLetter(const QString &word)
{
    // Only the first letter changes, so "heLLo" gives "HeLLo"; an empty word stays empty, as
    // left() and mid() accept it.
    return word.left(1).toUpper() + word.mid(1);
}

QVariant Tools::getObjectFromJSON(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Input that does not parse gives an invalid QVariant, which a caller can tell apart with
    // isValid().
    if (error.error != QJsonParseError::NoError)
        return {};
    return document.toVariant();
}

QString Tools::getOS()
{
    // Reads the operating system's description, whereas OS::getOS() reads the version text. The
    // comparison is case-sensitive, and any other start gives "N/A".
    const QString start = platform::runtime::Runtime::instance().osDescription().left(3);
    if (start == QLatin1String("Win"))
        return QStringLiteral("WIN");
    if (start == QLatin1String("Mac"))
        return QStringLiteral("MAC");
    if (start == QLatin1String("Lin"))
        return QStringLiteral("LIN");
    if (start == QLatin1String("iPh"))
        return QStringLiteral("IOS");
    return QStringLiteral("N/A");
}

// Stops at the first match under the loose comparison, so the flag true is found in a list holding
// the number 1. An empty list gives false.
bool Tools::existsInArray(const QVariantList &list, const QVariant &value)
{
    for (const QVariant &element : list)
        if (looselyEqual(element, value))
            return true;
    return false;
}

QString Tools::numberToString(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Whole numbers are written without a point or exponent, so 240.0 gives "240". The limit keeps
    // the cast within the range of qint64; larger and fractional values get the shortest text that
    // reads back as the same double.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

void Tools::resetStatics()
{
    // Assigning a fresh struct clears the sounds and the hook in one step; the next play loads its
    // file again.
    statics() = ToolsStatics{};
}

// Constructing this object at static initialisation hands over resetStatics() under the name
// "Tools"; nothing else in this code refers to it.
const platform::runtime::StaticReset registeredReset(QStringLiteral("Tools"), &Tools::resetStatics);

} // namespace Utilities
