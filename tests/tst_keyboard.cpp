// The table played from the keyboard: which key does what, a whole deal by keys alone under a Latin and a
// Cyrillic layout, keys of hidden buttons doing nothing, and the focus that shows where Enter goes.
#include "PlayedTable.h"
#include "TableKeys.h"

#include <QKeyEvent>
#include <QMenu>
#include <QtTest>

Q_DECLARE_METATYPE(TableKeyPress)

namespace {
// The Cyrillic capitals on the keys B, C and F of a Russian layout.
constexpr int CyrillicI = 0x0418;
constexpr int CyrillicEs = 0x0421;
constexpr int CyrillicA = 0x0410;

// A key pressed on the table as the keyboard sends it, to whatever holds the focus.
void Press(TForm1& form, int key, bool autoRepeat = false) {
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// A number key while the raise menu is open: the menu takes the keys then.
void PressInRaiseMenu(TForm1& form, int key) {
    auto& menu = Find<QMenu>(form, QStringLiteral("PopupMenu2"));
    QVERIFY(menu.isVisible());
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&menu, &press);
}

bool IsActionButton(const TForm1& form, const QWidget* widget) {
    for (const char* name : {"Button2", "Button4", "Button5", "Button6", "Button7"}) {
        if (widget == &Find<TBtn3d>(form, QString::fromLatin1(name))) {
            return true;
        }
    }
    return false;
}

// The focus rests on a shown button or nowhere among the buttons; never on a hidden one.
void CheckFocusOnShownButton(const TForm1& form) {
    const QWidget* focus = form.focusWidget();
    const bool onHiddenButton = focus && IsActionButton(form, focus) && !focus->isVisible();
    QVERIFY2(!onHiddenButton, qPrintable(QStringLiteral("focus on the hidden ") +
                                         (onHiddenButton ? focus->objectName() : QString())));
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartTableTests(); }

    void keysOfTheTable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<TableKeyPress>("press");
        const int none = Qt::NoModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << TableKeyPress{TableKey::DefaultMove};
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << TableKeyPress{TableKey::DefaultMove};
        QTest::newRow("1") << int(Qt::Key_1) << none << TableKeyPress{TableKey::Number, 1};
        QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier)
                                  << TableKeyPress{TableKey::Number, 5};
        QTest::newRow("0") << int(Qt::Key_0) << none << TableKeyPress{};
        QTest::newRow("6") << int(Qt::Key_6) << none << TableKeyPress{};
        QTest::newRow("B") << int(Qt::Key_B) << none << TableKeyPress{TableKey::BetOrRaise};
        QTest::newRow("shift B") << int(Qt::Key_B) << int(Qt::ShiftModifier)
                                 << TableKeyPress{TableKey::BetOrRaise};
        QTest::newRow("И") << CyrillicI << none << TableKeyPress{TableKey::BetOrRaise};
        QTest::newRow("C") << int(Qt::Key_C) << none << TableKeyPress{TableKey::CheckOrCall};
        QTest::newRow("С") << CyrillicEs << none << TableKeyPress{TableKey::CheckOrCall};
        QTest::newRow("F") << int(Qt::Key_F) << none << TableKeyPress{TableKey::Fold};
        QTest::newRow("А") << CyrillicA << none << TableKeyPress{TableKey::Fold};
        QTest::newRow("R") << int(Qt::Key_R) << none << TableKeyPress{TableKey::Repeat};
        QTest::newRow("К") << 0x041A << none << TableKeyPress{TableKey::Repeat};
        QTest::newRow("S") << int(Qt::Key_S) << none << TableKeyPress{TableKey::TellAll};
        QTest::newRow("Ы") << 0x042B << none << TableKeyPress{TableKey::TellAll};
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Qt::AltModifier) << TableKeyPress{};
        // The Latin letters that look like the Cyrillic ones lie on other keys.
        QTest::newRow("Latin A") << int(Qt::Key_A) << none << TableKeyPress{};
        QTest::newRow("D") << int(Qt::Key_D) << none << TableKeyPress{};
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << TableKeyPress{};
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << TableKeyPress{};
        QTest::newRow("Meta+Enter") << int(Qt::Key_Return) << int(Qt::MetaModifier) << TableKeyPress{};
        QTest::newRow("F2") << int(Qt::Key_F2) << none << TableKeyPress{};
    }
    void keysOfTheTable() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(TableKeyPress, press);
        QVERIFY(TableKeyFor(key, Qt::KeyboardModifiers(modifiers)) == press);
    }

    void wholeDealByKeys_data() {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("check");
        QTest::newRow("Latin") << int(Qt::Key_B) << int(Qt::Key_C);
        QTest::newRow("Cyrillic") << CyrillicI << CyrillicEs;
    }
    // A deal that goes the whole way, played by keys: Enter deals, B and 2 bet "$$", C calls the
    // computer's raise, 1 and 2 mark the aces, Enter draws, Enter checks, and the showdown pays 40.
    void wholeDealByKeys() {
        QFETCH(int, bet);
        QFETCH(int, check);
        const std::vector<int>& deck = WholeDealDeck;
        ScriptedRandom random({0, 0, 0, 0, 0, 0}, {0.65, 0.5, 0.1});
        random.StackDeck(deck);
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        const TableState& state = table.State();

        Press(table.Form, Qt::Key_Return);
        QCOMPARE(state.Bank, 10);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
        Press(table.Form, bet);
        PressInRaiseMenu(table.Form, Qt::Key_2);
        QVERIFY(!Find<QMenu>(table.Form, QStringLiteral("PopupMenu2")).isVisible());
        QCOMPARE(state.PlayerMoney, 485);
        QCOMPARE(state.LastRaise, 10);
        QVERIFY(RunComputerTurn(table.Form));
        Press(table.Form, check);
        QCOMPARE(state.Bank, 40);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral(".X..."));
        for (int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_3}) {
            Press(table.Form, key);
        }
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(1)), CardMark::ToExchange);
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(2)), CardMark::ToExchange);
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(3)),
                 CardMark::Kept); // pressed twice: marked and unmarked
        Press(table.Form, Qt::Key_Return);
        QCOMPARE(table.Hand(state.PlayerHand), QStringLiteral("2 29 34 49 52"));
        Press(table.Form, Qt::Key_Return);
        QCOMPARE(table.Message(), SpeechText(Speech::PlayerChecksFirst));
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(state.PlayerMoney, 520);
        QCOMPARE(state.ComputerMoney, 480);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
        QVERIFY(random.ScriptUsedUp());
    }

    // Keys of buttons that are not shown do nothing: before the deal, while the computer's answer is
    // pending, and the number keys outside the draw.
    void keysOfHiddenButtonsDoNothing() {
        const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                       Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
        ScriptedRandom random({0});
        random.StackDeck(deck);
        Table table(random);
        const TableState& state = table.State();
        auto& menu = Find<QMenu>(table.Form, QStringLiteral("PopupMenu2"));
        for (int key : {int(Qt::Key_B), int(Qt::Key_C), int(Qt::Key_F), int(Qt::Key_1)}) {
            Press(table.Form, key);
        }
        QVERIFY(state.NoDealYet);
        QVERIFY(!menu.isVisible());
        Press(table.Form, Qt::Key_Return);
        Press(table.Form, Qt::Key_1);
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(1)), CardMark::Kept);
        Press(table.Form, Qt::Key_B);
        PressInRaiseMenu(table.Form, Qt::Key_3);
        const TableState pending = state;
        QVERIFY(Find<QTimer>(table.Form, QStringLiteral("Timer1")).isActive());
        for (int key :
             {int(Qt::Key_Return), int(Qt::Key_B), int(Qt::Key_C), int(Qt::Key_F), int(Qt::Key_2)}) {
            Press(table.Form, key);
        }
        QVERIFY(!menu.isVisible());
        QCOMPARE(state.PlayerMoves, pending.PlayerMoves);
        QCOMPARE(state.PlayerMoney, pending.PlayerMoney);
        QCOMPARE(state.Bank, pending.Bank);
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(2)), CardMark::Kept);
        QVERIFY(random.ScriptUsedUp());
    }

    // A key held down repeats its press: only the first one moves.
    void heldKeyMovesOnce() {
        const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                       Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
        ScriptedRandom random({0});
        random.StackDeck(deck);
        Table table(random);
        Press(table.Form, Qt::Key_Return);
        Press(table.Form, Qt::Key_Return, true);
        Press(table.Form, Qt::Key_F, true);
        QCOMPARE(table.State().PlayerMoves, 0);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("..BCF"));
        QVERIFY(random.ScriptUsedUp());
    }

    // Once a key is used the focus shows where Enter goes: the default move, or the button the player
    // moved the focus to. It never rests on a hidden button, with or without keys.
    void focusShowsWhereEnterGoes() {
        const std::vector<int> deck = {Code(14, S), Code(14, H), Code(7, C), Code(4, D), Code(9, S),
                                       Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};
        ScriptedRandom random({0, 0, 0, 0}, {0.5});
        random.StackDeck(deck);
        Table table(random);
        auto& check = Find<TBtn3d>(table.Form, QStringLiteral("Button6"));
        auto& fold = Find<TBtn3d>(table.Form, QStringLiteral("Button7"));

        // A mouse player's click on a button that then hides leaves no focus on it.
        auto& deal = Find<TBtn3d>(table.Form, QStringLiteral("Button2"));
        deal.setFocus();
        deal.click();
        CheckFocusOnShownButton(table.Form);
        QVERIFY(table.Form.focusWidget() != &check); // the mouse player sees no focus moved for him

        Press(table.Form, Qt::Key_C); // the check hands the turn to the computer: every button hides
        CheckFocusOnShownButton(table.Form);
        QVERIFY(RunComputerTurn(table.Form)); // the computer bets (0.5)
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("...CF"));
        QCOMPARE(table.Form.focusWidget(), &check);
        // The player moves the focus on (as Tab does), and Enter goes where it is.
        fold.setFocus();
        Press(table.Form, Qt::Key_Return);
        QCOMPARE(table.Message(), SpeechText(Speech::PlayerFolds));
        QCOMPARE(table.Form.focusWidget(), &deal);
        QVERIFY(random.ScriptUsedUp());
    }

    void tooltipsTellTheKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("offset");
        QTest::newRow("Russian") << QStringLiteral("L1") << 0;
        QTest::newRow("English") << QStringLiteral("L2") << 200;
    }
    void tooltipsTellTheKeys() {
        QFETCH(QString, item);
        QFETCH(int, offset);
        ScriptedRandom random({0, 0});
        Table table(random);
        Find<QAction>(table.Form, item).trigger();
        const std::pair<const char*, int> buttons[] = {
            {"Button2", 170}, {"Button5", 171}, {"Button6", 172}, {"Button7", 173}, {"Button4", 174}};
        for (const auto& [name, id] : buttons) {
            QCOMPARE(Find<TBtn3d>(table.Form, QString::fromLatin1(name)).toolTip(), Text(id + offset));
        }
        const QList<QAction*> amounts = Find<QMenu>(table.Form, QStringLiteral("PopupMenu2")).actions();
        QCOMPARE(amounts.size(), 5);
        QCOMPARE(amounts.at(1)->toolTip(), Text(175 + offset) + QStringLiteral(" 2"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
