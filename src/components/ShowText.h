#pragma once

#include "components/PicturePanel.h"

namespace components {

// The text panel: the exercise's page of text, opened and closed by the navigation bar's
// show-text button.
class ShowText : public PicturePanel
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.ShowText");

    explicit ShowText(const platform::display::Texture &texture, bool autoAlign = true, double x = 0, double y = 0,
                      double scale = 1, platform::display::DisplayObject *parent = nullptr);

    void unload() override;
};

} // namespace components
