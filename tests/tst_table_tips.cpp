// The tooltips and names that tell the sums while betting and the hands with their ranks, through the
// table's real handlers: a scripted deal with a bet, a raise, a call, the draw and the showdown, in both
// languages and across a language switch in the middle of the betting.
#include "PlayedTable.h"
#include "TableTesting.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QtTest>

namespace {
QString ToolTipOf(const TForm1& form, const char* name) {
    return Find<QWidget>(form, QString::fromLatin1(name)).toolTip();
}
QString SpokenName(const TForm1& form, const char* name) {
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(&Find<QWidget>(form, QString::fromLatin1(name)));
    return face ? face->text(QAccessible::Name) : QString();
}
QString SpokenDescription(const TForm1& form, const char* name) {
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(&Find<QWidget>(form, QString::fromLatin1(name)));
    return face ? face->text(QAccessible::Description) : QString();
}
// The tooltip of the raise menu's item of that many steps, as it is while the menu is open: the bet
// button opens it where the player may bet, and it closes again.
QString RaiseItemTip(TForm1& form, int steps) {
    auto& menu = Find<QMenu>(form, QStringLiteral("PopupMenu2"));
    if (auto& bet = Find<TBtn3d>(form, QStringLiteral("Button5")); !bet.isHidden()) {
        bet.click();
    }
    QString tip;
    for (QAction* item : menu.actions()) {
        if (engine::StepsOf(RaiseOf(item)) == steps) {
            tip = item->toolTip();
        }
    }
    menu.hide();
    return tip;
}
} // namespace

class TestTableTips : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }

    void tipsSayTheSumsAndTheHands_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("checkKeys");
        QTest::addColumn<QString>("raiseOnly");    // item 2 with no bet standing
        QTest::addColumn<QString>("callCost");     // Button6's first line after the computer's raise
        QTest::addColumn<QString>("callName");     // Button6's accessible name then
        QTest::addColumn<QString>("raiseOnCall");  // item 3 then
        QTest::addColumn<QString>("playerHand");   // Label2 after the deal
        QTest::addColumn<QString>("computerHand"); // Label1 at the showdown
        QTest::addColumn<QString>("playerPlate");  // Image5 after the raise
        QTest::addColumn<QString>("turn");         // Image3
        QTest::newRow("Russian") << "L1"
                                 << "Клавиши: Enter или C (С)"
                                 << "Вы платите 10 $\nКлавиша 2"
                                 << "5 $ к оплате"
                                 << "Уравнять, 5 $ к оплате"
                                 << "Вы платите 20 $: уравнять 5 и повысить на 15\nКлавиша 3"
                                 << "Пара тузов"
                                 << "Пара королей"
                                 << "Ваши деньги: 485"
                                 << "Ваш ход";
        QTest::newRow("English") << "L2"
                                 << "Keys: Enter or C"
                                 << "You pay 10 dollars\nKey 2"
                                 << "5 dollars to pay"
                                 << "Call, 5 dollars to pay"
                                 << "You pay 20 dollars: 5 to call and 15 to raise\nKey 3"
                                 << "One pair, aces"
                                 << "One pair, kings"
                                 << "Your money: 485"
                                 << "Your turn";
    }
    void tipsSayTheSumsAndTheHands() {
        QFETCH(QString, language);
        QFETCH(QString, checkKeys);
        QFETCH(QString, raiseOnly);
        QFETCH(QString, callCost);
        QFETCH(QString, callName);
        QFETCH(QString, raiseOnCall);
        QFETCH(QString, playerHand);
        QFETCH(QString, computerHand);
        QFETCH(QString, playerPlate);
        QFETCH(QString, turn);
        // The player bets 10, the computer raises 5.
        ScriptedRandom random({0, 0, 0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1});
        random.StackDeck(WholeDealDeck);
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        Find<QAction>(table.Form, language).trigger();
        TForm1& form = table.Form;
        const QString check = table.Caption("Button6");
        QCOMPARE(ToolTipOf(form, "Image3"), turn);
        // Before a deal nothing is to pay: the keys alone.
        QCOMPARE(RaiseItemTip(form, 2), raiseOnly.section(QLatin1Char('\n'), 1));

        table.Click("Button2");
        QCOMPARE(ToolTipOf(form, "Label2"), playerHand);
        QCOMPARE(SpokenDescription(form, "Label2"), playerHand);
        QVERIFY(SpokenName(form, "Label2").endsWith(table.Form.Texts().CategoryNames[1]));
        QVERIFY(ToolTipOf(form, "Label1").isEmpty());
        QCOMPARE(ToolTipOf(form, "Button6"), checkKeys);
        QCOMPARE(SpokenName(form, "Button6"), check);
        QCOMPARE(RaiseItemTip(form, 2), raiseOnly);

        Raise(form, engine::Raise10);
        QCOMPARE(ToolTipOf(form, "Image5"), playerPlate);
        QVERIFY(RunComputerTurn(form));
        QCOMPARE(table.State().LastRaise, 5);
        QCOMPARE(ToolTipOf(form, "Button6"), callCost + QLatin1Char('\n') + checkKeys);
        QCOMPARE(SpokenName(form, "Button6"), callName);
        QCOMPARE(RaiseItemTip(form, 3), raiseOnCall);

        // The call ends the first betting; the second one opens with nothing to pay.
        table.Click("Button6");
        QTest::mouseClick(form.FindCardControl(1), Qt::LeftButton);
        QTest::mouseClick(form.FindCardControl(2), Qt::LeftButton);
        table.Click("Button4");
        QCOMPARE(ShownButtons(form), QStringLiteral("..BCF"));
        QCOMPARE(ToolTipOf(form, "Button6"), checkKeys);
        QCOMPARE(SpokenName(form, "Button6"), check);
        QCOMPARE(RaiseItemTip(form, 2), raiseOnly);
        QCOMPARE(ToolTipOf(form, "Label2"), playerHand);
        table.Click("Button6");
        QVERIFY(RunComputerTurn(form));
        QCOMPARE(table.State().Phase, engine::DealPhase::Over);
        QCOMPARE(ToolTipOf(form, "Label1"), computerHand);
        QCOMPARE(SpokenDescription(form, "Label1"), computerHand);

        // A new game clears the hand lines, and their descriptions with them.
        Find<QAction>(form, QStringLiteral("N8")).trigger();
        QVERIFY(ToolTipOf(form, "Label1").isEmpty());
        QVERIFY(SpokenDescription(form, "Label2").isEmpty());
        QVERIFY(random.ScriptUsedUp());
    }

    void tipsFollowTheLanguageSwitch() {
        ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.65, 0.5});
        random.StackDeck(WholeDealDeck);
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        TForm1& form = table.Form;
        table.Click("Button2");
        Raise(form, engine::Raise10);
        QVERIFY(RunComputerTurn(form));
        QCOMPARE(ToolTipOf(form, "Button6"), QStringLiteral("5 $ к оплате\nКлавиши: Enter или C (С)"));
        Find<QAction>(form, QStringLiteral("L2")).trigger();
        QCOMPARE(ToolTipOf(form, "Button6"), QStringLiteral("5 dollars to pay\nKeys: Enter or C"));
        QCOMPARE(SpokenName(form, "Button6"), QStringLiteral("Call, 5 dollars to pay"));
        QCOMPARE(RaiseItemTip(form, 1),
                 QStringLiteral("You pay 10 dollars: 5 to call and 5 to raise\nKey 1"));
        QCOMPARE(ToolTipOf(form, "Label2"), QStringLiteral("One pair, aces"));
        QCOMPARE(ToolTipOf(form, "Image6"), QStringLiteral("Bank: 35"));
        QCOMPARE(ToolTipOf(form, "Image2"), QStringLiteral("Computer's turn"));
        Find<QAction>(form, QStringLiteral("L1")).trigger();
        QCOMPARE(ToolTipOf(form, "Label2"), QStringLiteral("Пара тузов"));
        QCOMPARE(ToolTipOf(form, "Image4"), QStringLiteral("Деньги компьютера: 480"));
    }
};

QTEST_MAIN(TestTableTips)
#include "tst_table_tips.moc"
