#pragma once

#include "toolbar/savesystem/interfaces/INotesOverlay.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

namespace platform::display {
class VectorShape;
}

namespace toolbar::overlay {

class Overlay;

// The saved notes' view of one overlay: reads the shown window of its history as notes objects
// and rebuilds saved elements on it as gadgets and canvas shapes, through the overlay's and the
// gadgets' public means. It lives as a child object of its overlay, so the records it remembers
// for the overlay's shapes go with the overlay.
class OverlayNotes : public QObject, public savesystem::interfaces::INotesOverlay
{
    Q_OBJECT
public:
    // The view of that overlay, made at the first call; none for none.
    static OverlayNotes *of(Overlay *overlay);

    QList<savesystem::interfaces::OverlayObject> shownObjects() override;
    void addText(const savesystem::data::interfaces::IText &text) override;
    void addUrl(const savesystem::data::interfaces::IUrl &url) override;
    void addShape(const savesystem::data::interfaces::IGraphicElement &graphic) override;
    void redrawCanvas() override;

private:
    explicit OverlayNotes(Overlay *overlay);

    // The record of a stroke: the one it was rebuilt from, or the one made when it was first
    // stored, as long as the stroke has not changed since.
    std::shared_ptr<const savesystem::data::ShapeData> recordOf(platform::display::VectorShape &shape);

    struct KnownRecord
    {
        QPointer<platform::display::VectorShape> shape;
        std::shared_ptr<const savesystem::data::ShapeData> record;
        std::size_t vertices = 0;
    };

    QPointer<Overlay> _overlay;
    QHash<const platform::display::VectorShape *, KnownRecord> _records;
};

} // namespace toolbar::overlay
