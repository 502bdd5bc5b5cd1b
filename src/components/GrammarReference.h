#pragma once

#include "components/PicturePanel.h"

namespace components {

// The grammar panel: the exercise's grammar table, opened and closed by the navigation bar's
// grammar button.
class GrammarReference : public PicturePanel
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.GrammarReference");

    explicit GrammarReference(const platform::display::Texture &texture, bool autoAlign = true, double x = 0,
                              double y = 0, double scale = 1, platform::display::DisplayObject *parent = nullptr);

    void unload() override;
};

} // namespace components
