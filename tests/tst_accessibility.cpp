// The table as a screen reader reads it: the accessible tree after a deal, during the draw and after the
// showdown, in both languages, and what a press through it does.
#include "PlayedTable.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

namespace {
// What a screen reader gets of one control.
struct Read {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    QString Description;
    QAccessible::State State;
};

Read ReadOf(QObject& control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    if (!face) {
        return {};
    }
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description), face->state()};
}

Read ReadOf(const TForm1& form, const QString& name) {
    return ReadOf(Find<QObject>(form, name));
}

// Every name in the tree under the interface, as a screen reader walks it from the window down.
void CollectNames(QAccessibleInterface* face, QStringList& names) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        names << child->text(QAccessible::Name);
        CollectNames(child, names);
    }
}

QString PlateName(int namesId, int index, int sum) {
    return Text(namesId).split(u'|')[index] + QStringLiteral(": ") + QString::number(sum);
}

// A whole deal played through: the player's 4D 7C 9S AS AH against the computer's 2H 5D 8C KS KC.
const std::vector<int> WholeDealDeck = {Code(14, S), Code(14, H), Code(7, C),  Code(4, D), Code(9, S),
                                        Code(13, S), Code(13, C), Code(2, H),  Code(5, D), Code(8, C),
                                        Code(3, S),  Code(6, S),  Code(11, D), Code(2, C), Code(10, C)};
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }

    void treeAfterADeal_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offset");
        QTest::newRow("Russian") << QStringLiteral("1") << 0;
        QTest::newRow("English") << QStringLiteral("2") << 200;
    }
    void treeAfterADeal() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck)}));
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        table.Click("Button2");

        // The buttons by their captions, hidden ones as invisible, their keys as their description.
        const Read check = ReadOf(table.Form, QStringLiteral("Button6"));
        QCOMPARE(check.Role, QAccessible::PushButton);
        QCOMPARE(check.Name, Text(3 + offset));
        QCOMPARE(check.Description, Text(172 + offset));
        QVERIFY(!check.State.invisible);
        const Read deal = ReadOf(table.Form, QStringLiteral("Button2"));
        QCOMPARE(deal.Name, Text(1 + offset));
        QVERIFY(deal.State.invisible);

        // The player's cards by their names, the computer's face down.
        const QStringList ranks = (Text(192 + offset) + u'|' + Text(193 + offset)).split(u'|');
        const QStringList suits = Text(194 + offset).split(u'|');
        const QStringList hand = {ranks[2] + u' ' + suits[2], ranks[5] + u' ' + suits[1],
                                  ranks[7] + u' ' + suits[0], ranks[12] + u' ' + suits[0],
                                  ranks[12] + u' ' + suits[3]};
        for (int number = 1; number <= 5; ++number) {
            const Read card = ReadOf(*table.Form.FindCardControl(number));
            QCOMPARE(card.Role, QAccessible::Graphic);
            QCOMPARE(card.Name, hand[number - 1]);
            QVERIFY(!card.State.checkable);
            QVERIFY(!card.State.offscreen);
        }
        for (int number = 6; number <= 10; ++number) {
            QCOMPARE(ReadOf(*table.Form.FindCardControl(number)).Name, Text(196 + offset));
        }

        // The plates with their sums, the turn marker, the hand lines.
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Image5")).Name, PlateName(197 + offset, 0, 495));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Image6")).Name, PlateName(197 + offset, 1, 10));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Image4")).Name, PlateName(197 + offset, 2, 495));
        const Read yourTurn = ReadOf(table.Form, QStringLiteral("Image3"));
        QCOMPARE(yourTurn.Name, Text(198 + offset).split(u'|')[0]);
        QVERIFY(!yourTurn.State.invisible);
        const Read computersTurn = ReadOf(table.Form, QStringLiteral("Image2"));
        QCOMPARE(computersTurn.Name, Text(198 + offset).split(u'|')[1]);
        QVERIFY(computersTurn.State.invisible);
        const Read yourHand = ReadOf(table.Form, QStringLiteral("Label2"));
        QCOMPARE(yourHand.Role, QAccessible::StaticText);
        QCOMPARE(yourHand.Name, Text(199 + offset).split(u'|')[0] + QStringLiteral(": ") + Text(9 + offset));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Label1")).Name, Text(199 + offset).split(u'|')[1]);
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Label10")).Role, QAccessible::Notification);

        // All of it is reached from the window down, as a screen reader walks the tree.
        QStringList names;
        CollectNames(QAccessible::queryAccessibleInterface(&table.Form), names);
        for (const QString& name : hand + QStringList{check.Name, PlateName(197 + offset, 1, 10)}) {
            QVERIFY2(names.contains(name), qPrintable(name));
        }
        QVERIFY(random.ScriptUsedUp());
    }

    // During the draw the player's cards are check boxes, checked while marked; after the showdown the
    // computer's cards have their names, and a language switch renames everything.
    void drawShowdownAndLanguageSwitch() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0, 0, 0, 0}, {0}}),
                              {0.65, 0.5, 0.1});
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        table.Click("Button2");
        Raise(table.Form, engine::Raise10);
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button6");
        THotCard& first = *table.Form.FindCardControl(1);
        Read card = ReadOf(first);
        QCOMPARE(card.Role, QAccessible::CheckBox);
        QVERIFY(card.State.checkable);
        QVERIFY(!card.State.checked);
        QTest::mouseClick(&first, Qt::LeftButton);
        card = ReadOf(first);
        QVERIFY(card.State.checked);
        QCOMPARE(card.Description, Text(162));
        QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
        table.Click("Button4");
        QCOMPARE(ReadOf(first).Role, QAccessible::Graphic);
        QVERIFY(!ReadOf(first).State.checked);
        table.Click("Button6");
        QVERIFY(RunComputerTurn(table.Form));

        // The computer's kings, and its hand line.
        const QStringList ranks = (Text(192) + u'|' + Text(193)).split(u'|');
        const QStringList suits = Text(194).split(u'|');
        QCOMPARE(ReadOf(*table.Form.FindCardControl(9)).Name, ranks[11] + u' ' + suits[0]);
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Label1")).Name,
                 Text(199).split(u'|')[1] + QStringLiteral(": ") + Text(9));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Image5")).Name, PlateName(197, 0, 520));

        Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
        const QStringList englishRanks = (Text(392) + u'|' + Text(393)).split(u'|');
        QCOMPARE(ReadOf(*table.Form.FindCardControl(9)).Name,
                 englishRanks[11] + QStringLiteral(" of spades"));
        QCOMPARE(ReadOf(*table.Form.FindCardControl(1)).Name, QStringLiteral("Two of clubs"));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Image5")).Name, PlateName(397, 0, 520));
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Button2")).Name, Text(201));
        QVERIFY(random.ScriptUsedUp());
    }

    // A press through the tree is a click, taken from the event loop, and only while the button shows.
    void pressOnlyWhileShown() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck)}));
        Table table(random);
        auto& deal = Find<TBtn3d>(table.Form, QStringLiteral("Button2"));
        QAccessibleActionInterface* press = QAccessible::queryAccessibleInterface(&deal)->actionInterface();
        QVERIFY(press);
        QCOMPARE(press->actionNames().value(0), QAccessibleActionInterface::pressAction());
        press->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(table.State().NoDealYet);
        QTRY_VERIFY(!table.State().NoDealYet);
        QVERIFY(deal.isHidden());
        QVERIFY(!press->actionNames().contains(QAccessibleActionInterface::pressAction()));
        const TableState dealt = table.State();
        press->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        QCOMPARE(table.State().DeckPos, dealt.DeckPos);
        QVERIFY(random.ScriptUsedUp());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
