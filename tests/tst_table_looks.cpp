// The table's rules, backgrounds, decks and settings file, through the window's own handlers: the rules
// dialog answered as a player would, the background menus, a change of deck, and the file written at close.
#include "Card.h"
#include "ClassicLook.h"
#include "InterValues.h"
#include "ModalAnswers.h"
#include "QelPanel.h"
#include "RadioGroup.h"
#include "RecordingHost.h"
#include "ResourceLibrary.h"
#include "ScriptedRandom.h"
#include "TableLabel.h"
#include "TableTesting.h"
#include "TemporaryWorkingDir.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
QString Text(int id) {
    return ResourceLibrary::Open(QStringLiteral("langlib.dll"))->LoadString(id);
}

// A started table in a fresh folder, with the rules dialog that the program creates beside it.
struct Table {
    explicit Table(engine::Random& random, const QString& settingsFile = QString()) : Form(random) {
        if (!settingsFile.isEmpty()) {
            QFile file(Folder.FilePath(QStringLiteral("poker.ini")));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(settingsFile.toUtf8());
            }
        }
        Rules = new TGameDlg(&Form);
        Form.show();
        Form.FormActivate();
    }
    QString SettingsText() const {
        QFile file(Folder.FilePath(QStringLiteral("poker.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TemporaryWorkingDir Folder;
    RecordingHost Host;
    TForm1 Form;
    TGameDlg* Rules = nullptr;
};

// The rules dialog's answer: the items to choose in its four groups (-1 leaves a group alone), then OK or
// Cancel. Records which items it found chosen when it opened.
struct RulesAnswer {
    int Circles = -1, Money = -1, Jokers = -1, Sort = -1;
    bool Ok = true;
    RulesSelection Shown;
};

std::unique_ptr<ModalAnswers> Answer(Table& table, RulesAnswer& answer) {
    return std::make_unique<ModalAnswers>([&table, &answer](QWidget*) {
        TGameDlg& dialog = *table.Rules;
        answer.Shown = dialog.Selection();
        const std::pair<TRadioGroup*, int> choices[] = {{dialog.RadioGroup1, answer.Circles},
                                                        {dialog.RadioGroup2, answer.Money},
                                                        {dialog.RadioGroup3, answer.Jokers},
                                                        {dialog.RadioGroup4, answer.Sort}};
        for (const auto& [group, item] : choices) {
            if (item >= 0) {
                group->SetItemIndex(item);
            }
        }
        (answer.Ok ? dialog.OKBtn : dialog.CancelBtn)->click();
        // The one rules dialog opens again later: let the next opening be answered too.
        dialog.setProperty("answered", false);
    });
}
} // namespace

class TestTableLooks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyClassicLook(*qApp); }
    void rulesDialog_data();
    void rulesDialog();
    void rulesDialogShowsTheStoredRulesAgainAfterCancel();
    void backgroundMenus();
    void menuPicturesAreBuiltWholeOrOneByOne();
    void anotherDeckChangesTheCardSizeAndKeepsMarks();
    void interfaceSettingsApplied_data();
    void interfaceSettingsApplied();
    void settingsWrittenAtClose_data();
    void settingsWrittenAtClose();
    void unwritableSettingsStillClose();
};

void TestTableLooks::rulesDialog_data() {
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<bool>("midDeal");
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("money");
    QTest::addColumn<int>("jokers");
    QTest::addColumn<int>("sort");
    QTest::addColumn<QList<bool>>("confirmAnswers");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<int>("maxMoney");
    QTest::addColumn<int>("cycles");
    QTest::addColumn<bool>("jokersOn");
    QTest::addColumn<bool>("sortOn");
    QTest::newRow("OK with no change") << QString() << true << -1 << -1 << -1 << -1 << QList<bool>{} << false
                                       << false << 500 << 2 << true << true;
    QTest::newRow("sort only, mid-deal") << QString() << true << -1 << -1 << -1 << 1 << QList<bool>{} << false
                                         << false << 500 << 2 << true << false;
    QTest::newRow("start money before the first deal")
        << QString() << false << -1 << 3 << -1 << -1 << QList<bool>{} << false << true << 1000 << 2 << true
        << true;
    QTest::newRow("jokers off answered No") << QString() << true << -1 << -1 << 1 << 1 << QList<bool>{false}
                                            << true << false << 500 << 2 << true << false;
    QTest::newRow("jokers off answered Yes") << QString() << true << 0 << -1 << 1 << -1 << QList<bool>{true}
                                             << true << true << 500 << 3 << false << true;
    QTest::newRow("circles 2 from the file stay")
        << QStringLiteral("[Settings]\nCycles=2\n") << false << -1 << -1 << -1 << -1 << QList<bool>{} << false
        << false << 500 << 2 << true << true;
}

void TestTableLooks::rulesDialog() {
    QFETCH(QString, settingsFile);
    QFETCH(bool, midDeal);
    QFETCH(int, circles);
    QFETCH(int, money);
    QFETCH(int, jokers);
    QFETCH(int, sort);
    QFETCH(QList<bool>, confirmAnswers);
    QFETCH(bool, asked);
    QFETCH(bool, newGame);
    QFETCH(int, maxMoney);
    QFETCH(int, cycles);
    QFETCH(bool, jokersOn);
    QFETCH(bool, sortOn);
    SeededRandom random(5);
    Table table(random, settingsFile);
    if (midDeal) {
        Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    }
    const TableState before = table.Form.State();
    table.Host.ConfirmAnswers = confirmAnswers;
    RulesAnswer answer{circles, money, jokers, sort, true, {}};
    const auto answers = Answer(table, answer);
    Find<QAction>(table.Form, QStringLiteral("N3")).trigger();
    QCOMPARE(answers->Seen, 1);
    QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")),
             asked ? QStringList{QStringLiteral("confirm ") + Text(160)} : QStringList{});
    const Settings& settings = table.Form.CurrentSettings();
    QCOMPARE(settings.MaxMoney, maxMoney);
    QCOMPARE(int(settings.Cycles), cycles);
    QCOMPARE(settings.Jokers, jokersOn);
    QCOMPARE(settings.Sort, sortOn);
    if (newGame) {
        QCOMPARE(table.Form.State().PlayerMoney, maxMoney);
        QCOMPARE(table.Form.State().Bank, 0);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
        // The restart leaves NoDealYet as it was.
        QCOMPARE(table.Form.State().NoDealYet, before.NoDealYet);
    } else {
        QCOMPARE(table.Form.State().PlayerMoney, before.PlayerMoney);
        QCOMPARE(table.Form.State().Bank, before.Bank);
        QCOMPARE(table.Form.State().PlayerHand[0].Code, before.PlayerHand[0].Code);
    }
}

void TestTableLooks::rulesDialogShowsTheStoredRulesAgainAfterCancel() {
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Settings]\nCycles=5\nMaxMoney=200\nJokers=0\n"));
    RulesAnswer answer{0, 3, 0, 1, false, {}};
    {
        const auto answers = Answer(table, answer);
        Find<QAction>(table.Form, QStringLiteral("N3")).trigger();
    }
    QCOMPARE(table.Form.CurrentSettings().MaxMoney, 200);
    QCOMPARE(int(table.Form.CurrentSettings().Cycles), 5);
    RulesAnswer again{-1, -1, -1, -1, false, {}};
    const auto answers = Answer(table, again);
    Find<QAction>(table.Form, QStringLiteral("N3")).trigger();
    QCOMPARE(again.Shown, (RulesSelection{1, 1, 1, 0}));
}

void TestTableLooks::backgroundMenus() {
    SeededRandom random(5);
    Table table(random);
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    table.Form.MenuClick(8);
    QCOMPARE(panel.FillMode(), pfGradient);
    table.Form.MenuClick(12);
    QCOMPARE(panel.FillMode(), pfGradient);
    QCOMPARE(int(table.Form.CurrentSettings().DeskTop), 8);
    table.Form.MenuClick(0);
    QCOMPARE(panel.FillMode(), pfSolid);
    QVERIFY(Find<QAction>(table.Form, QStringLiteral("F0")).isChecked());
    // "BG 3" from the table's pop-up menu marks F3 in the main menu.
    Find<QAction>(table.Form, QStringLiteral("N31")).trigger();
    QVERIFY(Find<QAction>(table.Form, QStringLiteral("F3")).isChecked());
    QVERIFY(!Find<QAction>(table.Form, QStringLiteral("F0")).isChecked());
    QCOMPARE(int(table.Form.CurrentSettings().DeskTop), 3);
    QCOMPARE(panel.FillMode(), pfPicture);
    QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
}

void TestTableLooks::menuPicturesAreBuiltWholeOrOneByOne() {
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Gradient]\nGStart=255\nGFin=65280\n"));
    const QList<QImage> before = table.Form.MenuPictures();
    QCOMPARE(before.size(), 10);
    QCOMPARE(before[8].pixelColor(0, 0), QColor(255, 0, 0));
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    panel.SetGStart(clBlue);
    panel.SetColor(clWhite);
    table.Form.MakeMenuPictures(8);
    const QList<QImage> after = table.Form.MenuPictures();
    QCOMPARE(after.size(), 10);
    QCOMPARE(after[8].pixelColor(0, 0), QColor(0, 0, 255));
    for (int kind : {0, 1, 7, 9}) {
        QCOMPARE(after[kind], before[kind]);
    }
}

void TestTableLooks::anotherDeckChangesTheCardSizeAndKeepsMarks() {
    // Deal, let the computer call the player's bet so that the draw opens, mark a card, then change deck.
    SeededRandom random(11);
    Table table(random);
    int deals = 0;
    while (!table.Form.State().MarkingAllowed && deals < 200) {
        if (ShownButtons(table.Form) == QStringLiteral("D....")) {
            Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
            ++deals;
        } else if (!RunComputerTurn(table.Form)) {
            Find<TBtn3d>(table.Form, QStringLiteral("Button6")).click();
        }
    }
    QVERIFY(table.Form.State().MarkingAllowed);
    THotCard* card = table.Form.FindCardControl(2);
    QTest::mouseClick(card, Qt::LeftButton);
    QCOMPARE(card->Tag, 1);
    const QSize oldSize(table.Form.CardWidth(), table.Form.CardHeight());
    const QImage oldPicture = card->Picture();

    const auto deck = ResourceLibrary::Open(QStringLiteral("coloda02.col"));
    QVERIFY(deck);
    const QSize newSize = deck->LoadBitmap(QStringLiteral("BK1")).size();
    QVERIFY(newSize != oldSize);
    // The other deck, chosen in the interface settings as the file chooser leaves it, and OK.
    auto* looks = new TInterDlg(&table.Form);
    const ModalAnswers answers([looks](QWidget*) {
        Find<QLabel>(*looks, QStringLiteral("Label2")).setText(QStringLiteral("coloda02.col"));
        Find<QPushButton>(*looks, QStringLiteral("OKBtn")).click();
    });
    Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
    QCOMPARE(answers.Seen, 1);
    QCOMPARE(table.Form.CurrentSettings().ColodaPath, QStringLiteral("coloda02.col"));
    QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), newSize);
    QCOMPARE(card->size(), newSize);
    QCOMPARE(card->pos(), table.Form.CardSlots()[1]);
    QCOMPARE(card->Tag, 1);
    // Still the banner: the band's colour runs across the middle of the new picture.
    const QImage picture = card->Picture();
    QCOMPARE(picture.pixelColor(3, picture.height() / 2).rgb() & 0xFFFFFF, 0x00FFFFu);
    QVERIFY(picture.size() != oldPicture.size());
}

// What the interface settings change is applied to the table, and only the menu pictures whose source
// changed are drawn again.
void TestTableLooks::interfaceSettingsApplied_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("redrawn");
    QTest::newRow("back") << QStringLiteral("back") << QList<int>{};
    QTest::newRow("table colour") << QStringLiteral("colour") << QList<int>{0};
    QTest::newRow("brightness") << QStringLiteral("brightness") << QList<int>{9};
    QTest::newRow("gradient") << QStringLiteral("gradient") << QList<int>{8};
    QTest::newRow("background library") << QStringLiteral("library") << QList<int>{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("message colours") << QStringLiteral("messages") << QList<int>{};
}

void TestTableLooks::interfaceSettingsApplied() {
    QFETCH(QString, change);
    QFETCH(QList<int>, redrawn);
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Settings]\nDeskTop=2\n"));
    auto* looks = new TInterDlg(&table.Form);
    const QList<QImage> picturesBefore = table.Form.MenuPictures();
    const QImage backBefore = table.Form.FindCardControl(1)->BackPicture();
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    const ModalAnswers answers([&](QWidget*) {
        InterValues values = looks->Values();
        if (change == QStringLiteral("back")) {
            values.BGround = 3;
        } else if (change == QStringLiteral("colour")) {
            values.DeskColor = clBlue;
        } else if (change == QStringLiteral("brightness")) {
            values.RBright = -3;
        } else if (change == QStringLiteral("gradient")) {
            values.GStart = clRed;
        } else if (change == QStringLiteral("library")) {
            values.DTDLL = QStringLiteral("dtop01.dll");
        } else {
            values.DialogColor = clWhite;
            values.StatusColor = clAqua;
        }
        looks->SetTableValues(values);
        looks->FormActivate();
        Find<QPushButton>(*looks, QStringLiteral("OKBtn")).click();
    });
    Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
    QCOMPARE(answers.Seen, 1);
    const QList<QImage> picturesAfter = table.Form.MenuPictures();
    for (int kind = 0; kind < 10; ++kind) {
        QCOMPARE(picturesAfter[kind] != picturesBefore[kind], redrawn.contains(kind));
    }
    QCOMPARE(table.Form.FindCardControl(1)->BackPicture() != backBefore, change == QStringLiteral("back"));
    QCOMPARE(int(table.Form.CurrentSettings().BGround), change == QStringLiteral("back") ? 3 : 1);
    QCOMPARE(panel.Color(), change == QStringLiteral("colour") ? clBlue : clBlack);
    QCOMPARE(panel.RBright(), change == QStringLiteral("brightness") ? -3 : 0);
    QCOMPARE(panel.GStart(), change == QStringLiteral("gradient") ? clRed : clBlack);
    QCOMPARE(table.Form.CurrentSettings().DTDLL,
             change == QStringLiteral("library") ? QStringLiteral("dtop01.dll") : QStringLiteral("dtop.dll"));
    const bool messages = change == QStringLiteral("messages");
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label10")).FontColor(),
             messages ? clWhite : clGreen);
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).FontColor(),
             messages ? clAqua : clYellow);
    QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
}

void TestTableLooks::settingsWrittenAtClose_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void TestTableLooks::settingsWrittenAtClose() {
    QFETCH(bool, maximised);
    SeededRandom random(5);
    Table table(random, QStringLiteral("; kept\n[Settings]\nLanguage=3\nJokers=2\n[Mine]\nx=1\n[Position]\n"
                                       "Left=10\nTop=20\nWidth=700\nHeight=500\n"));
    if (maximised) {
        table.Form.setWindowState(Qt::WindowMaximized);
    } else {
        table.Form.setGeometry(QRect(table.Form.pos(), QSize(640, 480)));
    }
    Find<QAction>(table.Form, QStringLiteral("Exit1")).trigger();
    QVERIFY(!table.Form.isVisible());
    const QString text = table.SettingsText();
    QVERIFY2(text.startsWith(QStringLiteral("; kept\n[Settings]\nLanguage=1\nJokers=1\n")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("[Mine]\nx=1\n")));
    QVERIFY(text.contains(maximised ? QStringLiteral("Width=700\nHeight=500\n")
                                    : QStringLiteral("Width=640\nHeight=480\n")));
    QVERIFY(text.contains(maximised ? QStringLiteral("State=2") : QStringLiteral("State=0")));
    QVERIFY(text.contains(QStringLiteral("DColor=32768\nPColor=65535")));
}

// A settings file that cannot be written (here a folder stands in its place): the error is shown once with
// the path, and the table closes all the same.
void TestTableLooks::unwritableSettingsStillClose() {
    SeededRandom random(5);
    Table table(random);
    QVERIFY(QDir(table.Folder.FilePath(QString())).mkdir(QStringLiteral("poker.ini")));
    table.Host.Calls.clear();
    Find<QAction>(table.Form, QStringLiteral("N2")).trigger();
    QVERIFY(!table.Form.isVisible());
    const QString path = QDir::toNativeSeparators(QDir::current().filePath(QStringLiteral("poker.ini")));
    QCOMPARE(table.Host.CallsOf(QStringLiteral("message")),
             QStringList{QStringLiteral("message Unable to write to ") + path});
    QVERIFY(QFileInfo(table.Folder.FilePath(QStringLiteral("poker.ini"))).isDir());
}

QTEST_MAIN(TestTableLooks)
#include "tst_table_looks.moc"
