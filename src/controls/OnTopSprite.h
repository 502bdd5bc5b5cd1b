#pragma once

#include "Utilities/Unloadable.h"
#include "components/GrammarReference.h"
#include "components/Notification.h"
#include "components/NotificationEntry.h"
#include "components/ShowText.h"

#include "platform/display/Sprite.h"

#include <QPointer>

namespace controls {

// The overlay layer. The root display's instance holds the current exercise's notification (and
// takes the exit screen as a plain child); each page object's instance holds the page's text and
// grammar panels. It owns what it holds and frees it in exUnload; a held item that a new one
// displaces is freed at once.
class OnTopSprite : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("controls.OnTopSprite");

    explicit OnTopSprite(double x = 0, double y = 0, platform::display::DisplayObject *parent = nullptr);
    ~OnTopSprite() override;

    // Makes a hidden notification from the twelve values and holds it. On the root display's
    // layer it is moved down by the top bar's height, since its picture is drawn for the page area.
    components::Notification *addNotification(const components::NotificationList &list, const QString &text,
                                              double x, double y, double width, double height, const QString &font,
                                              double fontSize, quint32 fontColor, bool fontBold, const QString &hAlign,
                                              const QString &vAlign);
    // Hold the panel, hidden.
    void addShowText(components::ShowText *panel);
    void addGrammarRef(components::GrammarReference *panel);

    components::Notification *notification() const { return _notification; }
    components::ShowText *showText() const { return _showText; }
    components::GrammarReference *grammarRef() const { return _grammarRef; }

    // Unloads and forgets what the layer holds: the notification, the text panel, the grammar panel.
    void exUnload();
    // exUnload, then frees the layer; safe to call twice.
    void unload() override;
    bool isUnloaded() const { return _unloaded; }

private:
    void hold(platform::display::DisplayObject *item);

    QPointer<components::Notification> _notification;
    QPointer<components::ShowText> _showText;
    QPointer<components::GrammarReference> _grammarRef;
    bool _unloaded = false;
};

} // namespace controls
