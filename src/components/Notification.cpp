/*
 * Builds a hint card once its asset queue reports full progress, then fades it in and out on the
 * shared frame clock. The loading callback leads to build, which makes the background, the text
 * and the icons and subscribes to touches; a show asked earlier is only remembered and carried out
 * at the end of build. One timer and the tweens on the card drive showing and hiding, so both
 * begin by cancelling what the other left running. Once unload has begun, neither build nor
 * showNotification does anything.
 */
#include "components/Notification.h"

#include "Utilities/Dispose.h"
#include "Utilities/UnloadStep.h"
#include "components/NotificationAssets.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <array>

namespace components {

using platform::anim::FrameClock;
using Utilities::Dispose;
using platform::console::Console;
using platform::display::Image;
using platform::display::TextField;
using platform::display::TextFormat;
using platform::display::TouchPhase;

namespace {

const QString BackgroundTexture = QStringLiteral("notification_BG");

// What each kind of list entry brings.
struct KindInfo
{
    const char *kind;
    const char *texture;
    const char *consoleLine;
    const char *defaultText;  // used when the list has this entry alone
};

// Rows are matched by the exact, case-sensitive kind; a kind with no row here gets no icon and
// changes no text.
constexpr std::array<KindInfo, 4> Kinds{{
    {"showText", "notification_showText", "Notification, Show Text",
     "Click on show text button to see more information."},
    {"grammar", "notification_grammarText", "Notification, Grammar Text",
     "Click on grammar button to see more information."},
    {"grammarVideo", "notification_grammarVideo", "Notification, Grammar Video", "Click on video button to see Video."},
    {"audioPlayer", "notification_audioPlayer", "Notification, Audio Player", "Use the audio controls to listen."},
}};

const KindInfo *kindInfo(const QString &kind)
{
    const auto found = std::find_if(Kinds.begin(), Kinds.end(),
                                    [&kind](const KindInfo &info) { return kind == QLatin1String(info.kind); });
    return found == Kinds.end() ? nullptr : &*found;
}

} // namespace

Notification::Notification(NotificationList list, const QString &text, double x, double y, double width,
                           double height, const QString &font, double fontSize, quint32 fontColor, bool fontBold,
                           const QString &hAlign, const QString &vAlign, DisplayObject *parent)
    : Sprite(parent), _list(std::move(list)), _text(text), _textBox(x, y, width, height), _font(font),
      _fontSize(fontSize), _fontColor(fontColor), _fontBold(fontBold), _hAlign(hAlign), _vAlign(vAlign),
      _assets(new platform::assets::AssetQueue(this))
{
    setName(DisplayName);
    _assets->setVerbose(false);
    _assets->enqueue(NotificationAssets::set());
    _assets->load(this, [this](double ratio) {
        if (ratio >= 1)
            build();
    });
}

Notification::~Notification() = default;

// Entries of an unknown kind, and icons already deleted, are skipped, so an index here need not
// match the index in the list.
QList<Image *> Notification::icons() const
{
    QList<Image *> result;
    for (const TypeItem &item : _type)
        if (item.icon)
            result.append(item.icon);
    return result;
}

void Notification::build()
{
    // A repeated report of full progress, or one after unload, must not add a second set of
    // children.
    if (_built || _unloaded || !_assets)
        return;
    _built = true;

    _background = new Image(_assets->texture(BackgroundTexture));
    addChild(_background);
    _background->setXY(0, 0);

    TextFormat format;
    format.fontName = _font;
    format.size = _fontSize;
    // The mask keeps the low 24 bits: 0x018CC5 gives red 1, green 140, blue 197.
    format.color = QColor::fromRgb(_fontColor & 0xFFFFFF);
    format.bold = _fontBold;
    format.align = platform::display::horizontalAlignFromName(_hAlign);
    format.verticalAlign = platform::display::verticalAlignFromName(_vAlign);
    _textField = new TextField(_textBox.width(), _textBox.height(), _text, format);
    _textField->setAutoScale(true);
    _textField->setXY(_textBox.x(), _textBox.y());
    addChild(_textField);

    for (const NotificationEntry &entry : _list) {
        TypeItem item{nullptr, entry};
        if (const KindInfo *info = kindInfo(entry.kind)) {
            item.icon = new Image(_assets->texture(QLatin1String(info->texture)));
            Console::line(QLatin1String(info->consoleLine));
            // Only a lone entry brings its default text; with several the field keeps the text
            // passed in.
            if (_list.size() == 1)
                _textField->setText(QLatin1String(info->defaultText));
        } else {
            Console::line(QStringLiteral("No notification icon !!!"));
        }
        _type.push_back(std::move(item));
    }
    placeIcons();

    // The caller's own text wins over the default: a lone grammar entry with the text "Hi" ends up
    // showing "Hi".
    if (!_text.isEmpty())
        _textField->setText(_text);

    addEventListener(platform::display::EventType::Touch, this, &Notification::onTouch);
    setUseHandCursor(true);
    setAlpha(0);

    if (std::exchange(_showWhenBuilt, false))
        showNotification();
}

void Notification::placeIcons()
{
    // Counts entries, not distinct kinds: two grammar entries make 2. One known entry beside an
    // unknown one makes 1, and then its own position is ignored and the icon is centred; on a card
    // 800 wide, a 100 wide icon gets x 350.
    const auto knownKinds = std::count_if(_list.begin(), _list.end(),
                                          [](const NotificationEntry &entry) { return kindInfo(entry.kind); });
    const double backgroundWidth = _background ? _background->width() : 0;
    for (const TypeItem &item : _type) {
        if (!item.icon)
            continue;
        // An icon among several that lacks a position is centred as a lone one would be.
        if (knownKinds == 1 || !item.entry.position)
            item.icon->setXY((backgroundWidth - item.icon->width()) / 2, SingleIconY);
        else
            item.icon->setXY(item.entry.position->x(), item.entry.position->y());
        addChild(item.icon);
    }
}

void Notification::showNotification()
{
    if (_unloaded)
        return;
    if (!_built) {
        _showWhenBuilt = true;
        return;
    }
    FrameClock &clock = FrameClock::instance();
    // A fade-out still running would hide the card again when it completes, and an old timer would
    // cut the new showing short.
    clock.cancel(_timer);
    clock.killTweensOf(this);
    setVisible(true);
    clock.tween(this, FadeInMs, {{"alpha", 1.0}});
    // The hold is counted from the start of the fade in, which uses 500 of its 2500 ms. Left
    // alone, the card is fully opaque for about 2000 ms and gone after about 3250 ms.
    _timer = clock.delayedCall(this, HoldMs, [this] {
        // This timer has fired, so its id is dropped before hideNotification could cancel it.
        _timer = 0;
        hideNotification();
    });
}

void Notification::hideNotification()
{
    FrameClock &clock = FrameClock::instance();
    clock.cancel(std::exchange(_timer, 0));
    clock.killTweensOf(this);
    platform::anim::TweenOptions options;
    options.onComplete = [this] { setVisible(false); };
    clock.tween(this, FadeOutMs, {{"alpha", 0.0}}, options);
}

void Notification::onTouch(platform::display::TouchEvent &event)
{
    if (!event.touch(this, TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("Notification Pressed"));
    hideNotification();
}

void Notification::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    _showWhenBuilt = false;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    steps.run([this] { removeEventListeners(); });
    // Pending clock callbacks capture this card, so they are cancelled before its parts are freed.
    steps.run([this] { FrameClock::instance().cancelOwner(this); });
    _timer = 0;
    steps.run([this] { Dispose::image(_background); });
    steps.run([this] { Dispose::displayObj(_textField); });
    for (const TypeItem &item : _type)
        steps.run([&item] { Dispose::image(item.icon); });
    _type.clear();
    steps.run([this] {
        Dispose::assets(_assets);
        if (_assets)
            _assets->deleteLater();
    });
    steps.finish(this);
}

} // namespace components
