#pragma once

#include <QString>
#include <QStringList>

// The fonts built into the program. Each constant is a font name that texts may use; the texts
// also name typefaces directly ("Myriad Pro", "Chalkboard", "Arial"). `registerFonts` maps every
// such name to a free family embedded in the program, chosen for a similar look, so that text
// looks the same on every machine whatever is installed.
class Fonts
{
public:
    Fonts() = delete;

    static inline const QString VAGRoundedStdBold = QStringLiteral("VAGRoundedStdBold");
    static inline const QString VAGRoundedStdLight = QStringLiteral("VAGRoundedStdLight");
    static inline const QString VAGRoundedStdThin = QStringLiteral("VAGRoundedStdThin");
    static inline const QString BadonkAdonk = QStringLiteral("BadonkAdonk");
    static inline const QString ChalkboardStd = QStringLiteral("ChalkboardStd");
    static inline const QString KGFallForYouItalics = QStringLiteral("KGFallForYouItalics");
    static inline const QString KGFallForYouBold = QStringLiteral("KGFallForYouBold");
    static inline const QString KGFallForYou = QStringLiteral("KGFallForYou");
    static inline const QString KGSecondChancesSketch = QStringLiteral("KGSecondChancesSketch");
    static inline const QString KGSecondChancesSolid = QStringLiteral("KGSecondChancesSolid");
    static inline const QString JuniorMyriadFont = QStringLiteral("JuniorMyriadFont");
    static inline const QString GillInfant = QStringLiteral("GillInfant");
    static inline const QString GillInfantBold = QStringLiteral("GillInfantBold");
    static inline const QString GillInfantBold2 = QStringLiteral("GillInfantBold2");
    static inline const QString FibelSuedBold = QStringLiteral("FibelSuedBold");
    static inline const QString MyriadPro = QStringLiteral("MyriadPro");
    static inline const QString MyriadProBold = QStringLiteral("MyriadProBold");
    static inline const QString MyriadProBold2 = QStringLiteral("MyriadProBold2");
    static inline const QString ZapfDingbats = QStringLiteral("ZapfDingbats");
    static inline const QString CCWPrecursive4 = QStringLiteral("CCWPrecursive4");
    static inline const QString VAGRoundedStdB = QStringLiteral("VAGRoundedStdB");
    static inline const QString VAGRoundedStdBlack = QStringLiteral("VAGRoundedStdBlack");
    static inline const QString VideoPlayerDefaultSubs = QStringLiteral("VideoPlayerDefaultSubs");

    // The constants above, in the order they are registered.
    static QStringList constants();

    // Adds the embedded font files and maps every program font name to its family. A second call
    // changes nothing while the registrations stand.
    static void registerFonts();

    // The families that the embedded files gave, once registered.
    static QStringList embeddedFamilies();

    // Test-only: forgets what was registered.
    static void resetStatics();
};
