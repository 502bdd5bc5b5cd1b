#pragma once

#include "Utilities/Unloadable.h"
#include "components/NotificationEntry.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QPointer>

#include <vector>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}

namespace components {

// The hint card a page shows when it opens: the card, the icons of the controls that matter on
// the page and a short text. It fades in, stays a moment and fades out by itself, or at a tap.
// It builds itself once its own pictures have loaded, hidden and transparent.
class Notification : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.Notification");
    static constexpr double FadeInMs = 500;
    static constexpr double HoldMs = 2500;
    static constexpr double FadeOutMs = 750;
    // Where an icon stands when it is the only one of a known kind.
    static constexpr double SingleIconY = 340;

    // x, y, width and height are those of the text box; colours are 24-bit RGB numbers.
    explicit Notification(NotificationList list, const QString &text = {}, double x = 219, double y = 153,
                          double width = 592, double height = 170, const QString &font = QStringLiteral("Chalkboard"),
                          double fontSize = 24, quint32 fontColor = 0x018CC5, bool fontBold = false,
                          const QString &hAlign = QStringLiteral("center"),
                          const QString &vAlign = QStringLiteral("center"),
                          platform::display::DisplayObject *parent = nullptr);
    ~Notification() override;

    // Shows the card and starts its fade in and auto-hide. Asked before the card is built, it
    // runs as soon as it is.
    void showNotification();
    // Frees the card and everything it holds; safe to call twice.
    void unload() override;

    bool isBuilt() const { return _built; }
    bool isUnloaded() const { return _unloaded; }
    platform::display::Image *background() const { return _background; }
    platform::display::TextField *textField() const { return _textField; }
    // The icon of each list entry, in list order; none for a kind without a picture.
    QList<platform::display::Image *> icons() const;
    const NotificationList &list() const { return _list; }

private:
    struct TypeItem
    {
        QPointer<platform::display::Image> icon;
        NotificationEntry entry;
    };

    void build();
    void placeIcons();
    void hideNotification();
    void onTouch(platform::display::TouchEvent &event);

    NotificationList _list;
    QString _text;
    QRectF _textBox;
    QString _font;
    double _fontSize;
    quint32 _fontColor;
    bool _fontBold;
    QString _hAlign;
    QString _vAlign;

    QPointer<platform::assets::AssetQueue> _assets;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::TextField> _textField;
    std::vector<TypeItem> _type;
    platform::anim::WorkId _timer = 0;
    bool _built = false;
    bool _showWhenBuilt = false;
    bool _unloaded = false;
};

} // namespace components
