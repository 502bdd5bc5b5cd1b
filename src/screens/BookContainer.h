#pragma once

#include "Utilities/Unloadable.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "screens/Parameters/BookContainerParams.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TouchEvent;
}
namespace controls {
class Loader;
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
class BookContainer : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    using Table = Parameters::BookContainerParams::Record;

    static inline const QString DisplayName = QStringLiteral("screens.BookContainer");
    static constexpr double PageWidth = 1024;
    static constexpr double PageHeight = 582;
    static constexpr double FadeStepMs = 150;
    static constexpr double FadeMs = 300;
    static constexpr double HoverScale = 1.05;
    static constexpr quint32 InactiveTint = 0x666666;
    static constexpr int FlashCardsLink = 50;
    static constexpr int WordSearchLink = 44;
    static constexpr int WordGameLink = 51;

    // Where the sibling word-game program lies in the program folder, by platform code; a
    // platform without an entry never starts it.
    static QHash<QString, QString> wordGamePrograms;
    // Test-only: the settings back to their start values.
    static void resetStatics();

    explicit BookContainer(int num, bool _onTopShapeVisible = false);
    // With a table of the caller's choosing in place of the book's own.
    BookContainer(int num, bool _onTopShapeVisible, const Table &table);
    ~BookContainer() override;

    // Opens section `num` through the section loader.
    void loadSection(int num, bool _onTopShapeVisible = false);
    // Frees the menu and everything open over it. Safe to repeat.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    QPointer<platform::display::Quad> bgShape;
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
    void build();
    void buildGroup(ButtonGroup &group);
    void fadeIn(ButtonGroup &group, std::function<void()> onDone);
    void finishBuild();
    void listenTo(ButtonGroup &group);
    void onButtonTouch(platform::display::TouchEvent &event);
    void openLink(const QString &buttonName);
    void openFlashCards();
    void openWordSearch();
    void startWordGame();
    void unloadGroup(ButtonGroup &group);
    int coverIndex() const;

    ButtonGroup _unitGroup;
    ButtonGroup _workGroup;
    QPointer<controls::Loader> _loader;
    std::unique_ptr<platform::assets::AssetQueue> _assets;
    platform::display::TextureAtlas _atlas;
    QPointer<platform::display::Image> _background;
    platform::anim::WorkId _fadeTimer = 0;
    bool _ready = false;
    bool _unloaded = false;
};

} // namespace screens
