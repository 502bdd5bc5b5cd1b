/*
 * Loads the embedded font files into the font registry and points the program's font names at the
 * families they yield. The two sides meet in a look: each file and each name carries one, and
 * registerFonts joins them through a map from look to family. The outcome is kept in a single
 * shared record, which embeddedFamilies reads and resetStatics clears, so the list of families is
 * empty until registerFonts has run.
 */
#include "Fonts.h"

#include "Main.h"

#include "platform/display/FontRegistry.h"
#include "platform/runtime/StaticResets.h"

#include <QFont>
#include <array>
#include <map>

// Resources of a static library are linked in only when something names them.
static void initFontResources()
{
    // Qt's macro declares an external function, so it has to be used outside any namespace. That
    // is why this helper stands before the anonymous namespace and not in it.
    Q_INIT_RESOURCE(fonts);
}

namespace {

using platform::display::FontRegistry;

// The looks the program's typefaces come in, each served by one embedded family.
enum class Look { Text, Rounded, Handwriting, School };

// One font file to load. Several files may share a look; the first of them that loads names the
// family for that look, so their order in the table matters.
struct EmbeddedFile
{
    Look look;
    // A path in the Qt resource system. It is converted with fromLatin1, so it must stay within
    // Latin-1.
    const char *resource;
};

// Bold faces are separate files where the family has one; Andika is drawn bold by the renderer.
constexpr std::array kEmbeddedFiles{
    EmbeddedFile{Look::Text, ":/fonts/OpenSans-Regular.ttf"},
    EmbeddedFile{Look::Text, ":/fonts/OpenSans-Bold.ttf"},
    EmbeddedFile{Look::Rounded, ":/fonts/Comfortaa-Regular.ttf"},
    EmbeddedFile{Look::Rounded, ":/fonts/Comfortaa-Bold.ttf"},
    EmbeddedFile{Look::Handwriting, ":/fonts/ComicNeue-Regular.otf"},
    EmbeddedFile{Look::Handwriting, ":/fonts/ComicNeue-Bold.otf"},
    EmbeddedFile{Look::School, ":/fonts/Andika-Regular.ttf"},
};

// One name that texts ask for, with the look that selects its family and the weight to draw that
// family in.
struct FontAlias
{
    QString programName;
    Look look;
    QFont::Weight weight;
};

// Every font name the program's texts use. The constants come first, in their order; then the
// typeface names that texts write out, and the fonts the toolbar, the keyboard and the captions ask for.
const QList<FontAlias> &aliasTable()
{
    // Built on the first call and shared by later ones, so the table takes no part in the
    // initialisation of static objects at program start.
    static const QList<FontAlias> table{
        {Fonts::VAGRoundedStdBold, Look::Rounded, QFont::Bold},
        {Fonts::VAGRoundedStdLight, Look::Rounded, QFont::Normal},
        {Fonts::VAGRoundedStdThin, Look::Rounded, QFont::Normal},
        {Fonts::BadonkAdonk, Look::Handwriting, QFont::Bold},
        {Fonts::ChalkboardStd, Look::Handwriting, QFont::Normal},
        {Fonts::KGFallForYouItalics, Look::Handwriting, QFont::Normal},
        {Fonts::KGFallForYouBold, Look::Handwriting, QFont::Bold},
        {Fonts::KGFallForYou, Look::Handwriting, QFont::Normal},
        {Fonts::KGSecondChancesSketch, Look::Handwriting, QFont::Normal},
        {Fonts::KGSecondChancesSolid, Look::Handwriting, QFont::Bold},
        {Fonts::JuniorMyriadFont, Look::School, QFont::Bold},
        {Fonts::GillInfant, Look::School, QFont::Normal},
        {Fonts::GillInfantBold, Look::School, QFont::Bold},
        {Fonts::GillInfantBold2, Look::School, QFont::Bold},
        {Fonts::FibelSuedBold, Look::School, QFont::Bold},
        {Fonts::MyriadPro, Look::Text, QFont::Normal},
        {Fonts::MyriadProBold, Look::Text, QFont::Bold},
        {Fonts::MyriadProBold2, Look::Text, QFont::Bold},
        {Fonts::ZapfDingbats, Look::Text, QFont::Normal},
        {Fonts::CCWPrecursive4, Look::School, QFont::Normal},
        {Fonts::VAGRoundedStdB, Look::Rounded, QFont::Bold},
        {Fonts::VAGRoundedStdBlack, Look::Rounded, QFont::Black},
        {Fonts::VideoPlayerDefaultSubs, Look::Handwriting, QFont::Normal},

        {QStringLiteral("VAG Rounded Std"), Look::Rounded, QFont::Normal},
        {QStringLiteral("VAGRoundedStd"), Look::Rounded, QFont::Normal},
        {QStringLiteral("VAG Rounded Std Bold"), Look::Rounded, QFont::Bold},
        {QStringLiteral("VAG Rounded Std Light"), Look::Rounded, QFont::Normal},
        {QStringLiteral("VAG Rounded Std Thin"), Look::Rounded, QFont::Normal},
        {QStringLiteral("VAG Rounded Std Black"), Look::Rounded, QFont::Black},
        {QStringLiteral("Badonk-a-donk"), Look::Handwriting, QFont::Bold},
        {QStringLiteral("Chalkboard"), Look::Handwriting, QFont::Normal},
        {QStringLiteral("KG Fall For You"), Look::Handwriting, QFont::Normal},
        {QStringLiteral("KG Second Chances Sketch"), Look::Handwriting, QFont::Normal},
        {QStringLiteral("KG Second Chances Solid"), Look::Handwriting, QFont::Bold},
        {QStringLiteral("Junior Myriad"), Look::School, QFont::Bold},
        {QStringLiteral("JuniorMyriad"), Look::School, QFont::Bold},
        {QStringLiteral("Gill Infant"), Look::School, QFont::Normal},
        {QStringLiteral("Gill Infant Bold"), Look::School, QFont::Bold},
        {QStringLiteral("Fibel Sued"), Look::School, QFont::Bold},
        {QStringLiteral("Myriad Pro"), Look::Text, QFont::Normal},
        {QStringLiteral("Myriad Pro Bold"), Look::Text, QFont::Bold},
        {QStringLiteral("Myriad"), Look::Text, QFont::Normal},
        {QStringLiteral("Zapf Dingbats"), Look::Text, QFont::Normal},
        {QStringLiteral("CCW Precursive 4"), Look::School, QFont::Normal},
        {QStringLiteral("VideoPlayerSubsFont"), Look::Handwriting, QFont::Normal},
        {QStringLiteral("Arial"), Look::Text, QFont::Normal},
        {QStringLiteral("Verdana"), Look::Text, QFont::Normal},
        {QStringLiteral("KeyboardFont"), Look::Text, QFont::Normal},
        // The top bar's own two faces.
        {QStringLiteral("unitTitleFont"), Look::Rounded, QFont::Bold},
        {QStringLiteral("unitDetailsFont"), Look::Rounded, QFont::Normal},
        // Open Sans holds the Greek letters that the toolbar's text boxes type.
        {Main::ToolbarFont, Look::Text, QFont::Normal},
        {Main::ToolbarFontBold, Look::Text, QFont::Bold},
    };
    return table;
}

// What the last full run of registerFonts left behind. The default values mean that nothing is
// registered, so a reset is just the assignment of a new object.
struct Registration
{
    bool done = false;
    // Distinct names in the order the files were loaded; regular and bold files that report one
    // family give one entry.
    QStringList families;
};

Registration &registration()
{
    // A local static exists from its first use, whichever code asks for it first.
    static Registration state;
    return state;
}

// Nothing refers to this object again; constructing it is what hands over resetStatics.
const platform::runtime::StaticReset registeredReset(QStringLiteral("Fonts"), &Fonts::resetStatics);

} // namespace

QStringList Fonts::constants()
{
    // The same 23 names, in the same order, as the opening rows of aliasTable. The compiler does
    // not tie the two lists together, so a new constant has to be added to both.
    return {VAGRoundedStdBold, VAGRoundedStdLight, VAGRoundedStdThin, BadonkAdonk, ChalkboardStd,
            KGFallForYouItalics, KGFallForYouBold, KGFallForYou, KGSecondChancesSketch, KGSecondChancesSolid,
            JuniorMyriadFont, GillInfant, GillInfantBold, GillInfantBold2, FibelSuedBold,
            MyriadPro, MyriadProBold, MyriadProBold2, ZapfDingbats, CCWPrecursive4,
            VAGRoundedStdB, VAGRoundedStdBlack, VideoPlayerDefaultSubs};
}

void Fonts::registerFonts()
{
    // MyriadPro stands in for the whole table when the registry is asked whether the aliases are
    // still there. The flag alone would stay true after the registry was emptied, and the names
    // would then remain unmapped.
    Registration &state = registration();
    // The registry forgets everything when it is reset; then register again.
    if (state.done && FontRegistry::hasAlias(MyriadPro))
        return;
    initFontResources();

    std::map<Look, QString> familyOf;
    QStringList families;
    for (const EmbeddedFile &file : kEmbeddedFiles) {
        const QString family = FontRegistry::registerFontFile(QString::fromLatin1(file.resource));
        if (family.isEmpty())
            continue;  // the registry has said so on the console
        // try_emplace keeps the first family of a look. For Rounded, the regular file sets it and
        // the bold file finds the key taken; if the regular file fails to load, the bold one sets
        // it instead.
        familyOf.try_emplace(file.look, family);
        if (!families.contains(family))
            families.append(family);
    }
    // A name whose look has no loaded file gets no alias, so no name is mapped to an empty family.
    // For example, KGFallForYouBold has the look Handwriting, finds the family from
    // ComicNeue-Regular.otf and is mapped to it with weight Bold.
    for (const FontAlias &alias : aliasTable())
        if (const auto it = familyOf.find(alias.look); it != familyOf.end())
            FontRegistry::setAlias(alias.programName, it->second, alias.weight);

    // Reached even when some files failed. The list is replaced, not extended, so a repeated
    // registration leaves no duplicates.
    state.done = true;
    state.families = families;
}

QStringList Fonts::embeddedFamilies()
{
    return registration().families;
}

void Fonts::resetStatics()
{
    // Clears this record only and leaves the registry alone. The next registerFonts then goes
    // through all files and aliases again, even if the old aliases still stand.
    registration() = Registration{};
}
