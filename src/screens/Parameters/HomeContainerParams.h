#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace screens::Parameters {

// The home table: how many books the home screen offers and where their covers stand. The home
// screen and the demo-book generator both read it, so every cover it names has its picture.
class HomeContainerParams
{
public:
    struct Record
    {
        int booksNo = 0;
        bool autoLoadBook1 = false;
        bool loaderVisible = false;
        QList<QPointF> booksXY;  // centre of each cover, in book order
        int timerDelay = 0;      // milliseconds
    };

    static inline const QString AssetFolder = QStringLiteral("assets/home");
    static inline const QString BackgroundTexture = QStringLiteral("home_BG");
    static inline const QString AtlasName = QStringLiteral("home_atlas");

    HomeContainerParams() = delete;

    static Record getParameters();
    // The atlas texture of the cover of book `bookNumber` (from 1).
    static QString coverTexture(int bookNumber);
};

} // namespace screens::Parameters
