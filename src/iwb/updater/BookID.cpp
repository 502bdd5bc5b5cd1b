/*
 * Turns the application descriptor and the XML update feed into book identities that can be
 * compared. The update check fills its list through vectorFromXML, looks up the running book with
 * existsInVector, then asks the running identity whether the entry it found has a newer version.
 * Matching a book and judging its version are separate steps. No method here changes an identity
 * once it is made, but executable() also depends on the platform name UpdateChecker keeps.
 */
#include "iwb/updater/BookID.h"

#include "iwb/updater/UpdateChecker.h"

#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace iwb::updater {

namespace {

using platform::console::Console;

// The runtime's number reading; an empty part is 0 and a part that is no number is not a number.
double partValue(const QString &part)
{
    // NaN makes both `>` and `<` false in isNewerVersion, which is how an unreadable part ends up
    // as a tie.
    return Utilities::XMLTools::readNumber(part).value_or(std::numeric_limits<double>::quiet_NaN());
}

} // namespace

BookID::BookID(QString id, QString version, QString uuid, QString isbn, QString autoURL, QString winURL,
               QString macURL, QString changes, QString autoLabel, QString manualLabel, QString skipLabel,
               QString executable)
    : _id(std::move(id)), _version(std::move(version)), _uuid(std::move(uuid)), _isbn(std::move(isbn)),
      _autoURL(std::move(autoURL)), _winURL(std::move(winURL)), _macURL(std::move(macURL)),
      _changes(std::move(changes)), _autoLabel(std::move(autoLabel)), _manualLabel(std::move(manualLabel)),
      _skipLabel(std::move(skipLabel)), _executable(std::move(executable))
{
    Console::line(toString());
}

BookID BookID::fromAppDescriptor(const platform::runtime::ApplicationDescriptor &descriptor, const QString &uuid,
                                 const QString &isbn)
{
    // The running book has no addresses or change notes, since those come from the feed. It does
    // carry the program's file name, which the dialog later hands to the updater.
    return BookID(descriptor.id, descriptor.versionNumber, uuid, isbn, {}, {}, {}, {}, QStringLiteral("Automatic"),
                  QStringLiteral("Manual"), QStringLiteral("Skip"), descriptor.filename);
}

BookID BookID::fromXML(const QDomElement &book)
{
    const auto text = [&book](const char *name) { return book.attribute(QLatin1String(name), QString()); };
    // The change notes are the element's own text, not an attribute. Passing all three labels
    // overrides the constructor's defaults, so a missing label arrives empty and
    // UpdaterGUI::labelOr supplies the wording. The executable stays empty.
    return BookID(text("id"), text("version"), text("uuid"), text("isbn"), text("autoURL"), text("winURL"),
                  text("macURL"), book.text().trimmed(), text("autoLabel"), text("manualLabel"), text("skipLabel"));
}

QList<BookID> BookID::vectorFromXML(const QDomDocument &feed)
{
    QList<BookID> entries;
    // A feed without a root element yields a null element here, so the loop does not run and the
    // list is empty. Nested `book` elements are not visited, only direct children of the root.
    for (QDomElement book = feed.documentElement().firstChildElement(QStringLiteral("book")); !book.isNull();
         book = book.nextSiblingElement(QStringLiteral("book")))
        entries.append(fromXML(book));
    return entries;
}

std::optional<BookID> BookID::existsInVector(const BookID &identity, const QList<BookID> &entries)
{
    // Feed order matters when a book is listed twice: the earlier entry wins even if the later one
    // has a higher version.
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&identity](const BookID &entry) { return entry.compare(identity); });
    if (found == entries.cend())
        return std::nullopt;
    return *found;
}

bool BookID::compare(const BookID &other) const
{
    // The version is left out on purpose of matching: an update must match the running book while
    // its version differs.
    return _id == other._id && _uuid == other._uuid && _isbn == other._isbn;
}

bool BookID::isNewerVersion(const QString &version, const QString &separator) const
{
    QStringList offered = version.split(separator);
    QStringList running = _version.split(separator);
    const qsizetype count = std::max(offered.size(), running.size());
    // Splitting an empty text gives one empty part, not an empty list, so size 1 covers the blank
    // version. An offered "beta" also becomes 0 here and then loses to a running "1.2", as 0 < 1.
    if (offered.size() == 1 && (offered.first().isEmpty() || std::isnan(partValue(offered.first()))))
        offered.first() = QStringLiteral("0");
    if (running.size() == 1 && running.first().isEmpty())
        running.first() = QStringLiteral("0");
    // Both lists need `count` parts because the loop below indexes them together. "2" against
    // "2.0.1" becomes 2.0.0.
    while (offered.size() < count)
        offered.append(QStringLiteral("0"));
    while (running.size() < count)
        running.append(QStringLiteral("0"));

    QStringList results;
    int decision = 0;
    // The first part that differs decides, and later parts are only logged. Running "1.2" and
    // offered "1.10" give 0,1, so the offer is newer because 10 > 2 as numbers; running "1.9" and
    // offered "2.0" give 1,-1 and the leading 1 stands.
    for (qsizetype i = 0; i < count; ++i) {
        const double mine = partValue(running.at(i));
        const double theirs = partValue(offered.at(i));
        // A part that is no number compares as equal to any other.
        const int result = theirs > mine ? 1 : (theirs < mine ? -1 : 0);
        if (decision == 0)
            decision = result;
        results.append(QString::number(result));
    }
    const bool newer = decision == 1;
    Console::line(QStringLiteral("compareVersionsArray = ") + results.join(QLatin1Char(',')));
    Console::line(QStringLiteral("Current Version:") + running.join(separator) + QStringLiteral("(") + _version
                  + QStringLiteral(")\tinput version:") + offered.join(separator) + QStringLiteral("(") + version
                  + QStringLiteral(")\tisNewer:") + (newer ? QStringLiteral("true") : QStringLiteral("false")));
    return newer;
}

QString BookID::toString() const
{
    return QStringLiteral("BookID, id:") + _id + QStringLiteral(", version:") + _version + QStringLiteral(", uuid:")
           + _uuid + QStringLiteral(", isbn:") + _isbn + QStringLiteral(",\n\tautoURL:") + _autoURL
           + QStringLiteral(",\n\twinURL:") + _winURL + QStringLiteral(",\n\tmacURL:") + _macURL
           + QStringLiteral(",\n\tchanges:") + _changes + QStringLiteral(",\n\tautoLabel:") + _autoLabel
           + QStringLiteral(",manualLabel:") + _manualLabel + QStringLiteral(",skipLabel:") + _skipLabel
           + QStringLiteral(",executable:") + _executable;
}

QString BookID::executable() const
{
    // The platform name is empty until an UpdateChecker has been constructed, and until then no
    // suffix is added.
    return UpdateChecker::runningOS() == QLatin1String("WIN") ? _executable + QStringLiteral(".exe") : _executable;
}

} // namespace iwb::updater
