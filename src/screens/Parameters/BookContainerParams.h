#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace screens::Parameters {

// The book table: the buttons of each book's menu and the unit titles and names the top bar
// shows. The book menu and the demo-book generator both read it.
class BookContainerParams
{
public:
    // One group of menu buttons; `inactive` counts places from 1.
    struct ButtonGroup
    {
        QList<QPointF> xy;  // centre of each button, in points of the page area
        QStringList links;  // "section_" and the number a tap opens
        QList<int> inactive;
    };

    struct Record
    {
        int delayTimer = 150;    // milliseconds between two buttons fading in
        double delayTween = 0.3; // seconds each button takes to fade in
        QStringList unitTitles;
        QStringList unitDetails;
        ButtonGroup unitButtons;
        ButtonGroup workButtons;
    };

    static inline const QString BackgroundTexture = QStringLiteral("book_BG");
    static inline const QString AtlasName = QStringLiteral("book_atlas");
    static inline const QString ButtonTexturePrefix = QStringLiteral("book_");

    BookContainerParams() = delete;

    // A book without a table gives the timings only and says so on the console.
    static Record getParameters(int num);
    // The books that have a table, for the generator.
    static QList<int> bookNumbers();
    // "assets/books/book<num>/book_menu".
    static QString assetFolder(int num);
};

} // namespace screens::Parameters
