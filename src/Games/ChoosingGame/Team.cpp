/*
 * Keeps a team's score and turn state in step with a logo and counter that it tracks through
 * guarded pointers.
 */
#include "Games/ChoosingGame/Team.h"

#include "Games/GameSupport.h"
#include "Utilities/Dispose.h"

#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace Games::ChoosingGame {

Team::Team(platform::display::Image *logo, platform::display::TextField *counter, int id, const QString &name)
    : _logo(logo), _counter(counter), _id(id)
{
    setName(name);
}

void Team::setPoints(int points)
{
    // The score is kept even when the counter is gone.
    _points = points;
    if (_counter)
        _counter->setText(QString::number(points));
}

void Team::setActive(bool active)
{
    _active = active;
    // The colour is read at this moment, so setFilterColor on an active team shows at the next
    // setActive(true).
    if (active)
        GameSupport::glow(_logo, _filterColor, GlowBlur);
    else
        GameSupport::removeGlow(_logo);
}

void Team::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::Dispose::image(_logo, false);
    Utilities::Dispose::displayObj(_counter);
    Utilities::Dispose::displayObj(this);
}

} // namespace Games::ChoosingGame
