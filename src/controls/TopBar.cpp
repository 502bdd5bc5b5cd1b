/*
 * Draws the bar and keeps its texts in step with where the user is. The constructor makes the text
 * fields and empty pictures and starts the asset load; when progress reaches 1, the pictures are
 * filled in and the buttons added. A refresh goes through handleTopBar, which either copies a
 * section screen's record into the fields or writes the book's entries for the navigation position
 * and lets a table row for the unit type override them. The exit button opens the exit screen
 * first, then closes a running video through static hooks set from outside.
 */
#include "controls/TopBar.h"

#include "Utilities/OS.h"
#include "Utilities/Tools.h"
#include "components/ExitToolTip.h"
#include "components/ShellNavigation.h"
#include "controls/ExitScreen.h"
#include "controls/MinimizeButton.h"
#include "controls/OnTopSprite.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/console/Guarded.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/StaticResets.h"

#include <QMap>

namespace controls {

namespace display = platform::display;
using platform::console::Console;
using platform::console::guarded;

namespace {

// Used both for the start value of the static list and by resetStatics, so the two cannot drift
// apart.
QStringList firstBookUnitTitles()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
}

// Runs parallel to the number list: unit 3 reads "3" there and "COLOURS" here, so both lists must
// keep the same order and length.
QStringList firstBookUnitDetails()
{
    return {QStringLiteral("GOOD MORNING"), QStringLiteral("MY CLASSROOM"), QStringLiteral("COLOURS"),
            QStringLiteral("HAPPY BIRTHDAY"), QStringLiteral("MY BODY"),     QStringLiteral("MY PETS"),
            QStringLiteral("FRUIT"),        QStringLiteral("ANIMALS")};
}

QUrl defaultPublisherSite()
{
    return QUrl(QStringLiteral("https://www.example.com/"));
}

// ---- What each unit type shows inside a unit (states 4 to 9).

// What one matched case sets; fields left out keep what the row gave them.
struct Case
{
    // Here and in the title, an empty string blanks the field, while no value leaves the field as
    // it is.
    std::optional<QString> number;
    std::optional<QString> title;
    QString objectLine1;
    QString objectLine2;
    // Needed because writing the object lines also empties the title: a case that has only a title
    // must not write them.
    bool setsObjectLines = false;
};

// Which number picks the case: none, the unit's, or on a page (states 6 to 9) the object's.
enum class CaseNumber { None, Unit, ObjectOnPage };

// A row is applied in a fixed order: label, then the two blanks, then the matched case. A case's
// title therefore wins over emptiesTitle.
struct UnitTypeRow
{
    QString unitType;
    std::optional<QString> label;  // none: the label keeps its text
    bool emptiesNumber = false;
    bool emptiesTitle = false;
    CaseNumber caseNumber = CaseNumber::None;
    QMap<int, Case> cases;
    // Written to the console when the picked number has no case. A row with CaseNumber::None
    // returns before this is used.
    QString unmatchedLine;
};

Case titleCase(const QString &title)
{
    Case result;
    result.title = title;
    return result;
}

// Cases first..last, each titled `pattern` with its own number.
QMap<int, Case> numberedTitles(const QString &pattern, int first, int last)
{
    QMap<int, Case> cases;
    for (int number = first; number <= last; ++number)
        cases.insert(number, titleCase(pattern.arg(number)));
    return cases;
}

// Like numberedTitles, both ends are included, but the title is used as it stands, with no number
// put in.
QMap<int, Case> sameTitle(const QString &title, int first, int last)
{
    QMap<int, Case> cases;
    for (int number = first; number <= last; ++number)
        cases.insert(number, titleCase(title));
    return cases;
}

// Numbers 1 to 4 share one title, 5 and 6 have their own, and from 7 up there is no case.
QMap<int, Case> posterTitles()
{
    QMap<int, Case> cases = sameTitle(QStringLiteral("Colouring pages"), 1, 4);
    cases.insert(5, titleCase(QStringLiteral("Verbs & Actions")));
    cases.insert(6, titleCase(QStringLiteral("Jobs / Weather")));
    return cases;
}

// Only unit 1 has a case. Its number is an empty string rather than no value, so the book's "1" is
// wiped from the field; an empty title wipes the book's title in the same way.
QMap<int, Case> welcomeUnitCase(const QString &title)
{
    Case welcome;
    welcome.number = QString();
    welcome.title = title;
    return {{1, welcome}};
}

// A pair's place in the table, counted from 1, is its object number: the third pair is object 3
// and shows "Unit 3" above "Look at the fence!". Inserting or moving a pair renumbers those after
// it.
QMap<int, Case> grammarVideoLines()
{
    const std::pair<const char *, const char *> lines[] = {
        {"Starter Unit", "Hello"},
        {"Unit 1", "Good Morning!"},
        {"Unit 3", "Look at the fence!"},
        {"Unit 3", "I want a blue crayon"},
        {"Unit 4", "Happy Birthday!"},
        {"Unit 5", "My fingers hurt!"},
        {"Unit 6", "Can you see the birds?"},
        {"Unit 6", "They're fish"},
        {"Unit 7", "Do you like bananas?"},
        {"Unit 8", "Look, a monkey!"},
    };
    QMap<int, Case> cases;
    int object = 0;
    for (const auto &[line1, line2] : lines) {
        Case page;
        page.objectLine1 = QString::fromUtf8(line1);
        page.objectLine2 = QString::fromUtf8(line2);
        page.setsObjectLines = true;
        cases.insert(++object, page);
    }
    return cases;
}

// The list is built on the first call and kept for the whole run, so the row pointers that rowFor
// hands out stay valid.
const QList<UnitTypeRow> &unitTypeRows()
{
    static const QList<UnitTypeRow> rows = {
        {QStringLiteral("unit"), QStringLiteral("Unit"), false, false, CaseNumber::None, {}, {}},
        {QStringLiteral("work"), QStringLiteral("Unit"), false, false, CaseNumber::Unit,
         sameTitle(QStringLiteral("Activity Book"), 1, 8), QStringLiteral("Work Number error!")},
        {QStringLiteral("game"), QString(), true, true, CaseNumber::Unit, numberedTitles(QStringLiteral("Unit %1"), 1, 8),
         QStringLiteral("Celebration Number error!")},
        {QStringLiteral("poster"), QString(), true, false, CaseNumber::Unit, posterTitles(),
         QStringLiteral("Poster Number error!")},
        {QStringLiteral("singMake"), QString(), true, false, CaseNumber::Unit,
         numberedTitles(QStringLiteral("Sing and Make %1"), 1, 4), QStringLiteral("Poster Number error!")},
        {QStringLiteral("revision"), QStringLiteral("Welcome Unit"), false, false, CaseNumber::Unit,
         welcomeUnitCase(QString()), QStringLiteral("Review Number error!")},
        {QStringLiteral("revisionWork"), QStringLiteral("Welcome Unit"), false, false, CaseNumber::Unit,
         welcomeUnitCase(QStringLiteral("Activity Book")), QStringLiteral("ReviewWork Number error!")},
        {QStringLiteral("song"), QStringLiteral("Songs"), true, true, CaseNumber::ObjectOnPage,
         numberedTitles(QStringLiteral("Unit %1"), 1, 8), QStringLiteral("Celebration Number error!")},
        {QStringLiteral("grammarVideo"), QStringLiteral("Videos"), true, true, CaseNumber::ObjectOnPage,
         grammarVideoLines(), QStringLiteral("Celebration Number error!")},
    };
    return rows;
}

// The match is exact, including letter case. An unknown type gives null, which the caller must
// handle.
const UnitTypeRow *rowFor(const QString &unitType)
{
    for (const UnitTypeRow &row : unitTypeRows())
        if (row.unitType == unitType)
            return &row;
    return nullptr;
}

// Entry `unitNo` less 1 of a book list; a unit outside the list has no entry.
QString bookEntry(const QStringList &list, int unitNo)
{
    // Unit 1 gives index 0. With eight entries, unit 0 gives -1 and unit 9 gives 8, and both end
    // as an empty text instead of reading past the list.
    const int index = unitNo - 1;
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

// The fields are held through QPointer, which turns null when the field is destroyed; the call
// then does nothing.
void setField(display::TextField *field, const QString &text, bool visible)
{
    if (!field)
        return;
    field->setText(text);
    field->setVisible(visible);
}

// A field of a section record: an empty text hides it, any other shows it with the text.
void showRecordText(display::TextField *field, const QString &text)
{
    setField(field, text, !text.isEmpty());
}

} // namespace

QStringList TopBar::bookUnitTitles = firstBookUnitTitles();
QStringList TopBar::bookUnitDetails = firstBookUnitDetails();
QUrl TopBar::publisherSite = defaultPublisherSite();
TopBar::ExitHooks TopBar::exitHooks;

void TopBar::resetStatics()
{
    bookUnitTitles = firstBookUnitTitles();
    bookUnitDetails = firstBookUnitDetails();
    publisherSite = defaultPublisherSite();
    exitHooks = ExitHooks();
    // Only the pointer is forgotten; the picture itself is not deleted here.
    exitButton.clear();
}

TopBar::TopBar(display::DisplayObject *parent)
    : Sprite(parent), _assets(std::make_unique<platform::assets::AssetQueue>())
{
    setXY(0, 0);
    // Bottom to top: background, logo, the text fields, the link. The pictures get their
    // textures when the folder has loaded.
    _background = static_cast<display::Image *>(addChild(new display::Image()));
    _logo = static_cast<display::Image *>(addChild(new display::Image()));
    using Align = display::HorizontalAlign;
    using VerticalAlign = display::VerticalAlign;
    // Boxes are x, y, width, height. The title box (y 13 to 58) lies over both object lines (y 2
    // to 38 and 35 to 65), so a title and object lines with text at the same time would print over
    // each other.
    static const FieldRow fields[] = {
        {&TopBar::_textLesson, "Lesson", {20, 12, 180, 45}, "unitTitleFont", 48, Align::Right, VerticalAlign::Center},
        {&TopBar::_unitTitle, "", {210, 0, 70, 70}, "unitTitleFont", 48, Align::Left, VerticalAlign::Top},
        {&TopBar::_unitDetails, "", {450, 13, 475, 45}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
        {&TopBar::_objInfo1, "", {450, 2, 475, 36}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
        {&TopBar::_objInfo2, "", {450, 35, 475, 30}, "unitDetailsFont", 20, Align::Right, VerticalAlign::Center},
    };
    // Each row names the member it fills, so a new field needs only a member and a row. Table
    // order is also stacking order.
    for (const FieldRow &row : fields)
        this->*row.field = static_cast<display::TextField *>(addChild(makeField(row)));
    _url = static_cast<display::Image *>(addChild(new display::Image()));
    _url->setUseHandCursor(true);
    // The listener is attached once, here, and stays on the same picture when build gives it a
    // texture.
    _url->addEventListener(display::EventType::Touch, this, &TopBar::onLinkTouch);

    // The folder has to be queued before load is called, since load works on what the queue holds.
    _assets->enqueueFolder(Utilities::Tools::appFilePath(AssetFolder));
    _assets->load(this, [this](double ratio) { onAssetsProgress(ratio); });
}

TopBar::~TopBar() = default;

// A white text field that shrinks its text to fit its box, draws no border, takes no touches
// and starts hidden.
display::TextField *TopBar::makeField(const FieldRow &row)
{
    display::TextFormat format;
    format.fontName = QString::fromLatin1(row.fontName);
    format.size = row.size;
    format.color = QColor(0xFFFFFF);
    format.align = row.align;
    format.verticalAlign = row.verticalAlign;
    auto *field = new display::TextField(row.box.width(), row.box.height(), QString::fromLatin1(row.text), format);
    field->setAutoScale(true);
    field->setBorder(false);
    field->setXY(row.box.x(), row.box.y());
    field->setVisible(false);
    field->setTouchable(false);
    return field;
}

// The _built flag keeps a second report of 1 from adding another set of buttons.
void TopBar::onAssetsProgress(double ratio)
{
    if (ratio >= 1 && !_built)
        build();
}

void TopBar::build()
{
    _built = true;
    struct PictureRow
    {
        QPointer<display::Image> TopBar::*picture;
        const char *texture;
        bool centred;  // the pivot at its centre, so that the position is the centre's
        double x;
        double y;
    };
    // For the two centred pictures x and y give the centre: the logo's middle sits at (510, 34),
    // whatever the size of its texture. The background is placed by its unmoved pivot.
    static const PictureRow pictures[] = {
        {&TopBar::_background, "topBar_BG", false, 0, 0},
        {&TopBar::_logo, "logo", true, 510, 34},
        {&TopBar::_url, "URL", true, 125, 38},
    };
    for (const PictureRow &row : pictures) {
        display::Image *picture = this->*row.picture;
        // The texture comes before the pivot, because the centre depends on the picture's size.
        picture->setTexture(_assets->texture(QString::fromLatin1(row.texture)));
        if (row.centred)
            picture->alignPivotToCenter();
        picture->setXY(row.x, row.y);
    }

    // The desktop check and the iOS check below are separate: a desktop gets both buttons, iOS no
    // exit button.
    if (Utilities::OS::isDesktop()) {
        auto *minimize = new MinimizeButton(_assets->texture(QStringLiteral("minimize_btn_enabled")),
                                            _assets->texture(QStringLiteral("tooltip")));
        minimize->setScale(0.9);
        minimize->setXY(935, 16);
        addChild(minimize);
        _minimizeButton = minimize;
    }

    if (Utilities::Tools::getOS() != QLatin1String("IOS"))
        buildExitButton();
}

void TopBar::buildExitButton()
{
    auto *picture = new display::Image(_assets->texture(QStringLiteral("exit_btn_enabled")));
    // Against the right end of what the bar holds so far (the background: the stage's width).
    const double barWidth = width();
    // The bar's width was read before the picture is added, so the picture does not count towards
    // it. With a bar 1000 wide and a picture 50 by 40, x is 1000 - 50 - 4 = 946 and y is (70 - 40)
    // / 2 = 15.
    picture->setXY(barWidth - picture->width() - 4, (Height - picture->height()) / 2);
    picture->setUseHandCursor(true);
    addChild(picture);
    picture->addEventListener(display::EventType::Touch, this, &TopBar::onExitTouch);
    exitButton = picture;

    auto *toolTip = new components::ExitToolTip(picture, _assets->texture(QStringLiteral("tooltip")),
                                                QStringLiteral("Exit"), 1, 1, QStringLiteral("Arial"), 18);
    // Taking the picture's own index pushes the picture one place up, so the tooltip lies directly
    // beneath it and does not cover the button.
    addChildAt(toolTip, childIndex(picture));
    _exitToolTip = toolTip;
}

// ---- Refreshing

void TopBar::handleTopBar(const std::optional<Params> &params)
{
    // A record settles the refresh alone: the navigation position is not read, and the object
    // lines are not touched.
    if (params) {
        topBarURLVisible(params->url);
        topBarLogoVisible(params->logo1);
        showRecordText(_textLesson, params->textLesson);
        showRecordText(_unitDetails, params->unitDetails);
        showRecordText(_unitTitle, params->unitTitle);
        return;
    }
    // This has to come first. It empties the title as well as the object lines, so run after
    // applyNavigationPosition it would wipe the title just written.
    setObjectDetailsTexts();
    applyNavigationPosition();
}

// Works in layers: first the book's number and title, then the unit type's row, then the row's
// matching case. For "work" in unit 3 with the first book, the fields start as "3" and "COLOURS";
// the row sets the label "Unit" and case 3 replaces the title with "Activity Book".
void TopBar::applyNavigationPosition()
{
    const components::ShellNavigation &navigation = components::ShellNavigation::current();
    const screens::ScreenState state = navigation.screenState();
    // Outside a unit the label is only hidden and keeps its text, while number and title are
    // emptied too.
    if (!isInsideUnit(state)) {
        topBarLogoVisible(true);
        topBarURLVisible(true);
        topBarTextLessonVisible(false);
        setField(_unitTitle, QString(), false);
        setField(_unitDetails, QString(), false);
        return;
    }

    topBarLogoVisible(false);
    topBarURLVisible(false);
    topBarTextLessonVisible(true);
    setField(_unitTitle, bookEntry(bookUnitTitles, navigation.unitNo()), true);
    setField(_unitDetails, bookEntry(bookUnitDetails, navigation.unitNo()), true);

    // For an unknown type the book's number and title stand, and the label shows whatever text it
    // had last.
    const UnitTypeRow *row = rowFor(navigation.unitType());
    if (!row) {
        Console::line(QStringLiteral("TopBar Default"));
        return;
    }
    // An empty label is still a value and blanks the text, as for "game"; only a row without a
    // label leaves it alone.
    if (row->label && _textLesson)
        _textLesson->setText(*row->label);
    // The number and title fields stay shown even when the row empties them.
    if (row->emptiesNumber)
        setTopBarUnitTitle(QString());
    if (row->emptiesTitle)
        setTopBarUnitDetails(QString());

    // For "game" in unit 2 the label and number are blank and case 2 gives the title "Unit 2". For
    // "song" the object number decides instead, so object 5 gives "Unit 5".
    int caseNumber = 0;
    switch (row->caseNumber) {
    case CaseNumber::None:
        return;
    case CaseNumber::Unit:
        caseNumber = navigation.unitNo();
        break;
    case CaseNumber::ObjectOnPage:
        // Before a page is open there is no object to go by, so the row's label and blanks are all
        // that apply.
        if (!isOnPage(state))
            return;
        caseNumber = navigation.objNo();
        break;
    }
    // Without a case the fields keep what the earlier layers left. Poster number 7, for example,
    // shows no number and the book's title for unit 7.
    const auto match = row->cases.constFind(caseNumber);
    if (match == row->cases.constEnd()) {
        Console::line(row->unmatchedLine);
        return;
    }
    if (match->number)
        setTopBarUnitTitle(*match->number);
    if (match->title)
        setTopBarUnitDetails(*match->title);
    // The call empties the title, so it is made only for cases that carry object lines; otherwise
    // it would undo the title set just above.
    if (match->setsObjectLines)
        setObjectDetailsTexts(match->objectLine1, match->objectLine2);
}

// Called with no arguments it hides both lines and empties the title, which is how handleTopBar
// clears the bar before a refresh.
void TopBar::setObjectDetailsTexts(const QString &line1, const QString &line2, const QString &title)
{
    setField(_objInfo1, line1, !line1.isEmpty());
    setField(_objInfo2, line2, !line2.isEmpty());
    setTopBarUnitDetails(title);
}

// Changes the text only. Whether the field is seen is decided by setField or
// topBarUnitNoTextVisible.
void TopBar::setTopBarUnitTitle(const QString &text)
{
    if (_unitTitle)
        _unitTitle->setText(text);
}

void TopBar::setTopBarUnitDetails(const QString &text)
{
    if (_unitDetails)
        _unitDetails->setText(text);
}

void TopBar::topBarLogoVisible(bool visible)
{
    if (_logo)
        _logo->setVisible(visible);
}

void TopBar::topBarURLVisible(bool visible)
{
    if (_url)
        _url->setVisible(visible);
}

void TopBar::topBarTextLessonVisible(bool visible)
{
    if (_textLesson)
        _textLesson->setVisible(visible);
}

void TopBar::topBarUnitNoTextVisible(bool visible)
{
    if (_unitTitle)
        _unitTitle->setVisible(visible);
}

void TopBar::topBarUnitDetailsTextVisible(bool visible)
{
    if (_unitDetails)
        _unitDetails->setVisible(visible);
}

// ---- Buttons

void TopBar::onLinkTouch(display::TouchEvent &event)
{
    // Without a touch on the link, over is false and the scale goes back to 1.0, so the enlarged
    // look does not stick after the pointer leaves.
    const display::Touch *touch = event.touch(_url);
    const bool over = touch && _url->bounds(nullptr).contains(touch->globalPosition);
    _url->setScale(over ? 1.05 : 1.0);
    // The link opens only if the touch also ends inside the picture; dragging off before letting
    // go cancels it.
    if (!touch || touch->phase != display::TouchPhase::Ended || !over)
        return;
    _url->setScale(1.0);
    Utilities::Tools::playButtonSound();
    Console::line(QStringLiteral("TopBar, Logo Clicked"));
    platform::runtime::Runtime::instance().openUrl(publisherSite);
}

// The exit screen goes up before the steps run, so pages are unloaded with the question already on
// show.
void TopBar::onExitTouch(display::TouchEvent &event)
{
    if (!event.touch(exitButton.data(), display::TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("TopBar, Exit Button Clicked"));
    openExitScreen();
    Utilities::Tools::playButtonSound();
    runExitSteps();
}

void TopBar::openExitScreen()
{
    // The screen starts without a parent. With neither an overlay layer nor a stage to take it, it
    // is deleted here, or nothing would own it.
    auto *screen = new ExitScreen();
    if (display::Sprite *onTop = components::ShellNavigation::current().onTopLayer())
        onTop->addChild(screen);
    else if (display::Stage *onStage = stage())
        onStage->addChild(screen);  // no overlay layer: still above everything on the stage
    else
        screen->deleteLater();
}

// Each hook is tested before use and run in its own guard, so one failing step does not stop the
// next. Off a video page, only the navigation bar's video is closed.
void TopBar::runExitSteps()
{
    const ExitHooks &hooks = exitHooks;
    if (hooks.naviBarVideoPressed && hooks.closeNaviBarVideo) {
        guarded(QStringLiteral("TopBar, naviBar video error."), [&] {
            if (hooks.naviBarVideoPressed())
                hooks.closeNaviBarVideo();
        });
    }

    // Stays false if the hook is absent or throws, and the open page is then left as it is.
    bool videoPage = false;
    if (hooks.pageShowsVideoExercise)
        guarded(QStringLiteral("TopBar, exercise test error."), [&] { videoPage = hooks.pageShowsVideoExercise(); });
    if (!videoPage)
        return;

    // Leave the video page now, so that "no" returns to the part screen, or to the section
    // screen for songs and grammar videos.
    if (hooks.unloadPageObject)
        guarded(QStringLiteral("Topbar, exerciseContainer error."), [&] { hooks.unloadPageObject(); });
    components::ShellNavigation &navigation = components::ShellNavigation::current();
    navigation.setScreenState(screens::ScreenState::Part);
    // The type picks how far to go back. An ordinary video page stops at Part; "song" and
    // "grammarVideo" also unload the part and unit screens and end at Section.
    const QString unitType = navigation.unitType();
    if (unitType == QLatin1String("grammarVideo") || unitType == QLatin1String("song")) {
        if (hooks.unloadPartScreen)
            guarded(QStringLiteral("TopBar, partContainer error."), [&] { hooks.unloadPartScreen(); });
        if (hooks.unloadUnitScreen)
            guarded(QStringLiteral("TopBar, unitContainer error."), [&] { hooks.unloadUnitScreen(); });
        navigation.setScreenState(screens::ScreenState::Section);
    }
    // Runs last, after the screen state has its final value.
    if (hooks.handleNaviBar)
        guarded(QStringLiteral("TopBar, naviBar error."), [&] { hooks.handleNaviBar(); });
}

// Being a namespace-scope object, it registers the reset during static initialisation, with no
// call needed from elsewhere.
const platform::runtime::StaticReset registeredReset(QStringLiteral("TopBar"), &TopBar::resetStatics);

} // namespace controls
