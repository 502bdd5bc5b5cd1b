#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>

namespace Games::ChoosingGame {

// One team of the quiz: its logo and points counter (both shown by the game itself), its id in
// turn order, its name and score, and whether it is the one whose turn it is (its logo glows).
class Team : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr quint32 DefaultFilterColor = 0x0000FF;
    static constexpr double GlowBlur = 16;

    Team(platform::display::Image *logo, platform::display::TextField *counter, int id, const QString &name);

    int id() const { return _id; }
    int points() const { return _points; }
    // Writes the number into the counter.
    void setPoints(int points);
    bool active() const { return _active; }
    // Active: the logo glows in the filter colour; inactive: no glow.
    void setActive(bool active);
    quint32 filterColor() const { return _filterColor; }
    void setFilterColor(quint32 color) { _filterColor = color; }
    platform::display::Image *logo() const { return _logo.data(); }
    platform::display::TextField *counter() const { return _counter.data(); }

    void unload();

private:
    QPointer<platform::display::Image> _logo;
    QPointer<platform::display::TextField> _counter;
    int _id;
    int _points = 0;
    bool _active = false;
    quint32 _filterColor = DefaultFilterColor;
    bool _unloaded = false;
};

} // namespace Games::ChoosingGame
