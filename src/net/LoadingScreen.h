#pragma once

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace net {

// The small box shown while start-up probes the server and checks for updates: a moving picture
// (a looping frame clip, or a still image that turns) above one line of text that start-up
// rewrites as it goes.
class LoadingScreen : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static constexpr double TextWidth = 300;
    static constexpr double TextHeight = 30;
    static constexpr double TurnDurationMs = 2000;

    // Takes the picture as its first child. The text field is made only for a text that is not empty.
    LoadingScreen(const QRectF &box, platform::display::DisplayObject *picture, const QString &text = {},
                  const QString &fontName = QStringLiteral("Verdana"), double fontSize = 12,
                  quint32 color = 0x000000, bool bold = false,
                  const QString &horizontalAlign = QStringLiteral("center"),
                  const QString &verticalAlign = QStringLiteral("center"),
                  platform::display::DisplayObject *parent = nullptr);
    ~LoadingScreen() override;

    // Replaces the text shown (HTML); a screen made without text has nothing to replace.
    void setText(const QString &text);
    platform::display::TextField *textField() const { return _textField; }
    platform::display::DisplayObject *picture() const { return _picture; }

    // Frees the picture, the text field and the screen; safe to call twice.
    void unload() override;

private:
    void placePicture(double boxWidth);
    void animatePicture();
    void addTextField(const QRectF &box, const QString &text, const platform::display::TextFormat &format);

    QPointer<platform::display::DisplayObject> _picture;
    QPointer<platform::display::TextField> _textField;
    bool _unloaded = false;
};

} // namespace net
