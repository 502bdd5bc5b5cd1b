#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

// The program as a user starts it: the real executable beside the demo book, on an X display of
// its own, looked at through a picture of that display.
namespace {

const QString ProgramDir = QStringLiteral(EBOOK_PROGRAM_DIR);
const QString ScreenGrab = QStringLiteral(EBOOK_SCREEN_GRAB);
const QString BookMenuLine = QStringLiteral("Current Screen ID : 0|1");

// A screen of the stage's own size, so that the stage fills it at scale 1 without a border.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
// Every screen of the book lies below the top bar.
constexpr int PageTop = 70;

constexpr int StartUpMs = 60000;
constexpr int StopMs = 10000;

// The book menu of book 1: each button's centre in points of the page area.
struct MenuButton
{
    const char *link;
    QPoint centre;
};

const MenuButton kBookMenu[] = {
    {"section_23", {302, 100}}, {"section_2", {525, 100}},  {"section_3", {748, 100}},
    {"section_4", {302, 210}},  {"section_5", {525, 210}},  {"section_6", {748, 210}},
    {"section_7", {302, 321}},  {"section_8", {525, 321}},  {"section_9", {748, 321}},
    {"section_20", {432, 411}}, {"section_50", {429, 515}}, {"section_22", {658, 411}},
    {"section_19", {658, 515}}, {"section_18", {229, 465}}, {"section_21", {845, 465}},
};

// Places of the page area that no button of the menu covers.
const QPoint kBareBackground[] = {{60, 150}, {960, 150}};

constexpr int ColourTolerance = 8;  // per channel: the picture is drawn at scale 1

std::string text(const QString &value)
{
    return value.toStdString();
}

// Ends a started process for good when it goes out of scope: asked first, then killed.
void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(StopMs)) {
        process.kill();
        process.waitForFinished(StopMs);
    }
}

// An X server in memory on a display number it chooses itself, so that tests running side by
// side never meet.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (server.isEmpty())
            return;
        _server.setProgram(server);
        _server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        _server.setProcessChannelMode(QProcess::SeparateChannels);
        _server.start();
        if (!_server.waitForStarted(StopMs))
            return;
        // The server writes its display number once it takes connections.
        QElapsedTimer timer;
        timer.start();
        QByteArray written;
        while (!written.contains('\n') && timer.elapsed() < StartUpMs && _server.state() == QProcess::Running) {
            _server.waitForReadyRead(200);
            written += _server.readAllStandardOutput();
        }
        bool ok = false;
        const int number = written.trimmed().toInt(&ok);
        if (ok)
            _name = QStringLiteral(":%1").arg(number);
    }
    ~VirtualDisplay() { stopProcess(_server); }

    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }
    bool isReady() const { return !_name.isEmpty(); }
    const QString &name() const { return _name; }

    // Moves the pointer to a corner where it hovers nothing; false with the reason in `error`.
    bool movePointerAside(QString &error) const
    {
        return runTool({QStringLiteral("--pointer"), QStringLiteral("1"), QString::number(ScreenHeight - 2)}, error);
    }

    static bool canClick() { return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(); }

    // A press and release of the first mouse button at a point of the display, as a user's tap.
    bool click(QPoint point, QString &error) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), _name);
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")),
                   {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
        if (!tool.waitForFinished(StopMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
            error = QString::fromLocal8Bit(tool.readAll()) + tool.errorString();
            stopProcess(tool);
            return false;
        }
        return true;
    }

    // A picture of the whole display, or a null image with the reason in `error`.
    QImage grab(const QString &folder, QString &error) const
    {
        const QString file = QDir(folder).filePath(QStringLiteral("screen.png"));
        if (!runTool({file}, error))
            return {};
        QImage picture(file);
        if (picture.isNull())
            error = QStringLiteral("no picture in ") + file;
        return picture.convertToFormat(QImage::Format_RGB32);
    }

private:
    bool runTool(const QStringList &arguments, QString &error) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), _name);
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(ScreenGrab, arguments);
        if (!tool.waitForFinished(StopMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
            error = QString::fromLocal8Bit(tool.readAll()) + tool.errorString();
            stopProcess(tool);
            return false;
        }
        return true;
    }

    QProcess _server;
    QString _name;
};

// The program started from a folder on a display, with a home of its own so that no copy of
// the configuration in a user's documents takes part.
class RunningProgram
{
public:
    RunningProgram(const QString &folder, const VirtualDisplay &display, const QString &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(home).filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        _process.setProcessEnvironment(environment);
        _process.setWorkingDirectory(folder);
        _process.setProcessChannelMode(QProcess::MergedChannels);
        _process.start(QDir(folder).filePath(QStringLiteral("ebook")), {QStringLiteral("offline")});
    }
    ~RunningProgram() { stopProcess(_process); }

    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    // Reads the console until a line holds `wanted`, the program ends, or the time is up.
    bool waitForLine(const QString &wanted, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!_output.contains(wanted) && timer.elapsed() < timeoutMs) {
            if (_process.state() == QProcess::NotRunning)
                break;
            _process.waitForReadyRead(200);
            _output += QString::fromLocal8Bit(_process.readAll());
        }
        _output += QString::fromLocal8Bit(_process.readAll());
        return _output.contains(wanted);
    }

    // Reads what the program has written so far, waiting at most `waitMs` for more.
    void readFor(int waitMs)
    {
        _process.waitForReadyRead(waitMs);
        _output += QString::fromLocal8Bit(_process.readAll());
    }

    bool isRunning() const { return _process.state() == QProcess::Running; }
    const QString &output() const { return _output; }
    std::string lastLines() const { return text(_output.right(3000)); }

    // Asks the program to end, as the system does when it shuts down.
    bool stop()
    {
        _process.terminate();
        return _process.waitForFinished(StopMs);
    }

private:
    QProcess _process;
    QString _output;
};

bool sameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= ColourTolerance && std::abs(qGreen(a) - qGreen(b)) <= ColourTolerance
           && std::abs(qBlue(a) - qBlue(b)) <= ColourTolerance;
}

// The book menu's pictures as the demo book holds them: the background and each button's
// picture cut from the atlas by its description.
struct MenuPictures
{
    QImage background;
    QHash<QString, QImage> buttons;  // by texture name
};

std::optional<MenuPictures> loadMenuPictures(const QString &folder)
{
    MenuPictures pictures;
    pictures.background =
        QImage(QDir(folder).filePath(QStringLiteral("book_BG.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage atlas =
        QImage(QDir(folder).filePath(QStringLiteral("book_atlas.png"))).convertToFormat(QImage::Format_RGB32);
    QFile description(QDir(folder).filePath(QStringLiteral("book_atlas.xml")));
    if (pictures.background.isNull() || atlas.isNull() || !description.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&description);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("SubTexture")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QRect region(a.value(QStringLiteral("x")).toInt(), a.value(QStringLiteral("y")).toInt(),
                               a.value(QStringLiteral("width")).toInt(), a.value(QStringLiteral("height")).toInt());
            pictures.buttons.insert(a.value(QStringLiteral("name")).toString(), atlas.copy(region));
        }
    }
    return pictures;
}

// The share of the points of `picture` that the screen shows when the picture is centred on
// `centre` of the page area. Points within `inset` of its edges are left out.
double shownShare(const QImage &screen, const QImage &picture, QPoint centre, int inset)
{
    const QPoint topLeft = centre - QPoint(picture.width() / 2, picture.height() / 2) + QPoint(0, PageTop);
    int same = 0;
    int all = 0;
    for (int y = inset; y < picture.height() - inset; y += 2) {
        for (int x = inset; x < picture.width() - inset; x += 2) {
            const QPoint onScreen = topLeft + QPoint(x, y);
            ++all;
            if (screen.rect().contains(onScreen) && sameColour(screen.pixel(onScreen), picture.pixel(x, y)))
                ++same;
        }
    }
    return all ? double(same) / all : 0;
}

struct MenuLook
{
    QList<std::string> buttonsMissing;  // buttons not shown where the book puts them
    QList<std::string> backgroundCovered;
    bool shown() const { return buttonsMissing.isEmpty() && backgroundCovered.isEmpty(); }
};

MenuLook lookAtMenu(const QImage &screen, const MenuPictures &pictures)
{
    MenuLook look;
    for (const MenuButton &button : kBookMenu) {
        const QString texture = QStringLiteral("book_") + QString::fromLatin1(button.link);
        const QImage picture = pictures.buttons.value(texture);
        // Two of the work buttons lie partly under their neighbours.
        const double share = picture.isNull() ? 0 : shownShare(screen, picture, button.centre, 3);
        if (share < 0.9)
            look.buttonsMissing.append(std::string(button.link) + " (" + std::to_string(share) + " shown)");
    }
    for (const QPoint &place : kBareBackground) {
        const QImage patch = pictures.background.copy(QRect(place - QPoint(40, 40), QSize(80, 80)));
        const double share = shownShare(screen, patch, place, 0);
        if (share < 0.95)
            look.backgroundCovered.append(std::to_string(place.x()) + "," + std::to_string(place.y()) + " ("
                                          + std::to_string(share) + " shown)");
    }
    return look;
}

std::string joined(const QList<std::string> &items)
{
    std::string all;
    for (const std::string &item : items)
        all += item + "; ";
    return all;
}

class RealProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!VirtualDisplay::available())
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
        ASSERT_TRUE(QFileInfo::exists(ProgramDir + QStringLiteral("/ebook"))) << text(ProgramDir);
        _pictures = loadMenuPictures(ProgramDir + QStringLiteral("/assets/books/book1/book_menu"));
        ASSERT_TRUE(_pictures) << "the demo book is made by tools/demo-book: " << text(ProgramDir);
        ASSERT_TRUE(_home.isValid());
        _display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(_display->isReady()) << "Xvfb did not start";
        QString error;
        ASSERT_TRUE(_display->movePointerAside(error)) << text(error);
    }

    // Starts the program from `folder`, waits for its book menu and looks at the screen until
    // every button has come in; then ends the program.
    void expectBookMenu(const QString &folder)
    {
        RunningProgram program(folder, *_display, _home.path());
        ASSERT_TRUE(program.waitForLine(BookMenuLine, StartUpMs))
            << "no book menu; console:\n" << program.lastLines();

        // The buttons fade in one by one after the menu is current.
        MenuLook look;
        QString error;
        QElapsedTimer timer;
        timer.start();
        do {
            const QImage screen = _display->grab(_home.path(), error);
            ASSERT_FALSE(screen.isNull()) << text(error);
            ASSERT_EQ(screen.size(), QSize(ScreenWidth, ScreenHeight));
            look = lookAtMenu(screen, *_pictures);
            if (!look.shown())
                QThread::msleep(200);
        } while (!look.shown() && timer.elapsed() < StartUpMs);
        EXPECT_TRUE(look.buttonsMissing.isEmpty()) << "no button at " << joined(look.buttonsMissing);
        EXPECT_TRUE(look.backgroundCovered.isEmpty()) << "background hidden at " << joined(look.backgroundCovered);

        EXPECT_TRUE(program.isRunning()) << program.lastLines();
        EXPECT_TRUE(program.stop()) << "the program did not end when asked";
        _console = program.output();
    }

    QTemporaryDir _home;
    std::unique_ptr<VirtualDisplay> _display;
    std::optional<MenuPictures> _pictures;
    QString _console;
};

TEST_F(RealProgramTest, StartsOfflineIntoTheBookMenu)
{
    ASSERT_NO_FATAL_FAILURE(expectBookMenu(ProgramDir));
    EXPECT_TRUE(_console.contains(QStringLiteral("XML Loaded")));
}

// A configuration that is not well-formed leaves the defaults, and start-up goes on.
TEST_F(RealProgramTest, StartsIntoTheBookMenuWithABrokenConfiguration)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    const QDir folder(copy.path());
    ASSERT_TRUE(QFile::copy(ProgramDir + QStringLiteral("/ebook"), folder.filePath(QStringLiteral("ebook"))));
    ASSERT_TRUE(QFile::link(ProgramDir + QStringLiteral("/assets"), folder.filePath(QStringLiteral("assets"))));
    QFile params(folder.filePath(QStringLiteral("params.xml")));
    ASSERT_TRUE(params.open(QIODevice::WriteOnly));
    params.write("<data>\n  <stage color=\"0xFFFFFF\"/>\n  <videoPlayer>\n    <setting os=\"LNX\" player=\"flv\"\n");
    params.close();

    ASSERT_NO_FATAL_FAILURE(expectBookMenu(copy.path()));
    EXPECT_TRUE(_console.contains(QStringLiteral("AppParams, IOError"))) << text(_console.left(2000));
}

// Clicked as a user clicks: the book menu's button of section 4 opens course unit 3, and the
// navigation bar's book-switch button leads to its activity-book twin, section 12, and back.
TEST_F(RealProgramTest, TheBookSwitchLeadsFromACourseUnitToItsActivityBookAndBack)
{
    if (!VirtualDisplay::canClick())
        GTEST_SKIP() << "xdotool is not installed";
    RunningProgram program(ProgramDir, *_display, _home.path());
    ASSERT_TRUE(program.waitForLine(BookMenuLine, StartUpMs)) << "no book menu; console:\n" << program.lastLines();

    // The bar's book switch: 40 points wide at (348, 7) in the bar, which lies at stage y 652.
    const QPoint bookSwitch(348 + 20, 652 + 7 + 20);
    const QPoint sectionFour = QPoint(302, 210) + QPoint(0, PageTop);
    // Each screen's buttons fade in before they take a tap, so a click is repeated until the
    // screen it leads to has been entered once more.
    const auto clickUntil = [&](QPoint where, const QString &screen) {
        const QString line = QStringLiteral("Current Screen ID : ") + screen + QStringLiteral(" ");
        const qsizetype before = program.output().count(line);
        QString error;
        QElapsedTimer timer;
        timer.start();
        while (program.output().count(line) == before && timer.elapsed() < StartUpMs && program.isRunning()) {
            if (!_display->click(where, error))
                return testing::AssertionFailure() << text(error);
            QElapsedTimer answer;
            answer.start();
            while (program.output().count(line) == before && answer.elapsed() < 3000)
                program.readFor(200);
        }
        if (program.output().count(line) > before)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "never entered " << text(screen);
    };
    ASSERT_TRUE(clickUntil(sectionFour, QStringLiteral("0|1|4|unit|3"))) << program.lastLines();
    ASSERT_TRUE(clickUntil(bookSwitch, QStringLiteral("0|1|12|work|3"))) << program.lastLines();
    EXPECT_TRUE(program.output().contains(QStringLiteral("WB-CB Button Pressed")));
    ASSERT_TRUE(clickUntil(bookSwitch, QStringLiteral("0|1|4|unit|3"))) << program.lastLines();

    EXPECT_TRUE(program.isRunning()) << program.lastLines();
    EXPECT_TRUE(program.stop()) << "the program did not end when asked";
}

} // namespace
