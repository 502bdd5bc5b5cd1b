#include "components/WordSearch/WordSearchData.h"

#include "Utilities/Tools.h"

#include "platform/console/Console.h"
#include "platform/display/TextField.h"
#include "platform/runtime/StaticResets.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>

#include <algorithm>
#include <memory>

// Resources of a static library are linked in only when something names them.
static void initWordSearchResources()
{
    Q_INIT_RESOURCE(wordsearch);
}

namespace components::WordSearch {

namespace {

using platform::console::Console;
using platform::display::TextField;

const QString kWordlistResource = QStringLiteral(":/components/WordSearch/wordlist.json");
constexpr double kRowWidth = 270;
constexpr double kRowHeight = 40;

struct Store
{
    QList<WordSearchItem> items;
    int arrayLength = 0;
    // The rows are children of this owner, so a list that deletes a borrowed row by mistake
    // leaves no dangling pointer here.
    std::unique_ptr<QObject> rowOwner;
    QList<QPointer<TextField>> rows;
};

Store &store()
{
    static Store instance;
    return instance;
}

QObject &rowOwner()
{
    Store &s = store();
    if (!s.rowOwner) {
        s.rowOwner = std::make_unique<QObject>();
        // Rows are display objects: free them while the application still exists.
        if (QCoreApplication *application = QCoreApplication::instance())
            QObject::connect(
                application, &QCoreApplication::aboutToQuit, application, [] { WordSearchData::resetStatics(); },
                Qt::SingleShotConnection);
    }
    return *s.rowOwner;
}

QVariantList readRecords()
{
    initWordSearchResources();
    QFile file(kWordlistResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QVariant document = Utilities::Tools::getObjectFromJSON(file.readAll());
    return document.toMap().value(QStringLiteral("wordlist")).toMap().value(QStringLiteral("item")).toList();
}

} // namespace

void WordSearchData::initData()
{
    Store &s = store();
    if (s.arrayLength == 0) {
        s.arrayLength = static_cast<int>(getWordlistFromEmbeddedJSON().size());
        Console::line(QStringLiteral("WordSearchData, ") + QString::number(s.arrayLength)
                      + QStringLiteral(" words loaded."));
    }
    initButtons();
}

const QList<WordSearchItem> &WordSearchData::getWordlistFromEmbeddedJSON()
{
    QVariantList records = readRecords();
    if (records.isEmpty())
        Console::line(QStringLiteral("WordSearchData, the built-in word list holds no words."));
    std::stable_sort(records.begin(), records.end(), [](const QVariant &left, const QVariant &right) {
        const QString a = left.toMap().value(QStringLiteral("definition")).toString();
        const QString b = right.toMap().value(QStringLiteral("definition")).toString();
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    Store &s = store();
    for (const QVariant &record : std::as_const(records)) {
        const QVariantMap fields = record.toMap();
        const auto text = [&fields](const char *key) { return fields.value(QLatin1String(key)).toString(); };
        s.items.append(WordSearchItem(text("word"), text("translation"), text("unit"),
                                      fields.value(QStringLiteral("num")).toInt(),
                                      fields.value(QStringLiteral("part")).toInt(), text("pos"), text("definition"),
                                      text("example"), text("sound"), text("image")));
    }
    return s.items;
}

void WordSearchData::initButtons()
{
    platform::display::TextFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = 18;
    format.color = Qt::black;
    format.bold = true;
    format.align = platform::display::HorizontalAlign::Left;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    Store &s = store();
    for (const WordSearchItem &item : std::as_const(s.items)) {
        auto *row = new TextField(kRowWidth, kRowHeight, item.word(), format);
        row->setParent(&rowOwner());
        row->setName(QStringLiteral("WordSearchScrollButton"));
        row->setAutoScale(true);
        row->setUseHandCursor(true);
        s.rows.append(row);
    }
}

const QList<WordSearchItem> &WordSearchData::array()
{
    return store().items;
}

int WordSearchData::arrayLength()
{
    return store().arrayLength;
}

const QList<QPointer<TextField>> &WordSearchData::buttonsArray()
{
    return store().rows;
}

int WordSearchData::buttonsArrayLength()
{
    return static_cast<int>(store().rows.size());
}

void WordSearchData::resetStatics()
{
    // A row still shown in a list leaves it first, so the list holds nothing freed.
    for (const QPointer<TextField> &row : std::as_const(store().rows))
        if (row)
            row->removeFromParent();
    store() = Store{};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("WordSearchData"), &WordSearchData::resetStatics);

} // namespace components::WordSearch
