#pragma once

#include "DemoBookWriter.h"

#include "page-folders/PageFolders.h"

#include <QList>

namespace demobook {

// The image karaoke page of `folder`: its "obj_params.xml" in the form its exercise reads, the
// pictures that file names, one sound per karaoke picture or object, and the page's main audio
// speaking each picture's word at the start of each of its windows. `sounds` collects the short
// sounds to make.
void imageKaraokeAssets(DemoBookWriter &writer, const pagefolders::ObjectFolder &folder,
                        QList<DemoBookWriter::SpokenSound> &sounds);

} // namespace demobook
