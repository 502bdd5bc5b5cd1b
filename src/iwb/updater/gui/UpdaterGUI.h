#pragma once

#include "iwb/updater/BookID.h"
#include "iwb/updater/gui/UpdaterGuiParams.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace iwb::updater::gui {

class UpdaterGuiAlert;

// The update dialog over the start-up screen, opened when the feed offers a newer version:
// "Manual" opens the download page and ends the program 5 s later (the buttons stop answering
// meanwhile), "Automatic" starts the updater program and ends the program once it really started,
// "Skip" closes the dialog and start-up goes on. With neither of the first two to offer it shows
// nothing and start-up goes on at once.
class UpdaterGUI : public QObject
{
    Q_OBJECT
public:
    using Continuation = std::function<void()>;

    static inline const QString LABEL_AUTO = QStringLiteral("Automatic");
    static inline const QString LABEL_MANUAL = QStringLiteral("Manual");
    static inline const QString LABEL_SKIP = QStringLiteral("Skip");
    static inline const QString Title = QStringLiteral("There is an update available");
    static constexpr double ManualExitDelayMs = 5000;
    static constexpr double Width = 512;
    static constexpr double Height = 384;

    // What every dialog is built with; the update check sets it, and lets it go (its atlas with
    // it) once start-up goes on.
    static void setParams(const std::optional<UpdaterGuiParams> &params);
    static const std::optional<UpdaterGuiParams> &params() { return _params; }
    static QString fontName();
    static QString buttonFontName() { return fontName(); }
    static QRectF viewPort();
    static QString labelOr(const QString &label, const QString &fallback);
    // The formatted text of the dialog.
    static QString message(const BookID &current, const BookID &updated, bool addManualButton, bool addAutoButton);

    UpdaterGUI(const BookID &current, const BookID &updated, Continuation continuation, bool addManualButton = false,
               bool addAutoButton = false, QObject *parent = nullptr);
    ~UpdaterGUI() override;

    UpdaterGuiAlert *alert() const;
    void unload();

    // Test-only.
    static void resetStatics();

private:
    void onButton(const QString &name);
    void chooseManual();
    void chooseAutomatic();
    void skip();
    // Starts the updater with the update's address and, when it is there, the program's file name.
    bool runApp(const QString &updater, const QString &autoURL, const QString &executable) const;

    static inline std::optional<UpdaterGuiParams> _params;

    BookID _current;
    BookID _updated;
    Continuation _continuation;
    QPointer<UpdaterGuiAlert> _alert;
    bool _manualChosen = false;
};

} // namespace iwb::updater::gui
