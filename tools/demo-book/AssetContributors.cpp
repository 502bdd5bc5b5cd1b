/*
 * Keeps the table of functions that write the demo book's assets and runs them one after another
 * on the same writer. The table pairs each function with a short name, and writeDemoBook() puts
 * that name in front of the message when a function fails.
 */
#include "AssetContributors.h"

#include "DemoBookError.h"

namespace demobook {

// These functions are declared here and not in a header, so each definition must match its name
// and parameter exactly or the program will not link. The order of the declarations has no effect;
// only the table below sets the order of the calls.
void shellAssets(DemoBookWriter &writer);
void benchAssets(DemoBookWriter &writer);
void topBarAssets(DemoBookWriter &writer);
void naviBarAssets(DemoBookWriter &writer);
void audioPlayerAssets(DemoBookWriter &writer);
void homeAssets(DemoBookWriter &writer);
void partAssets(DemoBookWriter &writer);
void sectionAssets(DemoBookWriter &writer);
void videoPageAssets(DemoBookWriter &writer);
void videoBenchAssets(DemoBookWriter &writer);
void exerciseAssets(DemoBookWriter &writer);
void wordToolAssets(DemoBookWriter &writer);
void jigsawAssets(DemoBookWriter &writer);
void gameAssets(DemoBookWriter &writer);
void videoSkinAssets(DemoBookWriter &writer);
void pictureExerciseAssets1(DemoBookWriter &writer);
void pageAssets(DemoBookWriter &writer);
void pictureExerciseAssets2(DemoBookWriter &writer);
void audioExerciseAssets(DemoBookWriter &writer);
void toolbarAssets(DemoBookWriter &writer);
void keyboardDocumentAssets(DemoBookWriter &writer);
void workbookAssets(DemoBookWriter &writer);

const QList<AssetContributor> &assetContributors()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new contributor needs an entry here as well as a declaration above, or it never
    // runs.
    static const QList<AssetContributor> contributors = {
        {"shell", &shellAssets},
        {"bench", &benchAssets},
        {"topBar", &topBarAssets},
        {"naviBar", &naviBarAssets},
        {"audioPlayer", &audioPlayerAssets},
        {"home", &homeAssets},
        {"part", &partAssets},
        {"section", &sectionAssets},
        {"videoPage", &videoPageAssets},
        {"videoBench", &videoBenchAssets},
        {"exercise", &exerciseAssets},
        {"wordTools", &wordToolAssets},
        {"jigsaw", &jigsawAssets},
        {"games", &gameAssets},
        {"videoSkin", &videoSkinAssets},
        {"pictureExercises1", &pictureExerciseAssets1},
        {"pictureExercises2", &pictureExerciseAssets2},
        {"audioExercise", &audioExerciseAssets},
        {"toolbar", &toolbarAssets},
        {"keyboardDocuments", &keyboardDocumentAssets},
        {"pages", &pageAssets},
        {"workbook", &workbookAssets},
    };
    return contributors;
}

void writeDemoBook(DemoBookWriter &writer)
{
    for (const AssetContributor &contributor : assetContributors()) {
        // The try stands inside the loop because the name of the failing contributor is known only
        // there. The new error leaves the loop, so later contributors do not run; exceptions of
        // other types pass through unchanged.
        try {
            contributor.write(writer);
        } catch (const DemoBookError &error) {
            // A message "no space" from "topBar" becomes "topBar assets: no space". Both values go
            // into one arg() call, so a "%1" inside the message is not replaced in turn.
            throw DemoBookError(QStringLiteral("%1 assets: %2").arg(QString::fromLatin1(contributor.name), error.message()));
        }
    }
}

} // namespace demobook
