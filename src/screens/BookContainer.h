#pragma once

#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "screens/Parameters/BookContainerParams.h"
#include "screens/BranchScreen.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::display {
class TouchEvent;
}
namespace components::FlashCards {
class FlashCardsWindow;
}
namespace components::WordSearch {
class WordSearchWindow;
}

namespace screens {

class SectionContainer;

// The book menu, second level of the screen tree: a button per unit of the pupil's book and a
// group for the book's other sections and word tools. It fades the buttons in one by one, then
// opens what a tap names: a section screen, the flash cards, the word search or the word game.
class BookContainer : public BranchScreen
{
    Q_OBJECT
public:
    using Table = Parameters::BookContainerParams::Record;

    static inline const QString DisplayName = QStringLiteral("screens.BookContainer");
    static constexpr int FlashCardsLink = 50;
    static constexpr int WordSearchLink = 44;
    static constexpr int WordGameLink = 51;

    // Where the sibling word-game program lies in the program folder, by platform code; a
    // platform without an entry never starts it.
    static QHash<QString, QString> wordGamePrograms;
    // Test-only: the settings back to their start values.
    static void resetStatics();

    // `home` is the home screen that opens the book; null for a menu shown on its own.
    explicit BookContainer(HomeContainer *home, int num, bool _onTopShapeVisible = false);
    // With a table of the caller's choosing in place of the book's own.
    BookContainer(HomeContainer *home, int num, bool _onTopShapeVisible, const Table &table);
    ~BookContainer() override;

    // Opens section `num` through the section loader.
    void loadSection(int num, bool _onTopShapeVisible = false);
    // `unload` frees the menu and everything open over it.

    QPointer<SectionContainer> sectionContainer;
    QPointer<components::FlashCards::FlashCardsWindow> flashCards;
    QPointer<components::WordSearch::WordSearchWindow> wordSearch;
    QStringList unitTitles;
    QStringList unitDetails;

    // The menu as built, for those that look at it.
    platform::display::Image *background() const { return _background; }
    platform::display::Image *unitButton(int index) const;
    platform::display::Image *workButton(int index) const;
    // True once the last button has faded in and the buttons take taps.
    bool isReady() const { return _ready; }

private:
    struct MenuButton
    {
        QPointer<platform::display::Image> image;
        QPointF position;
        QString link;
    };
    struct ButtonGroup
    {
        QList<MenuButton> buttons;
        QList<int> inactive;  // places counted from 1
    };
    static ButtonGroup groupFrom(const Parameters::BookContainerParams::ButtonGroup &table);
    void addToStage() override;
    void unloadChild() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;
    void buildGroup(ButtonGroup &group);
    void fadeIn(ButtonGroup &group, std::function<void()> onDone);
    void finishBuild();
    void listenTo(ButtonGroup &group);
    void onButtonTouch(platform::display::TouchEvent &event);
    void openLink(const QString &buttonName);
    void openFlashCards();
    void openWordSearch();
    void startWordGame();
    void unloadGroup(ButtonGroup &group, Utilities::UnloadSteps &steps);

    ButtonGroup _unitGroup;
    ButtonGroup _workGroup;
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::Image> _background;
    bool _ready = false;
};

} // namespace screens
