// How to play: the example hands rank as their titles say; the page of the real table in both languages
// and with two decks, its rules as the settings have them, its order for a screen reader, and its key.
#include "CardNames.h"
#include "DeckPictures.h"
#include "HowToPlay.h"
#include "HowToPlayPage.h"
#include "ModalAnswers.h"
#include "PlayedTable.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

namespace {
constexpr int English = 200;

QString TextIn(int offset, int id) {
    return Text(id + offset);
}

// The page the real table shows, opened from its Help menu by its key and handed back.
struct ShownPage {
    explicit ShownPage(TForm1& form) {
        const ModalAnswers look([this](QWidget* dialog) {
            Title = dialog->windowTitle();
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                Labels[label->objectName()] = label->text();
                Names[label->objectName()] = label->accessibleName();
                Pictures[label->objectName()] = label->pixmap().toImage();
            }
            Order = ReadingOrder(*dialog->findChild<QWidget*>(QStringLiteral("Page")));
            static_cast<QDialog*>(dialog)->accept();
        });
        // Shortcuts reach an active window only.
        form.activateWindow();
        if (QTest::qWaitForWindowActive(&form)) {
            QTest::keyClick(&form, Qt::Key_F1, Qt::ShiftModifier);
        }
        Seen = look.Seen;
    }

    // What a screen reader finds on the page, in its order: each object's name.
    static QStringList ReadingOrder(QWidget& page) {
        QStringList names;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* object) {
            if (!object) {
                return;
            }
            const QString name = object->text(QAccessible::Name);
            if (!name.isEmpty()) {
                names << name;
            }
            for (int child = 0; child < object->childCount(); ++child) {
                walk(object->child(child));
            }
        };
        walk(QAccessible::queryAccessibleInterface(&page));
        return names;
    }

    int Seen = 0;
    QString Title;
    QHash<QString, QString> Labels, Names;
    QHash<QString, QImage> Pictures;
    QStringList Order;
};

QString SettingsFor(int language, const QString& deck, int cycles, bool jokers) {
    return QStringLiteral("[Settings]\nLanguage=%1\nColodaPath=%2\nCycles=%3\nJokers=%4\n")
        .arg(language)
        .arg(deck)
        .arg(cycles)
        .arg(jokers ? 1 : 0);
}
} // namespace

class TestHowToPlay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    // Each example really is the hand its row names, and each beats the one below it.
    void examplesRankAsTitled_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 10; ++row) {
            QTest::newRow(qPrintable(QStringLiteral("%1").arg(QLatin1Char(ExampleHands()[row].Category))))
                << row;
        }
    }
    void examplesRankAsTitled() {
        QFETCH(int, row);
        const auto rank = [](const ExampleHand& example) {
            engine::Hand hand{};
            for (std::size_t i = 0; i < hand.size(); ++i) {
                hand[i] = engine::MakeHandCard(example.Cards[i]);
            }
            return engine::RankHand(hand);
        };
        const ExampleHand& example = ExampleHands()[static_cast<std::size_t>(row)];
        const engine::HandCode code = rank(example);
        QVERIFY2(code.front() == example.Category, code.c_str());
        QCOMPARE(example.Category, char('J' - row));
        if (row + 1 < 10) {
            QCOMPARE(engine::CompareHands(code, rank(ExampleHands()[static_cast<std::size_t>(row + 1)])), 1);
        }
        // A joker stands in only where the hand cannot be made without one.
        const bool joker = std::any_of(example.Cards.begin(), example.Cards.end(),
                                       [](engine::CardCode card) { return card > engine::LastOrdinaryCard; });
        QCOMPARE(joker, example.Category == 'J');
    }

    // The page of the real table, in the language in use and with its deck: the road of a deal with the
    // rules in force, the keys, and the ten hands by name with the deck's pictures named for a screen reader.
    void pageOfTheTable_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("deck");
        QTest::newRow("Russian, the classic deck") << 1 << "coloda00.col";
        QTest::newRow("English, the classic deck") << 2 << "coloda00.col";
        QTest::newRow("Russian, the Paris deck") << 1 << "coloda02.col";
        QTest::newRow("English, the Paris deck") << 2 << "coloda02.col";
    }
    void pageOfTheTable() {
        QFETCH(int, language);
        QFETCH(QString, deck);
        const int offset = language == 2 ? English : 0;
        ScriptedRandom random({0});
        Table table(random, SettingsFor(language, deck, 3, true));
        const ShownPage page(table.Form);
        QCOMPARE(page.Seen, 1);

        QCOMPARE(page.Title, TextIn(offset, 460).remove(QStringLiteral("...")));
        QCOMPARE(page.Labels["DealHeading"], TextIn(offset, 461));
        QCOMPARE(page.Labels["DealStep1"], QStringLiteral("1. ") + TextIn(offset, 462));
        QCOMPARE(page.Labels["DealStep4"],
                 QStringLiteral("4. ") + FillIn(TextIn(offset, 465), TextIn(offset, 44)));
        QCOMPARE(page.Labels["DealStep5"], QStringLiteral("5. ") + FillIn(TextIn(offset, 466), "3"));
        QCOMPARE(page.Labels["DealStep14"], QStringLiteral("14. ") + TextIn(offset, 475));
        QVERIFY(!page.Labels.contains("DealStep15"));
        QCOMPARE(page.Labels["KeysHeading"], TextIn(offset, 477));
        QCOMPARE(page.Labels["Key1"] + QLatin1Char('|') + page.Labels["KeyAction1"], TextIn(offset, 484));
        QCOMPARE(page.Labels["Key10"] + QLatin1Char('|') + page.Labels["KeyAction10"], TextIn(offset, 493));
        QVERIFY(page.Labels["Key10"].contains(QStringLiteral("Shift+F1")));
        QCOMPARE(page.Labels["Key12"] + QLatin1Char('|') + page.Labels["KeyAction12"], TextIn(offset, 495));
        QCOMPARE(page.Labels["HandsHeading"], TextIn(offset, 478));

        const std::unique_ptr<DeckPictures> pictures = DeckPictures::Load(deck);
        QVERIFY(pictures);
        for (int row = 0; row < 10; ++row) {
            const ExampleHand& example = ExampleHands()[static_cast<std::size_t>(row)];
            const QString hand = QStringLiteral("Hand%1").arg(row + 1);
            QCOMPARE(page.Labels[QStringLiteral("HandTitle%1").arg(row + 1)],
                     TextIn(offset, 8 + (example.Category - 'A')));
            QVERIFY(!page.Labels[QStringLiteral("HandDescription%1").arg(row + 1)].isEmpty());
            for (std::size_t i = 0; i < 5; ++i) {
                const QString card = hand + QStringLiteral("Card%1").arg(i + 1);
                QCOMPARE(page.Names[card], CardName(example.Cards[i], table.Form.Texts()));
                const QImage expected =
                    pictures
                        ->Picture(QString::fromStdString(engine::CardResourceName(example.Cards[i])),
                                  table.Form.CardScale(), 1.0)
                        .scaledToHeight(THowToPlayDlg::CardHeight, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QCOMPARE(page.Pictures[card].convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
            }
        }
        // The five of a kind shows the joker, by its name.
        QCOMPARE(page.Names["Hand1Card5"], TextIn(offset, 195));
        QVERIFY(random.ScriptUsedUp());
    }

    // The rules in force come from the settings: the circles (by the rules dialog's name, or the number the
    // settings file holds), the move that only calls or folds (none without a limit), the jokers.
    void rulesInForce_data() {
        QTest::addColumn<int>("cycles");
        QTest::addColumn<bool>("jokers");
        QTest::addColumn<QString>("circles");
        QTest::addColumn<QString>("lastMove");
        QTest::addColumn<int>("jokersText");
        QTest::newRow("5 circles, no jokers") << 5 << false << Text(245) << "5" << 476;
        QTest::newRow("no limit") << 99 << true << Text(246) << QString() << 475;
        QTest::newRow("2 from the file") << 2 << true << "2"
                                         << "2" << 475;
    }
    void rulesInForce() {
        QFETCH(int, cycles);
        QFETCH(bool, jokers);
        QFETCH(QString, circles);
        QFETCH(QString, lastMove);
        QFETCH(int, jokersText);
        ScriptedRandom random({0});
        Table table(random, SettingsFor(2, QStringLiteral("coloda00.col"), cycles, jokers));
        const ShownPage page(table.Form);
        QCOMPARE(page.Labels["DealStep4"], QStringLiteral("4. ") + FillIn(Text(665), circles));
        if (lastMove.isEmpty()) {
            QCOMPARE(page.Labels["DealStep5"], QStringLiteral("5. ") + Text(667));
        } else {
            QCOMPARE(page.Labels["DealStep5"], QStringLiteral("5. ") + FillIn(Text(666), lastMove));
        }
        const int last = lastMove.isEmpty() ? 13 : 14;
        QCOMPARE(page.Labels[QStringLiteral("DealStep%1").arg(last)],
                 QStringLiteral("%1. ").arg(last) + Text(jokersText + English));
    }

    // A screen reader meets the parts in the page's order: each heading before what it heads, the steps in
    // their order, each hand's title before its cards and its name.
    void readInOrder() {
        ScriptedRandom random({0});
        Table table(random, SettingsFor(2, QStringLiteral("coloda00.col"), 3, true));
        const ShownPage page(table.Form);
        QStringList expected = {page.Labels["DealHeading"], page.Labels["DealStep1"],
                                page.Labels["DealStep14"],  page.Labels["KeysHeading"],
                                page.Labels["Key1"],        page.Labels["KeyAction1"],
                                page.Labels["Key12"],       page.Labels["HandsHeading"]};
        for (int row = 1; row <= 10; ++row) {
            expected << page.Labels[QStringLiteral("HandTitle%1").arg(row)];
            for (int card = 1; card <= 5; ++card) {
                expected << page.Names[QStringLiteral("Hand%1Card%2").arg(row).arg(card)];
            }
            expected << page.Labels[QStringLiteral("HandDescription%1").arg(row)];
        }
        qsizetype at = -1;
        for (const QString& name : expected) {
            const qsizetype found = page.Order.indexOf(name, at + 1);
            QVERIFY2(found > at,
                     qPrintable(name + QStringLiteral(" out of order in: ") + page.Order.join(" / ")));
            at = found;
        }
    }

    // Shift+F1 is the page's own key, on its Help menu item; F1 stays the about box's.
    void itsOwnKey() {
        ScriptedRandom random({0});
        Table table(random);
        const auto& item = Find<QAction>(table.Form, QStringLiteral("HowToPlay"));
        QCOMPARE(item.shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QCOMPARE(Find<QAction>(table.Form, QStringLiteral("N5")).shortcut(), QKeySequence(Qt::Key_F1));
        int holders = 0;
        for (const QAction* action : table.Form.findChildren<QAction*>()) {
            holders += action->shortcut() == item.shortcut() ? 1 : 0;
        }
        QCOMPARE(holders, 1);
    }
};

QTEST_MAIN(TestHowToPlay)
#include "tst_how_to_play.moc"
