#pragma once

#include "Utilities/Unloadable.h"

#include "platform/controls/ScrollContainer.h"

namespace components {

// The program's scroll pane: the controls library's scroll container with a flat bar of plain
// quads always shown beside the content, vertical scrolling only. Every change of the scroll
// position is written to the console.
class MyScrollPane : public platform::controls::ScrollContainer, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.MyScrollPane");
    static constexpr double BarWidth = 10;
    static constexpr double ThumbHeight = 50;
    static constexpr double TrackAlpha = 0.2;

    // Colours are 24-bit RGB numbers: the thumb's, then the track's.
    explicit MyScrollPane(double x = 12, double y = 6, double width = 1000, double height = 570,
                          bool verticalLayout = false, double verticalLayoutGap = 20,
                          quint32 scrollbarColor = 0x666666, quint32 scrollbarBGColor = 0x999999,
                          platform::display::DisplayObject *parent = nullptr);
    ~MyScrollPane() override;

    // Adds a display object as content; with the vertical layout it goes below the last one.
    void addToContainer(platform::display::DisplayObject *child);

    // Writing turns vertical scrolling on or off; reading gives the last value written.
    bool isScrollable() const { return _scrollable; }
    void setScrollable(bool scrollable);

    // Frees the bar, then the content (each child freed by its kind, or only taken out for the
    // owner to keep), then the pane itself; safe to call twice.
    void unload(bool disposeChildren);
    void unload() override { unload(true); }
    bool isUnloaded() const { return _unloaded; }

private:
    void onScrollChanged(platform::display::Event &event);

    bool _scrollable = false;
    bool _unloaded = false;
};

} // namespace components
