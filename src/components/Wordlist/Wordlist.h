#pragma once

#include "Utilities/Unloadable.h"
#include "components/MyScrollPane.h"
#include "components/WordSearch/MyButton.h"
#include "components/Wordlist/WordlistItem.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class Event;
class Image;
class TouchEvent;
} // namespace platform::display
namespace components {
class MyScrollPane;
}
namespace components::WordSearch {
class MyButton;
}

namespace components::Wordlist {

class WordlistItem;

// The word list of the open unit over its page: the unit's words in their own order with their
// translations, sounds and pictures, and buttons that cover or uncover the whole English or
// Greek column so that a class can be asked for words or meanings.
class Wordlist : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.Wordlist.Wordlist");
    static constexpr double Y = -85;
    static constexpr double PictureWidth = 257;
    static constexpr double PictureHeight = 465;

    // Reached by the rows: the atlas, the example picture, and the word-list unit type.
    static inline platform::display::TextureAtlas frameAtlas;
    static inline QPointer<platform::display::Image> imgExample;
    static inline QString unitType;

    Wordlist();
    ~Wordlist() override;

    // The unit key whose words a page of this unit type and number lists, or an empty text for a
    // unit type without a word list: "work" pages list the "unit" words.
    static QString unitKeyFor(const QString &navigationUnitType, int unitNo);

    void removeGlow();
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    int currentItem = 0;
    bool showAll = false;

    // The atlas has come: the overlay is built, or stays empty for a unit type without words.
    bool isLoaded() const { return _loaded; }
    bool isBuilt() const { return _built; }
    const QList<QPointer<WordlistItem>> &rows() const { return _rows; }
    MyScrollPane *list() const { return _list; }
    components::WordSearch::MyButton *columnButton(int index) const { return _columnButtons.value(index); }
    components::WordSearch::MyButton *closeButton() const { return _close; }
    platform::display::Image *background() const { return _background; }
    // The transparent texture the example picture shows when no picture is asked for.
    platform::display::Texture transparent() const;

    enum Column { ShowEnglish, HideEnglish, ShowGreek, HideGreek };

private:
    void build();
    components::WordSearch::MyButton *addButton(const QString &texture, double x, double y);
    void setLook(components::WordSearch::MyButton *button, const QString &texture);
    void onColumnTriggered(platform::display::Event &event);
    void onCloseTriggered(platform::display::Event &event);

    std::unique_ptr<platform::assets::AssetQueue> _assets;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::Image> _example;
    QPointer<MyScrollPane> _list;
    QList<QPointer<components::WordSearch::MyButton>> _columnButtons;
    QPointer<components::WordSearch::MyButton> _close;
    QList<QPointer<WordlistItem>> _rows;
    bool _loaded = false;
    bool _built = false;
    bool _unloaded = false;
};

} // namespace components::Wordlist
