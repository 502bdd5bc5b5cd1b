#pragma once

#include "DemoBookWriter.h"

#include <QStringList>

namespace demobook {

// The files of one classroom game's object folder, for the game sections and for the games that
// course-unit pages hold; word sounds are added to `sounds` for the caller to make together.
void memoryAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words,
                  QList<DemoBookWriter::SpokenSound> &sounds);
void quizAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words,
                QList<DemoBookWriter::SpokenSound> &sounds);
// A jigsaw's "puzzle_params.xml", piece atlas and board picture in `folder`.
void puzzleAssets(DemoBookWriter &writer, const QString &folder, bool writesGridAlpha = false);
void raceAssets(DemoBookWriter &writer, const QString &folder, const QStringList &words,
                QList<DemoBookWriter::SpokenSound> &sounds);
// The eight words a unit's quiz asks.
const QHash<int, QStringList> &quizWords();

} // namespace demobook
