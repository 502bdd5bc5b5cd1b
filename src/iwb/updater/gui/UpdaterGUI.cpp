/*
 * Builds the update dialog and carries out the user's choice. The constructor composes the
 * message, creates the alert with textures from the shared parameters and routes its button names
 * to onButton. A manual choice opens the page and ends the program after a delay, an automatic one
 * ends it once the updater was launched, and skipping hands control back through the continuation.
 * A failed launch falls back to skipping, so start-up is not left waiting.
 */
#include "iwb/updater/gui/UpdaterGUI.h"

#include "iwb/updater/UpdateChecker.h"
#include "iwb/updater/gui/UpdaterGuiAlert.h"
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QDir>

namespace iwb::updater::gui {

namespace {
using platform::console::Console;

// Line breaks of the message, as the formatted text field takes them.
QString withBreaks(QString text)
{
    // Applied to the finished message, so line breaks inside the feed's change notes are converted
    // as well.
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

platform::display::Texture atlasTexture(const QString &name)
{
    const auto &params = UpdaterGUI::params();
    // Without parameters, or with a name the atlas lacks, the alert gets a default-made texture
    // instead of a failed lookup.
    if (!params || !params->atlas().contains(name))
        return {};
    return params->atlas().texture(name);
}
} // namespace

void UpdaterGUI::setParams(const std::optional<UpdaterGuiParams> &params)
{
    _params = params;
}

QString UpdaterGUI::fontName()
{
    // An empty font name in the parameters counts as not set.
    return _params && !_params->fontName().isEmpty() ? _params->fontName() : QStringLiteral("Verdana");
}

QRectF UpdaterGUI::viewPort()
{
    return _params ? _params->viewport() : QRectF(0, 0, 1024, 768);
}

QString UpdaterGUI::labelOr(const QString &label, const QString &fallback)
{
    // Feed entries carry empty labels for missing attributes, so the text falls back to
    // "Automatic", "Manual" or "Skip".
    return label.isEmpty() ? fallback : label;
}

QString UpdaterGUI::message(const BookID &current, const BookID &updated, bool addManualButton, bool addAutoButton)
{
    QString text = QStringLiteral("Current version: <b>") + current.version() + QStringLiteral("</b>\nUpdated version: <b>")
                   + updated.version() + QStringLiteral("</b>\n") + QStringLiteral("\n");
    // The same two flags decide which buttons the alert gets, so the text explains just the
    // choices on offer. Skipping is described in every case.
    if (addManualButton)
        text += QStringLiteral("'<b>") + labelOr(updated.manualLabel(), LABEL_MANUAL)
                + QStringLiteral("</b>' opens a link to your default browser to download and install by yourself "
                                 "(Application will close after 5 seconds).\n");
    if (addAutoButton)
        text += QStringLiteral("'<b>") + labelOr(updated.autoLabel(), LABEL_AUTO)
                + QStringLiteral("</b>' tries to self-update.\n");
    text += QStringLiteral("'<b>") + labelOr(updated.skipLabel(), LABEL_SKIP)
            + QStringLiteral("</b>' continues with the current version.");
    if (!updated.changes().isEmpty())
        text += QStringLiteral("\n\n<b>Changes:</b>\n") + updated.changes();
    return text;
}

UpdaterGUI::UpdaterGUI(const BookID &current, const BookID &updated, Continuation continuation, bool addManualButton,
                       bool addAutoButton, QObject *parent)
    : QObject(parent), _current(current), _updated(updated), _continuation(std::move(continuation))
{
    // With nothing to offer, the continuation runs before the constructor returns and `_alert`
    // stays null. The caller must therefore cope with being continued while it is still creating
    // this object.
    if (!addManualButton && !addAutoButton) {
        if (_continuation)
            _continuation();
        return;
    }
    _alert = new UpdaterGuiAlert(_updated, Title, withBreaks(message(_current, _updated, addManualButton, addAutoButton)),
                                 Width, Height, addManualButton, addAutoButton, atlasTexture(QStringLiteral("header")),
                                 atlasTexture(QStringLiteral("window")), atlasTexture(QStringLiteral("exit")),
                                 atlasTexture(QStringLiteral("button_enabled")),
                                 atlasTexture(QStringLiteral("button_disabled")));
    // The callback captures this object, so the alert must not report buttons after the dialog is
    // gone; the destructor unloads it.
    _alert->buttonsTrigger([this](const QString &name) { onButton(name); });
    if (_params && _params->container())
        _params->container()->addChild(_alert);
}

UpdaterGUI::~UpdaterGUI()
{
    unload();
}

UpdaterGuiAlert *UpdaterGUI::alert() const
{
    return _alert.data();
}

void UpdaterGUI::onButton(const QString &name)
{
    // Any name other than these two counts as skipping, so an unexpected button still lets
    // start-up go on.
    if (name == UpdaterGuiAlert::AutoName)
        chooseAutomatic();
    else if (name == UpdaterGuiAlert::ManualName)
        chooseManual();
    else
        skip();
}

void UpdaterGUI::chooseManual()
{
    // A second call would open the page again and schedule another exit.
    if (_manualChosen)
        return;
    _manualChosen = true;
    // The program is about to end: nothing else may start meanwhile.
    if (_alert)
        _alert->silenceButtons();
    // The page comes from the checker's static value, already chosen for this platform, and not
    // from `_updated`, which holds the addresses for both.
    const QString page = UpdateChecker::manualURL();
    if (UpdateChecker::isSecureAddress(page))
        platform::runtime::Runtime::instance().openUrl(QUrl(page));
    else if (!page.isEmpty())
        Console::line(QStringLiteral("UpdaterGUI, the download page is not an https address : ") + page);
    // The delay of 5000 ms leaves the browser time to open before the program exits.
    platform::anim::FrameClock::instance().delayedCall(this, ManualExitDelayMs,
                                                       [] { platform::runtime::Runtime::instance().exit(0); });
}

void UpdaterGUI::chooseAutomatic()
{
    // The address belongs to the offered version, but the file name is that of the running
    // program; an identity read from the feed has no file name of its own.
    if (runApp(UpdateChecker::updater(), _updated.autoURL(), _current.executable())) {
        platform::runtime::Runtime::instance().exit(0);
        return;
    }
    Console::line(QStringLiteral("UpdaterGUI, the updater did not start; start-up goes on."));
    skip();
}

void UpdaterGUI::skip()
{
    if (!_continuation)
        return;
    // The alert is closed first, because the continuation may start the rest of the program. The
    // continuation is moved out of the member before the call, so a nested or repeated skip finds
    // it empty and returns, while the local copy stays alive for the whole call.
    unload();
    const Continuation continuation = std::exchange(_continuation, {});
    continuation();
}

bool UpdaterGUI::runApp(const QString &updater, const QString &autoURL, const QString &executable) const
{
    auto &runtime = platform::runtime::Runtime::instance();
    UpdateChecker::log(updater);
    // The empty check comes first, as the path is empty when the checker found no updater.
    const bool updaterExists = !updater.isEmpty() && runtime.fileExists(updater);
    Console::line(QStringLiteral("updaterExists : ") + (updaterExists ? QStringLiteral("true") : QStringLiteral("false")));
    // The full path serves only to test for the file. The updater receives the bare name, so its
    // arguments are the address and, for example, "Book.exe", or the address alone when the file
    // is not there.
    const QString executablePath = QDir(UpdateChecker::applicationDirectory()).filePath(executable);
    const bool executableExists = !executable.isEmpty() && runtime.fileExists(executablePath);
    Console::line(QStringLiteral("executableExists : ")
                  + (executableExists ? QStringLiteral("true") : QStringLiteral("false")));
    // A missing program file does not prevent the launch, but a missing updater, an address that
    // is not https or a platform that cannot launch programs does.
    if (!updaterExists || !UpdateChecker::isSecureAddress(autoURL) || !runtime.canLaunchNative())
        return false;
    QStringList arguments{autoURL};
    if (executableExists)
        arguments.append(executable);
    return runtime.launch(updater, arguments);
}

void UpdaterGUI::unload()
{
    // May be called repeatedly: skip, the destructor and UpdateChecker::unload all come here, and
    // after the first call the pointer is null. The continuation is not run, so closing alone does
    // not resume start-up.
    if (!_alert)
        return;
    _alert->unload();
    _alert = nullptr;
}

void UpdaterGUI::resetStatics()
{
    _params.reset();
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("UpdaterGUI"), &UpdaterGUI::resetStatics);

} // namespace iwb::updater::gui
