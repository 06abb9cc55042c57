// The log of deals: scripted deals of known outcome played through the table's handlers, and the lines the
// panel shows, the history file keeps and a screen reader hears; the computer's unseen cards nowhere in
// them; the panel beside a table that keeps its size; the history file against files it did not write.
#include "Announcer.h"
#include "CardNames.h"
#include "HandHistory.h"
#include "HistoryFile.h"
#include "LogPanel.h"
#include "PlayedTable.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {
const QString English = QStringLiteral("[Settings]\nLanguage=2\n");

// The computer's cards of WholeDealDeck, which only a showdown shows.
const std::vector<int> ComputerCards = {Code(13, S), Code(13, C), Code(2, H), Code(5, D), Code(8, C)};

QStringList PanelLines(const TForm1& form) {
    return Find<QPlainTextEdit>(form, QStringLiteral("LogLines")).toPlainText().split(QLatin1Char('\n'));
}

void OpenLog(TForm1& form) {
    Find<QAction>(form, QStringLiteral("DealLog1")).trigger();
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The history's text with the times, which differ from run to run, as "<time>".
QString WithoutTimes(QString text) {
    static const QRegularExpression stamp(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC"));
    return text.replace(stamp, QStringLiteral("<time>"));
}

// Every way the texts could name one of the computer's cards: short and long in both languages, as the
// history writes it.
QStringList ComputerCardNames() {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(QStringLiteral("langlib.dll"));
    QStringList names;
    for (const int offset : {0, EnglishIdOffset}) {
        LangTexts texts;
        for (int id = 1; id <= LanguageTextCount; ++id) {
            if (IsLanguageTextId(id)) {
                KeepText(texts, id, library->LoadString(id + offset));
            }
        }
        for (const int code : ComputerCards) {
            names << ShortCardName(static_cast<engine::CardCode>(code), texts)
                  << CardName(static_cast<engine::CardCode>(code), texts);
        }
    }
    for (const int code : ComputerCards) {
        names << HistoryCard(static_cast<engine::CardCode>(code));
    }
    return names;
}

// The first of the computer's cards that the text names, or an empty string.
QString ComputerCardIn(const QString& text) {
    for (const QString& name : ComputerCardNames()) {
        const QRegularExpression word(QStringLiteral("(^|[\\s\\[(])") + QRegularExpression::escape(name) +
                                      QStringLiteral("($|[\\s\\])])"));
        if (word.match(text).hasMatch()) {
            return name;
        }
    }
    return {};
}
} // namespace

class TestDealLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    // A whole deal to the showdown, in both languages: the lines of the panel as the deal goes on.
    void wholeDealInThePanel_data() {
        QTest::addColumn<QString>("settingsFile");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << English + QStringLiteral("Cycles=3\n")
                                 << QStringList{
                                        QStringLiteral("Deal 1: ante 5 each, bank 10"),
                                        QStringLiteral("Player gets 4♦ 7♣ 9♠ A♠ A♥"),
                                        QStringLiteral("Player bets 10, bank 20"),
                                        QStringLiteral("Computer raises 5, paying 15, bank 35"),
                                        QStringLiteral("Player calls 5, bank 40"),
                                        QStringLiteral("Computer changes 3"),
                                        QStringLiteral("Player changes 2: out 4♦ 7♣, in 2♣ 10♣"),
                                        QStringLiteral("Player checks"),
                                        QStringLiteral("Computer checks"),
                                        QStringLiteral("Showdown"),
                                        QStringLiteral("Player shows 2♣ 9♠ 10♣ A♠ A♥: One pair, aces"),
                                        QStringLiteral("Computer shows 3♠ 6♠ J♦ K♠ K♣: One pair, kings"),
                                        QStringLiteral("Player takes 40"),
                                    };
        QTest::newRow("Russian") << QStringLiteral("[Settings]\nCycles=3\n")
                                 << QStringList{
                                        QStringLiteral("Сдача 1: анте по 5, банк 10"),
                                        QStringLiteral("Игрок получает 4♦ 7♣ 9♠ Т♠ Т♥"),
                                        QStringLiteral("Игрок ставит 10, банк 20"),
                                        QStringLiteral("Компьютер повышает на 5, платит 15, банк 35"),
                                        QStringLiteral("Игрок уравнивает 5, банк 40"),
                                        QStringLiteral("Компьютер меняет 3"),
                                        QStringLiteral("Игрок меняет 2: отдаёт 4♦ 7♣, берёт 2♣ 10♣"),
                                        QStringLiteral("Игрок: чек"),
                                        QStringLiteral("Компьютер: чек"),
                                        QStringLiteral("Вскрытие"),
                                        QStringLiteral("Игрок открывает 2♣ 9♠ 10♣ Т♠ Т♥: Пара тузов"),
                                        QStringLiteral("Компьютер открывает 3♠ 6♠ В♦ К♠ К♣: Пара королей"),
                                        QStringLiteral("Игрок забирает 40"),
                                    };
    }
    void wholeDealInThePanel() {
        QFETCH(QString, settingsFile);
        QFETCH(QStringList, lines);
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0, 0, 0, 0}}), {0.65, 0.5, 0.1});
        Table table(random, settingsFile);
        OpenLog(table.Form);
        table.Click("Button2");
        QCOMPARE(PanelLines(table.Form), lines.mid(0, 2));
        Raise(table.Form, engine::Raise10);
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button6");
        QCOMPARE(PanelLines(table.Form), lines.mid(0, 5));
        QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
        QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
        table.Click("Button4");
        QCOMPARE(PanelLines(table.Form), lines.mid(0, 7));
        table.Click("Button6");
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(PanelLines(table.Form), lines);
        QCOMPARE(table.State().PlayerMoney, 520);
        QVERIFY(random.ScriptUsedUp());
    }

    // The same deal in the history file: in English under a Russian table, in the documented form.
    void wholeDealInTheHistory() {
        ScriptedRandom random(Concat({{0}, StackedDeck(WholeDealDeck), {0, 0, 0, 0, 0}}), {0.65, 0.5, 0.1});
        Table table(random, QStringLiteral("[Settings]\nCycles=3\n"));
        table.Click("Button2");
        Raise(table.Form, engine::Raise10);
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button6");
        QTest::mouseClick(table.Form.FindCardControl(1), Qt::LeftButton);
        QTest::mouseClick(table.Form.FindCardControl(2), Qt::LeftButton);
        table.Click("Button4");
        table.Click("Button6");
        // Until the deal ends, nothing is written.
        QVERIFY(!QFile::exists(table.Folder.FilePath(QStringLiteral("history.txt"))));
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(WithoutTimes(FileText(table.Folder.FilePath(QStringLiteral("history.txt")))),
                 QStringLiteral("Poker Deal #1, game of <time>: 5 Card Draw (ante 5, jokers wild) - <time>\n"
                                "Seat 1: Player (500 in chips)\n"
                                "Seat 2: Computer (500 in chips)\n"
                                "Player: antes 5\n"
                                "Computer: antes 5\n"
                                "*** DEALING ***\n"
                                "Dealt to Player [4d 7c 9s As Ah]\n"
                                "*** FIRST BETTING ***\n"
                                "Player: bets 10 (bank 20)\n"
                                "Computer: raises 5, paying 15 (bank 35)\n"
                                "Player: calls 5 (bank 40)\n"
                                "*** DRAW ***\n"
                                "Computer: changes 3 cards\n"
                                "Player: changes 2 cards [4d 7c] for [2c Tc]\n"
                                "*** SECOND BETTING ***\n"
                                "Player: checks\n"
                                "Computer: checks\n"
                                "*** SHOWDOWN ***\n"
                                "Player: shows [2c 9s Tc As Ah] (One pair, aces)\n"
                                "Computer: shows [3s 6s Jd Ks Kc] (One pair, kings)\n"
                                "Player takes 40 from the bank\n"
                                "*** SUMMARY ***\n"
                                "Total bank 40\n"
                                "Seat 1: Player (520 in chips)\n"
                                "Seat 2: Computer (480 in chips)\n"));
    }

    // Folds both ways and a bank carried over by two checks, then a New game in the next deal: the panel, the
    // history, what a screen reader heard and the panel's accessible text tell the deal without ever naming
    // a card of the computer's, which the table never turned up.
    void hiddenCardsStayHidden_data() {
        // The moves: d deals, b bets 5, c checks or calls, f folds, t the computer's turn, n New game.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<std::deque<int>>("integers");
        QTest::addColumn<std::deque<double>>("reals");
        QTest::addColumn<QStringList>("lastLines");
        QTest::addColumn<int>("historyDeals");
        QTest::newRow("player folds")
            << "d f" << std::deque<int>{0, 0} << std::deque<double>{}
            << QStringList{QStringLiteral("Player folds"), QStringLiteral("Computer takes 10")} << 1;
        QTest::newRow("computer folds")
            << "d b t" << std::deque<int>{0, 0} << std::deque<double>{0.05}
            << QStringList{QStringLiteral("Player bets 5, bank 15"), QStringLiteral("Computer folds"),
                           QStringLiteral("Player takes 15")}
            << 1;
        QTest::newRow("two checks, then a New game in the next deal")
            << "d c t d n" << std::deque<int>{0, 0, 0, 0} << std::deque<double>{0.1}
            << QStringList{QStringLiteral("Player checks"),
                           QStringLiteral("Computer checks"),
                           QStringLiteral("Two checks: the bank of 10 carries over"),
                           QStringLiteral("Deal 2: ante 5 each, bank 20"),
                           QStringLiteral("Player gets 4♦ 7♣ 9♠ A♠ A♥"),
                           QStringLiteral("The deal was not finished")}
            << 1;
    }
    void hiddenCardsStayHidden() {
        QFETCH(QString, moves);
        QFETCH(std::deque<int>, integers);
        QFETCH(std::deque<double>, reals);
        QFETCH(QStringList, lastLines);
        QFETCH(int, historyDeals);
        ScriptedRandom random(integers, reals);
        for (int deal = 0; deal < moves.count(QLatin1Char('d')); ++deal) {
            random.StackDeck(WholeDealDeck);
        }
        Table table(random, English);
        OpenLog(table.Form);
        for (const QString& move : moves.split(QLatin1Char(' '))) {
            switch (move.front().toLatin1()) {
            case 'd':
                table.Click("Button2");
                break;
            case 'b':
                Raise(table.Form, engine::Raise5);
                break;
            case 'c':
                table.Click("Button6");
                break;
            case 'f':
                table.Click("Button7");
                break;
            case 't':
                QVERIFY(RunComputerTurn(table.Form));
                break;
            case 'n':
                table.Form.N8Click();
                break;
            }
        }
        const QStringList lines = PanelLines(table.Form);
        QCOMPARE(lines.mid(lines.size() - lastLines.size()), lastLines);
        const QString history = FileText(table.Folder.FilePath(QStringLiteral("history.txt")));
        QCOMPARE(history.count(QString::fromLatin1(HistoryEntryStart)), historyDeals);
        const auto& reader = Find<Announcer>(table.Form, QStringLiteral("Announcer1"));
        // Each line was said as it came.
        QVERIFY2(reader.Kept().contains(lastLines.last()), qPrintable(reader.Kept().join(u'|')));
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(
            &Find<QPlainTextEdit>(table.Form, QStringLiteral("LogLines")));
        QVERIFY(text && text->textInterface());
        const QString accessible = text->textInterface()->text(0, text->textInterface()->characterCount());
        QCOMPARE(accessible, lines.join(u'\n'));
        for (const QString& told : {lines.join(u'\n'), history, reader.Kept().join(u'\n'), accessible}) {
            QVERIFY2(ComputerCardIn(told).isEmpty(),
                     qPrintable(ComputerCardIn(told) + QStringLiteral(" in ") + told));
        }
        // The check itself finds the computer's cards where a showdown shows them.
        QCOMPARE(ComputerCardIn(QStringLiteral("Computer shows 3♠ 6♠ J♦ K♠ K♣")), QStringLiteral("K♠"));
        QVERIFY(random.ScriptUsedUp());
    }

    // Closed, the panel is not there at all; opened, it stands beside a table that keeps its size, the window
    // growing by it; closed by the menu or its own button, the window is as before.
    void panelBesideTheTable() {
        ScriptedRandom random({0});
        random.StackDeck(WholeDealDeck);
        Table table(random, English);
        QCOMPARE(table.Form.findChild<LogPanel*>(), nullptr);
        auto& tablePanel = Find<QWidget>(table.Form, QStringLiteral("Panel3"));
        const QSize window = table.Form.size();
        const QRect tableBounds = tablePanel.geometry();
        QAction& item = Find<QAction>(table.Form, QStringLiteral("DealLog1"));
        QVERIFY(!item.isChecked());
        QCOMPARE(item.shortcut(), QKeySequence(Qt::Key_F6));

        item.trigger();
        auto& panel = Find<LogPanel>(table.Form, QStringLiteral("LogPanel"));
        QApplication::processEvents();
        QVERIFY(panel.isVisible());
        QVERIFY(item.isChecked());
        QCOMPARE(table.Form.dockWidgetArea(&panel), Qt::RightDockWidgetArea);
        QCOMPARE(tablePanel.size(), tableBounds.size());
        QVERIFY(table.Form.width() >= window.width() + panel.width());
        QCOMPARE(table.Form.height(), window.height());
        QVERIFY(panel.width() >= 200);
        QCOMPARE(QApplication::focusWidget(), &Find<QPlainTextEdit>(table.Form, QStringLiteral("LogLines")));
        QVERIFY(Find<QPlainTextEdit>(table.Form, QStringLiteral("LogLines")).isReadOnly());

        // The table's keys play from the panel too: Enter deals.
        QTest::keyClick(&Find<QPlainTextEdit>(table.Form, QStringLiteral("LogLines")), Qt::Key_Return);
        QCOMPARE(PanelLines(table.Form).first(), QStringLiteral("Deal 1: ante 5 each, bank 10"));

        item.trigger();
        QApplication::processEvents();
        QVERIFY(!panel.isVisible());
        QCOMPARE(table.Form.size(), window);
        QCOMPARE(tablePanel.geometry(), tableBounds);

        item.trigger();
        QApplication::processEvents();
        panel.close();
        QApplication::processEvents();
        QVERIFY(!item.isChecked());
        QCOMPARE(table.Form.size(), window);
        QCOMPARE(tablePanel.geometry(), tableBounds);
    }

    // Open at the close, the panel comes back at the next start with its width, beside a table as wide as it
    // was; the settings of a player who never opened it have no such keys.
    void panelRemembered() {
        QString settingsFile;
        int width = 0;
        QSize tableSize;
        {
            ScriptedRandom random({0});
            Table table(random, English);
            table.Form.close();
            const QString untouched = FileText(table.Folder.FilePath(QStringLiteral("poker.ini")));
            QVERIFY(!untouched.contains(QStringLiteral("[Log]")));
        }
        {
            ScriptedRandom random({0});
            Table table(random, English);
            OpenLog(table.Form);
            auto& panel = Find<LogPanel>(table.Form, QStringLiteral("LogPanel"));
            table.Form.resizeDocks({&panel}, {330}, Qt::Horizontal);
            QApplication::processEvents();
            width = panel.width();
            tableSize = Find<QWidget>(table.Form, QStringLiteral("Panel3")).size();
            table.Form.close();
            settingsFile = FileText(table.Folder.FilePath(QStringLiteral("poker.ini")));
            QVERIFY2(settingsFile.contains(QStringLiteral("[Log]\nLogShown=1\nLogWidth=%1\n").arg(width)),
                     qPrintable(settingsFile));
        }
        ScriptedRandom random({0});
        Table table(random, settingsFile);
        QApplication::processEvents();
        auto& panel = Find<LogPanel>(table.Form, QStringLiteral("LogPanel"));
        QVERIFY(panel.isVisible());
        QVERIFY(Find<QAction>(table.Form, QStringLiteral("DealLog1")).isChecked());
        QCOMPARE(panel.width(), width);
        QCOMPARE(Find<QWidget>(table.Form, QStringLiteral("Panel3")).size(), tableSize);
        QCOMPARE(Find<QPushButton>(table.Form, QStringLiteral("LogSaveAs")).text(),
                 QStringLiteral("Save as..."));
        QCOMPARE(panel.windowTitle(), QStringLiteral("Log of deals"));
    }

    // A screen reader hears the log's lines only while the panel is open; the panel shows every deal of the
    // run, the earlier above, in the language chosen now.
    void linesSaidWhileOpenAndSwitchedWithTheLanguage() {
        // The computer opens the second deal and checks (0.1).
        ScriptedRandom random({0, 0, 0, 0, 0}, {0.1});
        random.StackDeck(WholeDealDeck);
        random.StackDeck(WholeDealDeck);
        Table table(random, English);
        const auto& reader = Find<Announcer>(table.Form, QStringLiteral("Announcer1"));
        table.Click("Button2");
        table.Click("Button7");
        QVERIFY(!reader.Kept().contains(QStringLiteral("Player folds")));
        OpenLog(table.Form);
        QCOMPARE(PanelLines(table.Form).first(), QStringLiteral("Deal 1: ante 5 each, bank 10"));
        table.Click("Button2");
        QVERIFY(reader.Kept().contains(QStringLiteral("Deal 2: ante 5 each, bank 10")));
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button7");
        QVERIFY(reader.Kept().contains(QStringLiteral("Computer takes 10")));
        Find<QAction>(table.Form, QStringLiteral("L1")).trigger();
        QCOMPARE(PanelLines(table.Form),
                 (QStringList{
                     QStringLiteral("Сдача 1: анте по 5, банк 10"),
                     QStringLiteral("Игрок получает 4♦ 7♣ 9♠ Т♠ Т♥"), QStringLiteral("Игрок: пас"),
                     QStringLiteral("Компьютер забирает 10"), QStringLiteral("Сдача 2: анте по 5, банк 10"),
                     QStringLiteral("Игрок получает 4♦ 7♣ 9♠ Т♠ Т♥"), QStringLiteral("Компьютер: чек"),
                     QStringLiteral("Игрок: пас"), QStringLiteral("Компьютер забирает 10")}));
        QCOMPARE(Find<QPushButton>(table.Form, QStringLiteral("LogCopy")).text(),
                 QStringLiteral("Копировать"));
        QVERIFY(random.ScriptUsedUp());
    }

    // Copy gives the panel's text, or the selection; Save as writes the history as the file keeps it.
    void copyAndSaveAs() {
        ScriptedRandom random({0, 0});
        random.StackDeck(WholeDealDeck);
        Table table(random, English);
        OpenLog(table.Form);
        table.Click("Button2");
        table.Click("Button7");
        Find<QPushButton>(table.Form, QStringLiteral("LogCopy")).click();
        QCOMPARE(QApplication::clipboard()->text(), PanelLines(table.Form).join(u'\n'));
        auto& lines = Find<QPlainTextEdit>(table.Form, QStringLiteral("LogLines"));
        QTextCursor cursor(lines.document());
        cursor.movePosition(QTextCursor::NextBlock);
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 2);
        lines.setTextCursor(cursor);
        Find<QPushButton>(table.Form, QStringLiteral("LogCopy")).click();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Player gets 4♦ 7♣ 9♠ A♠ A♥\nPlayer folds\n"));

        Find<QPushButton>(table.Form, QStringLiteral("LogSaveAs")).click();
        auto& chooser = Find<QFileDialog>(table.Form, QStringLiteral("LogSaveDialog"));
        const QString saved = table.Folder.FilePath(QStringLiteral("saved.txt"));
        chooser.selectFile(saved);
        static_cast<QDialog&>(chooser).accept();
        const QString history = FileText(table.Folder.FilePath(QStringLiteral("history.txt")));
        QVERIFY(history.startsWith(QString::fromLatin1(HistoryEntryStart)));
        QCOMPARE(FileText(saved), history);
        QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());

        // A file that cannot be written is said, and the game goes on. The chooser went when it closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(table.Form.findChildren<QFileDialog*>().size(), 0);
        Find<QPushButton>(table.Form, QStringLiteral("LogSaveAs")).click();
        auto& again = Find<QFileDialog>(table.Form, QStringLiteral("LogSaveDialog"));
        const QString nowhere = table.Folder.FilePath(QStringLiteral("no folder/saved.txt"));
        emit again.fileSelected(nowhere);
        QCOMPARE(
            table.Host.CallsOf(QStringLiteral("message")),
            QStringList{QStringLiteral("message Unable to write to ") + QDir::toNativeSeparators(nowhere)});
        QVERIFY(!QFile::exists(nowhere));
    }

    // A history the game did not write is never written over: it is set aside as it was, and the history
    // starts anew; one the game wrote gains the deal.
    void historyFileNotTheGames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<int>("deals"); // in history.txt after the deal
        const QByteArray entry =
            "Poker Deal #7, game of 2026-01-01 10:00:00 UTC: 5 Card Draw\nSeat 1: Player\n";
        QTest::newRow("a history") << entry + "\n" + entry << false << 3;
        QTest::newRow("empty") << QByteArray() << false << 1;
        QTest::newRow("another text") << QByteArray("My notes\n") << true << 1;
        QTest::newRow("a NUL") << entry + QByteArray(1, '\0') << true << 1;
        QTest::newRow("not UTF-8") << entry + "\xff\xfe\n" << true << 1;
        QTest::newRow("huge") << entry + QByteArray(HistoryFile::ReadLimit, 'x') << true << 1;
    }
    void historyFileNotTheGames() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, setAside);
        QFETCH(int, deals);
        ScriptedRandom random({0, 0});
        random.StackDeck(WholeDealDeck);
        Table table(random, English);
        const QString path = table.Folder.FilePath(QStringLiteral("history.txt"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        table.Click("Button2");
        table.Click("Button7");
        QCOMPARE(table.State().ComputerMoney, 505);
        QCOMPARE(FileText(path).count(QString::fromLatin1(HistoryEntryStart)), deals);
        QVERIFY(FileText(path).endsWith(QStringLiteral("Seat 2: Computer (505 in chips)\n")));
        const QString aside = table.Folder.FilePath(QStringLiteral("history-unread.txt"));
        QCOMPARE(QFile::exists(aside), setAside);
        if (setAside) {
            QFile file(aside);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == bytes);
        }
        QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
    }

    // A folder in the history's place is set aside too, whole, under the first name free; the history then
    // starts anew and keeps every deal.
    void historyFolderSetAsideUnderAFreeName() {
        ScriptedRandom random({0, 0, 0, 0}, {0.1});
        random.StackDeck(WholeDealDeck);
        random.StackDeck(WholeDealDeck);
        Table table(random, English);
        QVERIFY(QDir(table.Folder.FilePath(QString())).mkpath(QStringLiteral("history.txt/inside")));
        QVERIFY(QDir(table.Folder.FilePath(QString())).mkpath(QStringLiteral("history-unread.txt")));
        table.Click("Button2");
        table.Click("Button7");
        table.Click("Button2");
        QVERIFY(RunComputerTurn(table.Form));
        table.Click("Button7");
        QCOMPARE(table.State().ComputerMoney, 510);
        QVERIFY(QFileInfo(table.Folder.FilePath(QStringLiteral("history-unread-2.txt/inside"))).isDir());
        QVERIFY(QFileInfo(table.Folder.FilePath(QStringLiteral("history-unread.txt"))).isDir());
        QCOMPARE(FileText(table.Folder.FilePath(QStringLiteral("history.txt")))
                     .count(QString::fromLatin1(HistoryEntryStart)),
                 2);
        QVERIFY(random.ScriptUsedUp());
    }

    // Past its limit, the oldest deals go; the newest stays even alone past it.
    void historyKeptWithin_data() {
        QTest::addColumn<QByteArrayList>("entries");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QByteArrayList>("kept");
        const QByteArray a = "Poker Deal #1\n";          // 14 bytes
        const QByteArray b = "Poker Deal #2 \xc3\xa9\n"; // 17 bytes, 16 characters
        const QByteArray c = "Poker Deal #3\n";
        QTest::newRow("within") << QByteArrayList{a, b, c} << qint64(47) << QByteArrayList{a, b, c};
        QTest::newRow("one byte over") << QByteArrayList{a, b, c} << qint64(46) << QByteArrayList{b, c};
        QTest::newRow("the newest alone") << QByteArrayList{a, b, c} << qint64(31) << QByteArrayList{c};
        QTest::newRow("the newest past the limit")
            << QByteArrayList{a, b, c} << qint64(5) << QByteArrayList{c};
    }
    void historyKeptWithin() {
        QFETCH(QByteArrayList, entries);
        QFETCH(qint64, limit);
        QFETCH(QByteArrayList, kept);
        KeepWithin(entries, limit);
        QCOMPARE(entries, kept);
        QVERIFY(JoinedHistory(entries).size() <= std::max<qint64>(limit, kept.last().size()));
        // What is kept reads back as it was written.
        QCOMPARE(HistoryEntries(JoinedHistory(entries)), std::optional<QByteArrayList>(kept));
    }
};

QTEST_MAIN(TestDealLog)
#include "tst_deal_log.moc"
