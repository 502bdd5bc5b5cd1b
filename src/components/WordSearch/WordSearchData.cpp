#include "components/WordSearch/WordSearchData.h"

#include "Utilities/Tools.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"
#include "platform/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>

#include <algorithm>
#include <memory>
#include <utility>

// Resources of a static library are linked in only when something names them.
static void initWordSearchResources()
{
    Q_INIT_RESOURCE(wordsearch);
}

namespace components::WordSearch {

namespace {

using platform::console::Console;
using platform::work::BackgroundWork;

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
    QList<QPointer<WordSearchScrollButton>> rows;
    // The list being read on a background thread, if any.
    BackgroundWork::JobId loading = 0;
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

QByteArray embeddedWordlist()
{
    initWordSearchResources();
    QFile file(kWordlistResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void cancelLoading()
{
    Store &s = store();
    if (s.loading != 0)
        BackgroundWork::instance().cancel(std::exchange(s.loading, 0));
}

void appendItems(const QList<WordSearchItem> &items)
{
    if (items.isEmpty())
        Console::line(QStringLiteral("WordSearchData, the built-in word list holds no words."));
    store().items.append(items);
}

// Keeps the items of the built-in list the first time, then makes the rows.
void keepItemsAndMakeRows(const QList<WordSearchItem> &items)
{
    Store &s = store();
    if (s.arrayLength == 0) {
        appendItems(items);
        s.arrayLength = static_cast<int>(s.items.size());
        Console::line(QStringLiteral("WordSearchData, ") + QString::number(s.arrayLength)
                      + QStringLiteral(" words loaded."));
    }
    WordSearchData::initButtons();
}

} // namespace

void WordSearchData::initData()
{
    cancelLoading();
    keepItemsAndMakeRows(store().arrayLength == 0 ? itemsFromJSON(embeddedWordlist()) : QList<WordSearchItem>{});
}

void WordSearchData::initDataInBackground()
{
    Store &s = store();
    if (s.arrayLength != 0 || s.loading != 0) {
        initData();
        return;
    }
    s.loading = BackgroundWork::instance().run<QList<WordSearchItem>>(
        nullptr, [] { return itemsFromJSON(embeddedWordlist()); },
        [](QList<WordSearchItem> items) {
            store().loading = 0;
            keepItemsAndMakeRows(items);
        });
}

void WordSearchData::ensureLoaded()
{
    // Read here rather than wait for a busy thread: the screen that asks is opening now.
    if (store().loading != 0)
        initData();
}

const QList<WordSearchItem> &WordSearchData::getWordlistFromEmbeddedJSON()
{
    appendItems(itemsFromJSON(embeddedWordlist()));
    return store().items;
}

QList<WordSearchItem> WordSearchData::itemsFromJSON(const QByteArray &json)
{
    QVariantList records = Utilities::Tools::getObjectFromJSON(json)
                               .toMap()
                               .value(QStringLiteral("wordlist"))
                               .toMap()
                               .value(QStringLiteral("item"))
                               .toList();
    // QString compares UTF-16 code units, which is the order the lists promise.
    std::stable_sort(records.begin(), records.end(), [](const QVariant &left, const QVariant &right) {
        const QString a = left.toMap().value(QStringLiteral("definition")).toString();
        const QString b = right.toMap().value(QStringLiteral("definition")).toString();
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QList<WordSearchItem> items;
    items.reserve(records.size());
    for (const QVariant &record : std::as_const(records)) {
        const QVariantMap fields = record.toMap();
        const auto text = [&fields](const char *key) { return fields.value(QLatin1String(key)).toString(); };
        const auto whole = [&fields](const char *key) { return fields.value(QLatin1String(key)).toInt(); };
        items.append(WordSearchItem(text("word"), text("translation"), text("unit"), whole("num"), whole("part"),
                                    text("pos"), text("definition"), text("example"), text("sound"),
                                    text("image")));
    }
    return items;
}

QByteArray WordSearchData::embeddedJSON()
{
    return embeddedWordlist();
}

void WordSearchData::initButtons()
{
    Store &s = store();
    for (const WordSearchItem &item : std::as_const(s.items)) {
        auto *row = new WordSearchScrollButton(kRowWidth, kRowHeight, item);
        row->setParent(&rowOwner());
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

const QList<QPointer<WordSearchScrollButton>> &WordSearchData::buttonsArray()
{
    return store().rows;
}

int WordSearchData::buttonsArrayLength()
{
    return static_cast<int>(store().rows.size());
}

void WordSearchData::resetStatics()
{
    cancelLoading();
    // A row still shown in a list leaves it first, so the list holds nothing freed.
    for (const QPointer<WordSearchScrollButton> &row : std::as_const(store().rows))
        if (row)
            row->removeFromParent();
    store() = Store{};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("WordSearchData"), &WordSearchData::resetStatics);

} // namespace components::WordSearch
