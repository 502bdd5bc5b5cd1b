/*
 * Opens the sections of the table over the real demo book, one per test, and fails on any console
 * line that speaks of a missing picture. The section and unit numbers come from the program's own
 * table, so a new row is tested without a change here.
 */
#include "system/screens/SectionFixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

using screens::SectionContainer;
using screens::Parameters::Sections::SectionRow;
using screens::Parameters::Sections::SectionTable;

// The demo book holds every picture the section and unit tables name: each section and each
// unit it opens builds on it without a missing picture.
class SectionDemoBookTest : public SectionFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The base fixture builds the home container and book menu over its own folder first; the
        // switch to the demo book comes after that, so it affects what is loaded from then on.
        SectionFixture::SetUp();
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        // A fatal failure in SetUp() makes the test framework skip the test body, so an absent
        // demo book gives one clear message.
        ASSERT_TRUE(QFile::exists(QDir(folder).filePath(SectionContainer::folderFor(1, 1))))
            << "the demo book is made by tools/demo-book: " << folder.toStdString();
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
    }

    void expectNoMissingPicture(const QString &where)
    {
        for (const QString &line : consoleLines())
            EXPECT_FALSE(line.contains(QStringLiteral("missing"))) << where.toStdString() << ": " << line.toStdString();
    }
};

TEST_P(SectionDemoBookTest, BuildsTheSectionAndEveryUnitItOpens)
{
    // Dereferencing is valid because the parameters are taken from the rows of this same table.
    const SectionRow row = *SectionTable::row(GetParam());
    SectionContainer *section = openSection(row.number);
    ASSERT_NE(section, nullptr);
    for (const SectionRow::UnitButton &button : row.unitButtons) {
        const QStringList link = button.link.split(u'_');
        // Other sections have opened their unit by themselves. Here a link such as singMake_2 is
        // split into the type singMake and the number 2.
        if (row.onLoad == SectionRow::OnLoad::ShowsButtons)
            section->loadUnit(link.at(0), link.at(1).toInt());
        ASSERT_NE(section->unitContainer, nullptr) << button.link.toStdString();
        EXPECT_TRUE(waitForUnit(section->unitContainer)) << button.link.toStdString();
        expectNoMissingPicture(button.link);
    }
}

QList<int> allSections()
{
    QList<int> numbers;
    for (const SectionRow &row : SectionTable::rows())
        numbers.append(row.number);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(EverySection, SectionDemoBookTest, ::testing::ValuesIn(allSections()),
                         [](const auto &info) { return "Section" + std::to_string(info.param); });

} // namespace
