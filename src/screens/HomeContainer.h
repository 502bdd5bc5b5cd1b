#pragma once

#include "platform/display/Sprite.h"

#include <QString>

namespace screens {

// The root of the screen tree and the holder of the navigation position, which every subsystem
// reads to find its folders, tables and texts.
class HomeContainer : public platform::display::Sprite
{
    Q_OBJECT
public:
    HomeContainer();
    ~HomeContainer() override;

    // The navigation position.
    int bookNo = 0;
    int booksNo = 1;
    int sectionNo = 0;
    QString unitType;  // null until a unit opens
    int unitNo = 0;
    int partNo = 0;
    int partsNo = 0;
    int objNo = 0;
    int objsNo = 0;
    int objOverride = 0;
    int state = 1;
    QString currentScreenID;
};

} // namespace screens
