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
    static constexpr double Y = 70;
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

    // The text that names the screen shown, built from `state` and the position; the notes of a
    // screen are filed under it. Null, with a console line, for a state outside 1 to 11.
    // `silent` changes nothing: the save system passes true, the navigation bar nothing.
    QString getScreenID(bool silent = false) const;

    // Interim until the home screen is built: the covers take no taps, the timer opens book 1
    // on the next turn, and opening a book shows the home container and the top bar.
    void addBookListeners();
    void startTimer();
    void loadBook(int number);
};

} // namespace screens
