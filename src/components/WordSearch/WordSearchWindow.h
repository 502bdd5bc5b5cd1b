#pragma once

#include "Utilities/Unloadable.h"
#include "components/MyScrollPane.h"
#include "components/WordSearch/FilterByLesson.h"
#include "components/WordSearch/LessonSelector.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchScrollButton.h"
#include "platform/audio/SoundChannel.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "components/WordSearch/ByLessonParams.h"
#include "platform/audio/Sound.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::audio {
class SoundChannel;
}
namespace platform::controls {
class TextInput;
}
namespace platform::display {
class Event;
class Image;
class TextField;
class TouchEvent;
} // namespace platform::display
namespace components {
class MyScrollPane;
}

namespace components::WordSearch {

class FilterByLesson;
class LessonSelector;
class MyButton;
class WordSearchScrollButton;

// A unit key taken apart into its letters and its digits, both as text: "unit12" gives "unit"
// and "12".
struct UnitKeyParts
{
    QString unitType;
    QString unitNumber;
};

// The word search screen over the book menu: four tabs (all words, by lesson, by letter, typed
// search), a list of the store's shared rows, and the details of the word last tapped with its
// two sounds and its picture. The rows are only borrowed: the screen never makes or frees one.
class WordSearchWindow : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.WordSearch.WordSearchWindow");
    static inline const QString AudioFolder = QStringLiteral("assets/wordlist/audio/");
    static constexpr quint32 HighlightColor = 0x018CC5;
    static constexpr quint32 RowColor = 0x000000;
    static constexpr int SearchMaxChars = 50;
    // The letters of the strip and where their hit areas stand; the strip has no x.
    struct LetterArea
    {
        QChar letter;
        double x;
    };
    static const QList<LetterArea> &letterAreas();

    // The picture of the details, the open screen's lesson panel, and the lesson groups read
    // when the last screen was built.
    static inline QPointer<platform::display::Image> wsImage;
    static inline QPointer<FilterByLesson> sprLesson;
    static inline QList<LessonGroup> byLessonParams;

    WordSearchWindow();
    ~WordSearchWindow() override;

    static UnitKeyParts getUnitAndNumber(const QString &key);

    // Empties the details: word, translation, picture.
    void initBackgroundSprite();
    // Empties the list (its rows are only taken out), hides both sound buttons, forgets the
    // highlighted row and scrolls to the top.
    void initClickableSprite();
    // "all", "lesson", "letter" or "search"; any other name only writes a console line.
    void activate(const QString &name);

    // Frees the screen, hands the rows back black and clears `wordSearch` of the book menu. Safe
    // to call twice.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    bool isBuilt() const { return _built; }
    const platform::display::TextureAtlas &wordsearchAtlas() const { return _atlas; }
    MyScrollPane *container() const { return _container; }
    LessonSelector *sprLessonClickable() const { return _selector; }
    FilterByLesson *lessonPanel() const { return _lessonPanel; }
    QList<WordSearchScrollButton *> listedRows() const;
    WordSearchScrollButton *highlightedRow() const { return _highlighted; }
    const QString &activeTab() const { return _activeTab; }
    MyButton *tab(const QString &name) const;
    platform::display::Sprite *panel(const QString &name) const;
    MyButton *letterButton(QChar letter) const;
    platform::controls::TextInput *searchInput() const { return _searchInput; }
    platform::display::TextField *wordText() const { return _wordText; }
    platform::display::TextField *translationText() const { return _translationText; }
    platform::display::Image *picture() const { return _picture; }
    platform::display::Image *wordSoundButton() const { return _wordSoundButton; }
    platform::display::Image *translationSoundButton() const { return _translationSoundButton; }
    platform::display::Image *exitButton() const { return _exit; }
    platform::audio::SoundChannel *soundChannel() const { return _soundChannel; }
    const platform::audio::Sound &wordSound() const { return _wordSound; }
    const platform::audio::Sound &translationSound() const { return _translationSound; }

    // Adds the row to the list.
    void addRow(WordSearchScrollButton *row);

private:
    struct Tab
    {
        QString name;
        QPointer<MyButton> button;
        QPointer<platform::display::Sprite> panel;
    };

    void build();
    platform::display::Image *addImage(platform::display::Sprite *layer, const QString &texture, double x, double y);
    void buildBackdrop();
    void buildSearchPanel();
    void buildAllPanel();
    void buildLetterPanel();
    void buildLessonPanel();
    void buildListArea();
    void setPanel(const QString &name, platform::display::Sprite *panel);
    void addAllRows();
    void switchSearchOff();
    platform::audio::Sound prepareSound(const QString &unit, const QString &file);
    void stopSound();

    void onTabTriggered(platform::display::Event &event);
    void onLetterTriggered(platform::display::Event &event);
    void onSearchChanged(platform::display::Event &event);
    void onRowTouch(WordSearchScrollButton *row, platform::display::TouchEvent &event);
    void onWordSoundTouch(platform::display::TouchEvent &event);
    void onTranslationSoundTouch(platform::display::TouchEvent &event);
    void onExitTouch(platform::display::TouchEvent &event);
    void playPrepared(const platform::audio::Sound &sound);

    std::unique_ptr<platform::assets::AssetQueue> _assets;
    platform::display::TextureAtlas _atlas;
    platform::display::Texture _transparentBtn;
    QList<Tab> _tabs;
    QString _activeTab;
    QPointer<platform::display::Sprite> _backdrop;
    QPointer<platform::display::TextField> _wordText;
    QPointer<platform::display::TextField> _translationText;
    QPointer<platform::display::Image> _picture;
    QPointer<platform::display::Image> _exit;
    QPointer<platform::controls::TextInput> _searchInput;
    QList<QPointer<MyButton>> _letters;
    QPointer<FilterByLesson> _lessonPanel;
    QPointer<platform::display::Sprite> _listArea;
    QPointer<MyScrollPane> _container;
    QPointer<platform::display::Image> _wordSoundButton;
    QPointer<platform::display::Image> _translationSoundButton;
    QPointer<LessonSelector> _selector;
    QPointer<WordSearchScrollButton> _highlighted;
    platform::audio::Sound _wordSound;
    platform::audio::Sound _translationSound;
    QPointer<platform::audio::SoundChannel> _soundChannel;
    bool _searchListening = false;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace components::WordSearch
