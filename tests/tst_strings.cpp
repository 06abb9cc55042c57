// Checks the string table that the build packs into langlib.dll: every id of both languages is
// there once, every text fits the room the game gives it, and the texts the game extends (an
// amount, the Russian plural ending of the draw report) are shaped so that the result reads well.
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

namespace {

constexpr int TextCount = 165;
// Texts added after the first 165 take the ids up to this one, in both languages, and once that block was
// full, the ids of a second block.
constexpr int LastAddedId = 199;
constexpr int SecondBlockFirst = 401;
constexpr int SecondBlockLast = 599;
constexpr int EnglishOffset = 200;
constexpr int TextLimit = 49;
constexpr int ShortSlotLimit = 20;
constexpr int BannerLimit = 10;
constexpr int BannerId = 162;
constexpr int DrawReportHeadId = 67;
constexpr int DrawReportTailId = 68;
constexpr int MoneyUnitId = 71;
constexpr int FirstMessageId = 72;
constexpr int LastMessageId = 156;
constexpr int VariantCount = 5;

bool IsKnownId(int id) {
    return (id >= 1 && id <= LastAddedId) || (id >= SecondBlockFirst && id <= SecondBlockLast);
}

// The Russian ids of the added texts, both blocks.
QList<int> AddedIds() {
    QList<int> ids;
    for (int id = TextCount + 1; id <= SecondBlockLast; ++id)
        if (IsKnownId(id))
            ids << id;
    return ids;
}

// Texts the game keeps in 20-character slots: captions, hand names, short labels, the money word.
bool IsShortSlot(int id) {
    static const QSet<int> shortIds = {2,  3,  6,  7,  8,  9,  10, 11, 12, 13,
                                       14, 15, 16, 17, 56, 67, 68, 69, 70, 71};
    return shortIds.contains(id);
}

struct StringTable {
    QHash<int, QString> Texts;
    QStringList Problems;
};

// Reads the file as the library reader does: '#' lines and blank lines are skipped, every other
// line is a decimal id, one TAB and the text. Anything else is recorded as a problem.
StringTable ReadStringTable(const QString& fileName) {
    StringTable table;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        table.Problems << QStringLiteral("cannot open %1").arg(fileName);
        return table;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString content = decoder.decode(file.readAll());
    if (decoder.hasError())
        table.Problems << QStringLiteral("not valid UTF-8");
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines.at(index);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("line %1").arg(index + 1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        bool isNumber = false;
        const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        const bool english =
            (id > EnglishOffset && id <= EnglishOffset + LastAddedId) ||
            (id >= EnglishOffset + SecondBlockFirst && id <= EnglishOffset + SecondBlockLast);
        const bool known = IsKnownId(english ? id - EnglishOffset : id);
        if (!isNumber)
            table.Problems << where + QStringLiteral(": not 'id<TAB>text'");
        else if (!known)
            table.Problems << where + QStringLiteral(": unknown id %1").arg(id);
        else if (table.Texts.contains(id))
            table.Problems << where + QStringLiteral(": id %1 repeated").arg(id);
        else
            table.Texts.insert(id, line.mid(tab + 1));
    }
    return table;
}

} // namespace

class TestStrings : public QObject {
    Q_OBJECT
    StringTable Table;

    void AddRowsForBothLanguages(int id) {
        QTest::addRow("ru %d", id) << id;
        QTest::addRow("en %d", id + EnglishOffset) << id + EnglishOffset;
    }

private slots:
    void initTestCase() { Table = ReadStringTable(QStringLiteral(POKER_STRINGS_FILE)); }

    void linesAreWellFormed() { QVERIFY2(Table.Problems.isEmpty(), qPrintable(Table.Problems.join(u"; "))); }

    void everyIdIsPresent() {
        QStringList missing;
        for (int id = 1; id <= TextCount; ++id)
            for (const int languageId : {id, id + EnglishOffset})
                if (!Table.Texts.contains(languageId))
                    missing << QString::number(languageId);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing ids: ") + missing.join(u", ")));
    }

    // An added text is there in both languages or in neither.
    void addedIdsComeInPairs() {
        QStringList unpaired;
        for (const int id : AddedIds())
            if (Table.Texts.contains(id) != Table.Texts.contains(id + EnglishOffset))
                unpaired << QString::number(id);
        QVERIFY2(unpaired.isEmpty(),
                 qPrintable(QStringLiteral("only one language: ") + unpaired.join(u", ")));
    }

    void textFitsItsSlot_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("limit");
        for (int id = 1; id <= SecondBlockLast; ++id) {
            if (!IsKnownId(id) || (id > TextCount && !Table.Texts.contains(id)))
                continue;
            const int limit = id == BannerId ? BannerLimit : IsShortSlot(id) ? ShortSlotLimit : TextLimit;
            QTest::addRow("ru %d", id) << id << limit;
            QTest::addRow("en %d", id + EnglishOffset) << id + EnglishOffset << limit;
        }
        // An added text given in one language only shows as missing in the other.
        for (const int id : AddedIds()) {
            if (Table.Texts.contains(id) != Table.Texts.contains(id + EnglishOffset)) {
                QTest::addRow("ru %d", id) << id << TextLimit;
                QTest::addRow("en %d", id + EnglishOffset) << id + EnglishOffset << TextLimit;
            }
        }
    }
    void textFitsItsSlot() {
        QFETCH(int, id);
        QFETCH(int, limit);
        const QString text = Table.Texts.value(id);
        QVERIFY2(!text.isEmpty(), "empty or missing");
        QVERIFY2(text == text.trimmed(), qPrintable(QStringLiteral("stray white space in '%1'").arg(text)));
        QVERIFY2(text.size() <= limit,
                 qPrintable(
                     QStringLiteral("%1 characters, limit %2: '%3'").arg(text.size()).arg(limit).arg(text)));
    }

    // The game shows these as text, a space, the amount, a space and the money word.
    void amountFollowsWithoutBreak_data() {
        QTest::addColumn<int>("id");
        for (const int firstId : {72, 77, 92, 102}) // showdown win and loss, raise, opening bet
            for (int variant = 0; variant < VariantCount; ++variant)
                AddRowsForBothLanguages(firstId + variant);
    }
    void amountFollowsWithoutBreak() {
        QFETCH(int, id);
        const QString text = Table.Texts.value(id);
        QVERIFY2(!text.isEmpty(), "empty or missing");
        const int moneyUnitId = MoneyUnitId + (id > EnglishOffset ? EnglishOffset : 0);
        const QString shown = text + QStringLiteral(" 15 ") + Table.Texts.value(moneyUnitId);
        QVERIFY2(!QStringLiteral(".!?…").contains(text.back()),
                 qPrintable(QStringLiteral("sentence ends before the amount: '%1'").arg(shown)));
    }

    // The messages about a file put its name in place of %s: every language's text has it once.
    void fileNameHasItsPlace_data() {
        QTest::addColumn<int>("id");
        AddRowsForBothLanguages(166); // the settings file cannot be written
        AddRowsForBothLanguages(167); // a library is not found
    }
    void fileNameHasItsPlace() {
        QFETCH(int, id);
        QCOMPARE(Table.Texts.value(id).count(QStringLiteral("%s")), 1);
    }

    void variantsDiffer_data() {
        QTest::addColumn<int>("firstId");
        for (int firstId = FirstMessageId; firstId <= LastMessageId; firstId += VariantCount)
            AddRowsForBothLanguages(firstId);
    }
    void variantsDiffer() {
        QFETCH(int, firstId);
        QSet<QString> variants;
        for (int variant = 0; variant < VariantCount; ++variant)
            variants.insert(Table.Texts.value(firstId + variant).toLower());
        QCOMPARE(variants.size(), VariantCount);
    }

    // The lists of short names: each holds its number of names, none of them empty or padded.
    void listsHoldTheirNames_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("count");
        const std::pair<int, int> lists[] = {{192, 6}, {193, 7}, {194, 4}, {197, 3}, {198, 2}, {199, 2}};
        for (const auto& [id, count] : lists) {
            QTest::addRow("ru %d", id) << id << count;
            QTest::addRow("en %d", id + EnglishOffset) << id + EnglishOffset << count;
        }
    }
    void listsHoldTheirNames() {
        QFETCH(int, id);
        QFETCH(int, count);
        const QStringList names = Table.Texts.value(id).split(QLatin1Char('|'));
        QCOMPARE(names.size(), count);
        for (const QString& name : names)
            QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(Table.Texts.value(id)));
    }

    // A court card is written in short by the first letter of its name: the four letters must differ.
    void courtLettersDiffer_data() {
        QTest::addColumn<int>("id");
        QTest::newRow("ru") << 193;
        QTest::newRow("en") << 193 + EnglishOffset;
    }
    void courtLettersDiffer() {
        QFETCH(int, id);
        const QStringList courts = Table.Texts.value(id).split(QLatin1Char('|')).mid(3);
        QSet<QChar> letters;
        for (const QString& court : courts)
            letters.insert(court.front());
        QCOMPARE(letters.size(), 4);
    }

    // Russian appends "у" for one card and "ы" for two to four to the tail, nothing for 0 and 5.
    void russianDrawReportAgrees_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ending");
        QTest::newRow("0") << 0 << QStringLiteral("0 карт");
        QTest::newRow("1") << 1 << QStringLiteral("1 карту");
        QTest::newRow("2") << 2 << QStringLiteral("2 карты");
        QTest::newRow("4") << 4 << QStringLiteral("4 карты");
        QTest::newRow("5") << 5 << QStringLiteral("5 карт");
    }
    void russianDrawReportAgrees() {
        QFETCH(int, count);
        QFETCH(QString, ending);
        const QString suffix = count == 1                   ? QStringLiteral("у")
                               : (count >= 2 && count <= 4) ? QStringLiteral("ы")
                                                            : QString();
        const QString report = Table.Texts.value(DrawReportHeadId) + QLatin1Char(' ') +
                               QString::number(count) + QLatin1Char(' ') +
                               Table.Texts.value(DrawReportTailId) + suffix;
        QVERIFY2(report.endsWith(QLatin1Char(' ') + ending), qPrintable(report));
    }
};

QTEST_GUILESS_MAIN(TestStrings)
#include "tst_strings.moc"
