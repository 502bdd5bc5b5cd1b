#pragma once

#include "iwb/updater/BookID.h"
#include "iwb/updater/gui/UpdaterGuiWindow.h"

#include <functional>

namespace iwb::updater::gui {

// The update dialog's window: the scrolling message and the buttons it offers, "manual" at the
// left, "auto" in the middle and "skip" at the right. A choice that cannot be offered has no
// button; every button shown is enabled.
class UpdaterGuiAlert : public UpdaterGuiWindow
{
    Q_OBJECT
public:
    using ButtonHandler = std::function<void(const QString &buttonName)>;

    static inline const QString ManualName = QStringLiteral("manual");
    static inline const QString AutoName = QStringLiteral("auto");
    static inline const QString SkipName = QStringLiteral("skip");

    UpdaterGuiAlert(const BookID &entry, const QString &title = {}, const QString &message = {}, double width = 768,
                    double height = 576, bool addManualButton = false, bool addAutoButton = false,
                    const platform::display::Texture &headerTexture = {},
                    const platform::display::Texture &windowTexture = {},
                    const platform::display::Texture &closeTexture = {},
                    const platform::display::Texture &buttonEnabledTexture = {},
                    const platform::display::Texture &buttonDisabledTexture = {});

    // The one handler of every shown button's "triggered"; it receives the button's name.
    void buttonsTrigger(ButtonHandler handler);
    // Stops every button from answering.
    void silenceButtons();

    UpdaterGuiScrollText *text() const { return _text; }
    UpdaterGuiButton *skipButton() const { return _skipButton; }
    UpdaterGuiButton *autoButton() const { return _autoButton; }
    UpdaterGuiButton *manualButton() const { return _manualButton; }

    void unload() override;

private:
    UpdaterGuiButton *addButton(const QString &name, const QString &label, double centreX,
                                const platform::display::Texture &enabled, const platform::display::Texture &disabled);
    QList<UpdaterGuiButton *> shownButtons() const;

    UpdaterGuiScrollText *_text = nullptr;
    UpdaterGuiButton *_skipButton = nullptr;
    UpdaterGuiButton *_autoButton = nullptr;
    UpdaterGuiButton *_manualButton = nullptr;
    ButtonHandler _handler;
};

} // namespace iwb::updater::gui
