// The table as a screen reader reads it: the accessible tree after a deal, during the draw and after the
// showdown, in both languages, and what a press through it does.
#include "PlayedTable.h"

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QSet>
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

// What a screen reader is told unasked: the announcer's notifications that it may still ask about, in the
// order said, each with the text it keeps.
struct Heard {
    explicit Heard(const TForm1& form) : announcer(Find<Announcer>(form, QStringLiteral("Announcer1"))) {}
    QStringList Said() const { return announcer.Kept(); }
    QString Last() const { return Said().value(Said().size() - 1); }

    const Announcer& announcer;
};

// The player's cards of WholeDealDeck as named in the language whose texts are offset ids on.
QStringList WholeDealHand(int offset) {
    const QStringList ranks = (Text(192 + offset) + u'|' + Text(193 + offset)).split(u'|');
    const QStringList suits = Text(194 + offset).split(u'|');
    return {ranks[2] + u' ' + suits[2], ranks[5] + u' ' + suits[1], ranks[7] + u' ' + suits[0],
            ranks[12] + u' ' + suits[0], ranks[12] + u' ' + suits[3]};
}

void PressKey(TForm1& form, int key) {
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}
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
        // The message line is read as text; what it says is announced by the announcer (below).
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Label10")).Role, QAccessible::StaticText);
        // The button row and the money panel are groups, not frames a reader takes for windows.
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Panel1")).Role, QAccessible::Grouping);
        QCOMPARE(ReadOf(table.Form, QStringLiteral("Panel2")).Role, QAccessible::Grouping);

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

    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offset");
        QTest::newRow("Russian") << QStringLiteral("1") << 0;
        QTest::newRow("English") << QStringLiteral("2") << 200;
    }

    // A whole deal as a screen reader hears it: every message of the message line, in order, also those the
    // next replaced at once; the cards after the deal and the draw; each mark; the draw report; the
    // computer's cards only at the showdown, with both hands.
    void wholeDealHeard_data() { languages_data(); }
    void wholeDealHeard() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random(Concat({
                                  {0},
                                  StackedDeck(WholeDealDeck),
                                  {0, 0, 0, 0, 0},
                              }),
                              {0.65, 0.5, 0.1});
        Table table(random, QStringLiteral("[Settings]\nCycles=3\nLanguage=%1\n").arg(language));
        const Heard heard(table.Form);
        QSignalSpy shown(&Find<TableLabel>(table.Form, QStringLiteral("Label10")), &TableLabel::CaptionShown);
        const QStringList hand = WholeDealHand(offset);
        const QString yourHand = Text(199 + offset).split(u'|')[0] + QStringLiteral(": ");
        const QString computersHand = Text(199 + offset).split(u'|')[1] + QStringLiteral(": ");

        // The cards, then the bank with both antes; the bet raises the bank, and it is said again.
        table.Click("Button2");
        QCOMPARE(heard.Said().mid(1, 2),
                 QStringList({Text(422 + offset) + QStringLiteral(": ") + hand.join(QStringLiteral(", ")) +
                                  QStringLiteral(". ") + yourHand + Text(9 + offset),
                              PlateName(197 + offset, 1, 10)}));
        Raise(table.Form, engine::Raise10);
        QCOMPARE(heard.Last(), PlateName(197 + offset, 1, 20));
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button6");

        THotCard& first = *table.Form.FindCardControl(1);
        QTest::mouseClick(&first, Qt::LeftButton);
        QCOMPARE(heard.Last(), hand[0] + u' ' + Text(420 + offset));
        QTest::mouseClick(&first, Qt::LeftButton);
        QCOMPARE(heard.Last(), hand[0] + u' ' + Text(421 + offset));
        QTest::mouseClick(&first, Qt::LeftButton);
        QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
        QCOMPARE(heard.Last(), hand[1] + u' ' + Text(420 + offset));

        const qsizetype beforeDraw = heard.Said().size();
        table.Click("Button4");
        const QStringList draw = heard.Said().mid(beforeDraw);
        QCOMPARE(draw.size(), 2);
        QVERIFY2(draw[0].startsWith(Text(67 + offset) + u' '), qPrintable(draw[0]));
        QVERIFY2(draw[1].startsWith(Text(422 + offset) + QStringLiteral(": ")) && draw[1].contains(yourHand),
                 qPrintable(draw[1]));
        QVERIFY(!draw[1].contains(hand[0]));

        const QString computersCards = Text(423 + offset) + QStringLiteral(": ");
        for (const QString& text : heard.Said()) {
            QVERIFY2(!text.contains(computersCards), qPrintable(text));
        }
        table.Click("Button6");
        QVERIFY(RunComputerTurn(table.Form));
        const QStringList said = heard.Said();
        const auto showdown = std::find_if(
            said.begin(), said.end(), [&](const QString& text) { return text.startsWith(computersCards); });
        QVERIFY(showdown != said.end());
        QVERIFY2(showdown->contains(computersHand + Text(9 + offset)) && showdown->contains(yourHand),
                 qPrintable(*showdown));
        const QString king = (Text(192 + offset) + u'|' + Text(193 + offset)).split(u'|')[11];
        QVERIFY2(showdown->count(king) == 2, qPrintable(*showdown));

        // Every message shown is heard, in the order shown, none empty.
        QStringList messages;
        for (const QList<QVariant>& signal : shown) {
            messages << signal.at(0).toString().replace(QStringLiteral("..."), QStringLiteral("."));
        }
        QVERIFY(messages.size() >= 4);
        qsizetype from = 0;
        for (const QString& message : messages) {
            from = said.indexOf(message, from);
            QVERIFY2(from >= 0, qPrintable(message + QStringLiteral(" | ") + said.join(u'|')));
            ++from;
        }
        QVERIFY(!said.contains(QString()));
        QVERIFY(random.ScriptUsedUp());
    }

    // The announcements stand in a status bar, each a notification that keeps its text; the oldest go.
    void announcerKeepsEachMessage() {
        Announcer announcer;
        Announcer::InstallAccessibility();
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&announcer);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        announcer.Say(QStringLiteral("Let me think..."));
        announcer.Say(QString());
        announcer.Say(QStringLiteral("I check."));
        QCOMPARE(bar->childCount(), 2);
        QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
        QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Let me think."));
        QCOMPARE(bar->child(1)->parent()->object(), &announcer);
        QCOMPARE(bar->indexOfChild(bar->child(1)), 1);
        for (int i = 0; i < Announcer::KeptCount; ++i) {
            announcer.Say(QString::number(i));
        }
        const QStringList kept = announcer.Kept();
        QCOMPARE(kept.size(), Announcer::KeptCount);
        QCOMPARE(kept.first(), QStringLiteral("0"));
        QCOMPARE(kept.last(), QString::number(Announcer::KeptCount - 1));
    }

    // S tells the whole state, R says the last message again; the tooltip of the table names both keys.
    void stateAndRepeatKeys_data() { languages_data(); }
    void stateAndRepeatKeys() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0}}));
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        const Heard heard(table.Form);
        table.Click("Button2");
        PressKey(table.Form, Qt::Key_S);
        const QString state = heard.Last();
        const QStringList expected = {
            Text(422 + offset) + QStringLiteral(": ") + WholeDealHand(offset).join(QStringLiteral(", ")),
            PlateName(197 + offset, 0, 495),
            PlateName(197 + offset, 1, 10),
            PlateName(197 + offset, 2, 495),
            Text(198 + offset).split(u'|')[0],
            Text(425 + offset) + QStringLiteral(": ") + Text(2 + offset) + QStringLiteral(", ") +
                Text(3 + offset) + QStringLiteral(", ") + Text(4 + offset),
        };
        for (const QString& part : expected) {
            QVERIFY2(state.contains(part), qPrintable(part + QStringLiteral(" | ") + state));
        }
        QVERIFY(!state.contains(Text(423 + offset)));
        PressKey(table.Form, Qt::Key_C);
        const QString message = Find<TableLabel>(table.Form, QStringLiteral("Label10")).Caption();
        QVERIFY(!message.isEmpty());
        PressKey(table.Form, Qt::Key_S);
        PressKey(table.Form, Qt::Key_R);
        QCOMPARE(heard.Last(), QString(message).replace(QStringLiteral("..."), QStringLiteral(".")));
        QCOMPARE(Find<QWidget>(table.Form, QStringLiteral("Panel3")).toolTip(), Text(426 + offset));
    }

    // The raise menu is heard by its amounts while it shows "$".."$$$$$".
    void raiseMenuHeardByAmounts_data() { languages_data(); }
    void raiseMenuHeardByAmounts() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        auto& menu = Find<QMenu>(table.Form, QStringLiteral("PopupMenu2"));
        QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(&menu);
        QCOMPARE(menuFace->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface* item = menuFace->child(i);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->text(QAccessible::Name), Text(424 + offset) + u' ' + QString::number(5 * (i + 1)));
            QCOMPARE(item->parent()->object(), &menu);
            QCOMPARE(menuFace->indexOfChild(item), i);
            QCOMPARE(menu.actions().at(i)->text(), QString(i + 1, u'$'));
        }
        // A menu inside the window, not a window of its own that a screen reader would leave for the table.
        QCOMPARE(menuFace->role(), QAccessible::PopupMenu);
        QCOMPARE(menuFace->parent()->object(), &table.Form);
    }

    // The program's locale, which a screen reader may ask for, and the widgets' follow the language in use,
    // at the start and at each switch.
    void localeFollowsTheLanguage() {
        ScriptedRandom random({0, 0, 0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=1\n"));
        auto& rules = Find<QWidget>(table.Form, QStringLiteral("Panel3"));
        const auto names = [&] {
            return QStringList{QLocale().name(), table.Form.locale().name(), rules.locale().name()};
        };
        QCOMPARE(names(), QStringList(3, QStringLiteral("ru_RU")));
        Find<QAction>(table.Form, QStringLiteral("L2")).trigger();
        QCOMPARE(names(), QStringList(3, QStringLiteral("en_US")));
        Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
        QCOMPARE(names(), QStringList(3, QStringLiteral("ru_RU")));
    }

    // An item that opens a submenu is heard as one and holds it; the keys of the items are said (F1, F2,
    // F11), and the check mark of the language in use.
    void menuItemsSayWhatTheyOpen_data() { languages_data(); }
    void menuItemsSayWhatTheyOpen() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        const auto face = [&table](const char* name) {
            return QAccessible::queryAccessibleInterface(&Find<QAction>(table.Form, QLatin1String(name)));
        };
        const QString submenu = QLatin1Char(' ') + Text(428 + offset);
        const std::pair<const char*, int> submenus[] = {{"N4", 24}, {"Language1", 35}, {"Speed", 540}};
        for (const auto& [name, caption] : submenus) {
            QMenu& menu = Find<QMenu>(table.Form, QLatin1String(name));
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu.menuAction());
            QCOMPARE(item->text(QAccessible::Name), Text(caption + offset) + submenu);
            QCOMPARE(item->childCount(), 1);
            QAccessibleInterface* opened = item->child(0);
            QCOMPARE(opened->object(), &menu);
            QCOMPARE(opened->parent()->object(), item->object());
            QCOMPARE(item->indexOfChild(opened), 0);
        }
        QCOMPARE(face("N5")->text(QAccessible::Name), Text(39 + offset) + QStringLiteral(" F1"));
        QCOMPARE(face("FullScreen")->text(QAccessible::Name), Text(544 + offset) + QStringLiteral(" F11"));
        QCOMPARE(face("FullScreen")->childCount(), 0);
        const bool english = offset > 0;
        QCOMPARE(bool(face("L2")->state().checked), english);
        QCOMPARE(bool(face("L1")->state().checked), !english);
        QVERIFY(face("L1")->state().checkable);
        QVERIFY(!face("N5")->state().checkable);
    }

    // Access letters: the first place of the letter, in either case; a caption keeps one mark only.
    void accessLetter_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("marked");
        QTest::newRow("first letter") << "New game"
                                      << "N"
                                      << "&New game";
        QTest::newRow("inside") << "Exit"
                                << "x"
                                << "E&xit";
        QTest::newRow("other case") << "Game rules..."
                                    << "g"
                                    << "&Game rules...";
        QTest::newRow("digit") << "Картинка 1"
                               << "1"
                               << "Картинка &1";
        QTest::newRow("Cyrillic") << "Настройки"
                                  << "Н"
                                  << "&Настройки";
        QTest::newRow("marked again") << "&File"
                                      << "F"
                                      << "&File";
        QTest::newRow("moved") << "&Rainbow"
                               << "b"
                               << "Rain&bow";
        QTest::newRow("absent") << "Русский"
                                << "R"
                                << "Русский";
    }
    void accessLetter() {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        QFETCH(QString, marked);
        QCOMPARE(TForm1::WithAccessLetter(caption, letter.front()), marked);
    }

    // Every menu of the menu bar, in both languages: each item has a letter, none shared within a menu;
    // its plain items are heard without dots and with their keys.
    void everyMenuItemHasItsOwnLetter_data() { languages_data(); }
    void everyMenuItemHasItsOwnLetter() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        ScriptedRandom random({0});
        Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
        QList<QList<QAction*>> menus = {table.Form.menuBar()->actions()};
        for (QMenu* menu : table.Form.menuBar()->findChildren<QMenu*>()) {
            menus << menu->actions();
        }
        for (const QList<QAction*>& items : menus) {
            QSet<QChar> letters;
            for (const QAction* item : items) {
                if (item->isSeparator()) {
                    continue;
                }
                const qsizetype mark = item->text().indexOf(u'&');
                QVERIFY2(mark >= 0 && mark + 1 < item->text().size(), qPrintable(item->text()));
                const QChar letter = item->text().at(mark + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
                letters.insert(letter);
            }
        }
        QAction& newGame = Find<QAction>(table.Form, QStringLiteral("N8"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&newGame)->text(QAccessible::Name),
                 Text(19 + offset) + QStringLiteral(" F2"));
        QString rules = Text(22 + offset);
        rules.chop(3);
        QCOMPARE(QAccessible::queryAccessibleInterface(&Find<QAction>(table.Form, QStringLiteral("N3")))
                     ->text(QAccessible::Name),
                 rules);
    }

    // During the draw the cards take the focus: the arrows move along the row and round it, Space marks.
    void cardsTakeTheFocusDuringTheDraw() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0, 0, 0, 0}}), {0.65, 0.5, 0.1});
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        table.Click("Button2");
        THotCard& first = *table.Form.FindCardControl(1);
        QCOMPARE(first.focusPolicy(), Qt::NoFocus);
        Raise(table.Form, engine::Raise10);
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button6");
        QCOMPARE(first.focusPolicy(), Qt::StrongFocus);
        first.setFocus();
        QCOMPARE(table.Form.focusWidget(), &first);
        QTest::keyClick(&first, Qt::Key_Right);
        QCOMPARE(table.Form.focusWidget(), table.Form.FindCardControl(2));
        QTest::keyClick(table.Form.FindCardControl(2), Qt::Key_Space);
        QCOMPARE(CardMarkOf(*table.Form.FindCardControl(2)), CardMark::ToExchange);
        QTest::keyClick(table.Form.FindCardControl(2), Qt::Key_Left);
        QTest::keyClick(&first, Qt::Key_Left);
        QCOMPARE(table.Form.focusWidget(), table.Form.FindCardControl(5));
        QCOMPARE(CardMarkOf(first), CardMark::Kept);
        table.Click("Button4");
        QCOMPARE(first.focusPolicy(), Qt::NoFocus);
        QVERIFY(table.Form.focusWidget() != table.Form.FindCardControl(5));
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
