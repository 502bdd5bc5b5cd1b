/*
 * Reads the bytes as a feed and compares a fixed running book with each entry, building the dialog
 * message whether or not the entry is newer.
 */
#include "bodies/UpdateFeedFuzzTargets.h"

#include "iwb/updater/BookID.h"
#include "iwb/updater/gui/UpdaterGUI.h"

#include <QDomDocument>

int fuzzUpdateFeed(const uint8_t *data, size_t size)
{
    using iwb::updater::BookID;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QDomDocument feed;
    if (!feed.setContent(bytes))
        return 0;
    // Constant, so the outcome of a run depends on the feed alone.
    const BookID running(QStringLiteral("com.quorvel.book1"), QStringLiteral("1.2"), QStringLiteral("3f8d05ab"),
                         QStringLiteral("978-4000"));
    const QList<BookID> entries = BookID::vectorFromXML(feed);
    for (const BookID &entry : entries) {
        static_cast<void>(running.isNewerVersion(entry.version()));
        static_cast<void>(iwb::updater::gui::UpdaterGUI::message(running, entry, true, true));
    }
    // Runs for an empty list too, when the loop above did nothing.
    static_cast<void>(BookID::existsInVector(running, entries));
    return 0;
}
