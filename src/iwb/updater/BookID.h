#pragma once

#include "platform/runtime/ApplicationDescriptor.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <optional>

namespace iwb::updater {

// The identity of one book: the running book's, made from the application descriptor, or that
// of an update the feed offers for it. Making one writes its description to the console.
class BookID
{
public:
    BookID(QString id, QString version, QString uuid, QString isbn, QString autoURL = {}, QString winURL = {},
           QString macURL = {}, QString changes = {}, QString autoLabel = QStringLiteral("Automatic"),
           QString manualLabel = QStringLiteral("Manual"), QString skipLabel = QStringLiteral("Skip"),
           QString executable = {});

    static BookID fromAppDescriptor(const platform::runtime::ApplicationDescriptor &descriptor, const QString &uuid,
                                    const QString &isbn);
    // One `book` entry of the feed; a missing attribute gives the empty text.
    static BookID fromXML(const QDomElement &book);
    // The `book` children of the feed's root, in document order.
    static QList<BookID> vectorFromXML(const QDomDocument &feed);
    // The first entry for which `compare` holds.
    static std::optional<BookID> existsInVector(const BookID &identity, const QList<BookID> &entries);

    // The same book: id, uuid and isbn equal, exactly.
    bool compare(const BookID &other) const;
    // Whether `version` is newer than this identity's: dotted parts compared as numbers, missing
    // parts counting as 0. Writes the comparison to the console.
    bool isNewerVersion(const QString &version, const QString &separator = QStringLiteral(".")) const;
    QString toString() const;

    const QString &id() const { return _id; }
    const QString &version() const { return _version; }
    const QString &uuid() const { return _uuid; }
    const QString &isbn() const { return _isbn; }
    const QString &autoURL() const { return _autoURL; }
    const QString &winURL() const { return _winURL; }
    const QString &macURL() const { return _macURL; }
    const QString &changes() const { return _changes; }
    const QString &autoLabel() const { return _autoLabel; }
    const QString &manualLabel() const { return _manualLabel; }
    const QString &skipLabel() const { return _skipLabel; }
    // The program's file name, with ".exe" on Windows.
    QString executable() const;

private:
    QString _id;
    QString _version;
    QString _uuid;
    QString _isbn;
    QString _autoURL;
    QString _winURL;
    QString _macURL;
    QString _changes;
    QString _autoLabel;
    QString _manualLabel;
    QString _skipLabel;
    QString _executable;
};

} // namespace iwb::updater
