/*
 * Writes the list from objectFolders() to standard output as indented text, a heading line per
 * folder and then its asset lines, whose first word comes from kindWord.
 */
#include "PageFolders.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString kindWord(pagefolders::Asset::Kind kind)
{
    using Kind = pagefolders::Asset::Kind;
    // There is no default case, so a compiler that checks enum switches can warn about a new kind
    // left without a word.
    switch (kind) {
    case Kind::Picture:
        return QStringLiteral("picture");
    case Kind::Atlas:
        return QStringLiteral("atlas");
    case Kind::Sound:
        return QStringLiteral("sound");
    case Kind::MainAudio:
        return QStringLiteral("main-audio");
    case Kind::Data:
        return QStringLiteral("data");
    case Kind::VideoDescription:
        return QStringLiteral("video-description");
    }
    return {};
}

} // namespace

// page-folders: prints every object folder of the book's pages, its exercises and the assets
// they read, one folder a paragraph.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    for (const pagefolders::ObjectFolder &folder : pagefolders::objectFolders()) {
        // Keeps exercise order and repeats, so two exercises of one type name it twice.
        QStringList types;
        for (const UnitTypes::ExerciseCase &exercise : folder.exercises)
            types.append(UnitTypes::exerciseTypeName(exercise.settings));
        out << folder.path << "  " << types.join(QStringLiteral(", ")) << '\n';
        for (const pagefolders::Asset &asset : folder.assets) {
            out << "    " << kindWord(asset.kind) << ' ' << asset.name;
            // An asset with three parts ends in " (3 parts)"; one without parts ends at its name.
            if (!asset.parts.isEmpty())
                out << " (" << asset.parts.size() << " parts)";
            out << '\n';
        }
    }
    return 0;
}
