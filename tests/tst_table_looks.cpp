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
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStyle>
#include <QTimer>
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
        Rules = &Form.GameDialog();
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

// Another deck, chosen in the interface settings as the file chooser leaves it, and OK.
void ChooseDeck(Table& table, const QString& deck) {
    auto* looks = &table.Form.InterDialog();
    const ModalAnswers answers([looks, deck](QWidget*) {
        Find<QLabel>(*looks, QStringLiteral("Label2")).setText(deck);
        Find<QPushButton>(*looks, QStringLiteral("OKBtn")).click();
    });
    Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
    QCOMPARE(answers.Seen, 1);
}

// The rules dialog's answer: the items to choose in its four groups (-1 leaves a group alone), then OK or
// Cancel. Records which items it found chosen when it opened.
struct RulesAnswer {
    int Circles = -1, Money = -1, Jokers = -1, Sort = -1;
    bool Ok = true;
    RulesSelection Shown;
};

// Whether the picture appears somewhere in the image, pixel for pixel.
bool Holds(const QImage& image, const QImage& picture) {
    const QImage big = image.convertToFormat(QImage::Format_RGB32);
    const QImage small = picture.convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + small.height() <= big.height(); ++top) {
        for (int left = 0; left + small.width() <= big.width(); ++left) {
            if (big.copy(left, top, small.width(), small.height()) == small) {
                return true;
            }
        }
    }
    return false;
}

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
    void everyBackgroundKind_data();
    void everyBackgroundKind();
    void menuPicturesAreBuiltWholeOrOneByOne();
    void anotherDeckChangesTheCardSizeAndKeepsMarks();
    void anotherDeckWithCardsFittingTheTable();
    void fittedCardsKeepTheSmallestWindowsGaps_data();
    void fittedCardsKeepTheSmallestWindowsGaps();
    void gatheredCardsStayOutOfSight_data();
    void gatheredCardsStayOutOfSight();
    void dialogsSpeakTheLanguageInUse_data();
    void dialogsSpeakTheLanguageInUse();
    void interfaceSettingsApplied_data();
    void interfaceSettingsApplied();
    void editsSurviveLosingActivation();
    void settingsWrittenAtClose_data();
    void settingsWrittenAtClose();
    void looksKeptThroughTheSettingsFile();
    void maximisedFromTheFile();
    void unwritableSettingsStillClose();
    void computerWaitsBehindADialog_data();
    void computerWaitsBehindADialog();
    void menuPicturesShowAtTheirSize_data();
    void menuPicturesShowAtTheirSize();
    void fitCardsKeptInTheSettings_data();
    void fitCardsKeptInTheSettings();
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

// Each of the ten kinds from either menu: the fill it gives, the item marked, the kind kept, and for the
// seven pictures the library's own picture on the table and a pop-up picture of its own.
void TestTableLooks::everyBackgroundKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromPopup");
    QTest::addColumn<int>("fill");
    const char* popupNames[] = {"N10", "N11", "N21", "N31", "N41", "N51", "N61", "N71", "N12", "N13"};
    for (int kind = 0; kind <= 9; ++kind) {
        const TPanelFill fill = kind == 0   ? pfSolid
                                : kind == 8 ? pfGradient
                                : kind == 9 ? pfRainbow
                                            : pfPicture;
        QTest::addRow("F%d", kind) << kind << false << int(fill);
        QTest::addRow("%s", popupNames[kind]) << kind << true << int(fill);
    }
}

void TestTableLooks::everyBackgroundKind() {
    QFETCH(int, kind);
    QFETCH(bool, fromPopup);
    QFETCH(int, fill);
    const char* popupNames[] = {"N10", "N11", "N21", "N31", "N41", "N51", "N61", "N71", "N12", "N13"};
    SeededRandom random(5);
    // Start from another kind, so that every row changes something.
    Table table(random, QStringLiteral("[Settings]\nDeskTop=%1\n").arg(kind == 8 ? 9 : 8));
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    if (fromPopup) {
        Find<QAction>(table.Form, QString::fromLatin1(popupNames[kind])).trigger();
    } else {
        Find<QAction>(table.Form, QStringLiteral("F%1").arg(kind)).trigger();
    }
    QCOMPARE(int(panel.FillMode()), fill);
    QCOMPARE(int(table.Form.CurrentSettings().DeskTop), kind);
    for (int other = 0; other <= 9; ++other) {
        QCOMPARE(Find<QAction>(table.Form, QStringLiteral("F%1").arg(other)).isChecked(), other == kind);
    }
    const QList<QImage> pictures = table.Form.MenuPictures();
    QCOMPARE(pictures.size(), 10);
    if (fill == pfPicture) {
        const QImage picture =
            ResourceLibrary::Open(QStringLiteral("dtop.dll"))->LoadBitmap(QStringLiteral("DT%1").arg(kind));
        QVERIFY(!picture.isNull());
        // The panel's strip starts with the picture's own top-left corner.
        for (const QPoint point : {QPoint(0, 0), QPoint(7, 3), QPoint(20, 11)}) {
            QCOMPARE(panel.Strip().pixelColor(point).rgb(), picture.pixelColor(point).rgb());
        }
        QVERIFY(pictures[kind] != pictures[0]);
        QVERIFY(pictures[kind] != pictures[kind - 1]);
    }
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
    QCOMPARE(CardMarkOf(*card), CardMark::ToExchange);
    const QSize oldSize(table.Form.CardWidth(), table.Form.CardHeight());
    const QImage oldPicture = card->Picture();

    const auto deck = ResourceLibrary::Open(QStringLiteral("coloda02.col"));
    QVERIFY(deck);
    const QSize newSize = deck->LoadBitmap(QStringLiteral("BK1")).size();
    QVERIFY(newSize != oldSize);
    ChooseDeck(table, QStringLiteral("coloda02.col"));
    QCOMPARE(table.Form.CurrentSettings().ColodaPath, QStringLiteral("coloda02.col"));
    QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), newSize);
    QCOMPARE(card->size(), newSize);
    QCOMPARE(card->pos(), table.Form.CardSlots()[1]);
    QCOMPARE(CardMarkOf(*card), CardMark::ToExchange);
    // Still the banner: the band's colour runs across the middle of the new picture.
    const QImage picture = card->Picture();
    QCOMPARE(picture.pixelColor(3, picture.height() / 2).rgb() & 0xFFFFFF, 0x00FFFFu);
    QVERIFY(picture.size() != oldPicture.size());
}

// With the cards fitting the table, another deck's shape gets its own scale: the classic deck fits the
// table of a 700 x 450 central area at 1.25 times its size, the taller 72 x 112 deck only at its own.
void TestTableLooks::anotherDeckWithCardsFittingTheTable() {
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
    SizeTableArea(table.Form, QSize(700, 450));
    QCOMPARE(table.Form.CardScale(), 1.25);
    Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    QCOMPARE(table.Form.FindCardControl(4)->size(), QSize(89, 120));
    ChooseDeck(table, QStringLiteral("coloda02.col"));
    QCOMPARE(table.Form.CardScale(), 1.0);
    QCOMPARE(QSize(table.Form.CardWidth(), table.Form.CardHeight()), QSize(72, 112));
    QCOMPARE(table.Form.FindCardControl(4)->size(), QSize(72, 112));
    QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
}

// Cards enlarged to fit the table keep the gaps that the deck's own size has on the smallest window,
// between them and to the table's sides, on both rows.
void TestTableLooks::fittedCardsKeepTheSmallestWindowsGaps_data() {
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QSize>("tableSize");
    QTest::addColumn<double>("scale");
    QTest::newRow("classic, 800 x 600") << QStringLiteral("coloda00.col") << QSize(741, 541) << 1.5;
    QTest::newRow("classic, 1024 x 768") << QStringLiteral("coloda00.col") << QSize(965, 709) << 2.0;
    // The narrowest for 2, where the longest message of the table still ends on it; the grown panels
    // leave a table 59 pixels narrower.
    QTest::newRow("classic, just wide enough for 2")
        << QStringLiteral("coloda00.col") << QSize(963, 659) << 2.0;
    QTest::newRow("Paris, 800 x 600") << QStringLiteral("coloda02.col") << QSize(741, 541) << 1.5;
    QTest::newRow("Paris, 1280 x 800") << QStringLiteral("coloda02.col") << QSize(1221, 741) << 2.0;
}

void TestTableLooks::fittedCardsKeepTheSmallestWindowsGaps() {
    QFETCH(QString, deck);
    QFETCH(QSize, tableSize);
    QFETCH(double, scale);
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Settings]\nFitCards=1\nColodaPath=%1\n").arg(deck));
    const auto& panel = Find<QWidget>(table.Form, QStringLiteral("Panel3"));
    table.Form.resize(table.Form.minimumSize());
    QCOMPARE(panel.width(), SmallestTableWidth);
    QCOMPARE(table.Form.CardScale(), 1.0);
    const int leastGap = table.Form.CardSlots()[0].x();
    QCOMPARE(LeastCardGap(table.Form.CardWidth()), leastGap);

    SizeTable(table.Form, tableSize);
    QCOMPARE(table.Form.CardScale(), scale);
    Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    for (const int first : {1, 6}) {
        int right = 0; // the right edge of the card before, or the table's left side
        for (int number = first; number < first + 5; ++number) {
            const QRect card = table.Form.FindCardControl(number)->geometry();
            QVERIFY2(card.x() - right >= leastGap,
                     qPrintable(QStringLiteral("Card%1 %2 pixels from its left neighbour, at least %3")
                                    .arg(number)
                                    .arg(card.x() - right)
                                    .arg(leastGap)));
            right = card.x() + card.width();
        }
        QVERIFY2(panel.width() - right >= leastGap,
                 qPrintable(QStringLiteral("the row from Card%1 ends %2 pixels from the table's right side")
                                .arg(first)
                                .arg(panel.width() - right)));
    }
}

// The end of a game gathers the cards above the table, where no part of them shows, however tall they are
// (enlarged to fit the table, or a deck taller than the place they wait at), also when the table grows and
// the cards with it; the next deal brings every one to its place.
void TestTableLooks::gatheredCardsStayOutOfSight_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QSize>("tableSize");
    QTest::addColumn<QSize>("largerTable");
    QTest::newRow("fitted, 800 x 600") << QStringLiteral("FitCards=1") << QSize(741, 541) << QSize(1221, 741);
    QTest::newRow("fitted, smallest window")
        << QStringLiteral("FitCards=1") << QSize(491, 341) << QSize(1221, 741);
    QTest::newRow("72 x 112 deck") << QStringLiteral("ColodaPath=coloda02.col") << QSize(741, 541)
                                   << QSize(1221, 741);
}

void TestTableLooks::gatheredCardsStayOutOfSight() {
    QFETCH(QString, settings);
    QFETCH(QSize, tableSize);
    QFETCH(QSize, largerTable);
    SeededRandom random(5);
    // With a start money of 5 the ante takes everything, and a fold ends the game.
    Table table(random, QStringLiteral("[Settings]\nMaxMoney=5\n%1\n").arg(settings));
    const auto& panel = Find<QWidget>(table.Form, QStringLiteral("Panel3"));
    SizeTable(table.Form, tableSize);
    table.Host.ConfirmAnswers = {true};
    Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    Find<TBtn3d>(table.Form, QStringLiteral("Button7")).click();
    QCOMPARE(table.Host.CallsOf(QStringLiteral("confirm")).size(), 1);
    QVERIFY(table.Form.State().NoDealYet);
    const auto allOutOfSight = [&] {
        for (int number = 1; number <= 10; ++number) {
            const QRect card = table.Form.FindCardControl(number)->geometry();
            if (card.intersects(panel.rect()) || card.x() != panel.width() / 2 ||
                card.size() != QSize(table.Form.CardWidth(), table.Form.CardHeight())) {
                return QStringLiteral("Card%1 at (%2, %3) %4 x %5 on a table %6 x %7")
                    .arg(number)
                    .arg(card.x())
                    .arg(card.y())
                    .arg(card.width())
                    .arg(card.height())
                    .arg(panel.width())
                    .arg(panel.height());
            }
        }
        return QString();
    };
    QVERIFY2(allOutOfSight().isEmpty(), qPrintable(allOutOfSight()));
    SizeTable(table.Form, largerTable);
    QVERIFY2(allOutOfSight().isEmpty(), qPrintable(allOutOfSight()));
    SizeTable(table.Form, tableSize);
    QVERIFY2(allOutOfSight().isEmpty(), qPrintable(allOutOfSight()));

    Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    for (int number = 1; number <= 10; ++number) {
        QVERIFY(table.Form.FindCardControl(number)->geometry().intersects(panel.rect()));
    }
    QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
}

// The words of the dialogs come from the language in use, as the table starts and after a switch: OK and
// Cancel of the rules and interface dialogs, the rules dialog's line of the limit in force (the settings
// file's 2, which no item shows), the about box's button, links and copyright line, and the message with
// its title that the interface dialog gives for a library outside the program's folder, and what its file
// chooser lists.
void TestTableLooks::dialogsSpeakTheLanguageInUse_data() {
    QTest::addColumn<int>("language"); // at the start
    QTest::addColumn<int>("switchTo"); // 0: no switch
    QTest::newRow("Russian") << 1 << 0;
    QTest::newRow("English") << 2 << 0;
    QTest::newRow("Russian, then English") << 1 << 2;
    QTest::newRow("English, then Russian") << 2 << 1;
}

void TestTableLooks::dialogsSpeakTheLanguageInUse() {
    QFETCH(int, language);
    QFETCH(int, switchTo);
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Settings]\nLanguage=%1\n").arg(language));
    TInterDlg& looks = table.Form.InterDialog();
    if (switchTo != 0) {
        Find<QAction>(table.Form, QStringLiteral("L%1").arg(switchTo)).trigger();
    }
    const int offset = (switchTo != 0 ? switchTo : language) == 2 ? 200 : 0;
    const auto text = [offset](int id) { return Text(id + offset); };
    QVERIFY(!text(401).isEmpty() && text(401) != Text(401 + 200 - offset));
    // The English interface keeps the words these dialogs always had.
    if (offset == 200) {
        const QStringList english = {"OK",
                                     "Cancel",
                                     "Mail",
                                     "Home page",
                                     "Copyright (C) The Poker developers",
                                     "Library mast be in program folder",
                                     "Poker",
                                     "In force now: %s",
                                     "Limit in force: %s, until an item is chosen",
                                     "Desk top pictures dtop*.dll",
                                     "Card faces coloda*.col"};
        for (int id = 401; id <= 411; ++id) {
            QCOMPARE(text(id), english[id - 401]);
        }
    }

    for (QDialog* dialog : {static_cast<QDialog*>(table.Rules), static_cast<QDialog*>(&looks)}) {
        QCOMPARE(Find<QPushButton>(*dialog, QStringLiteral("OKBtn")).text(), text(401));
        QCOMPARE(Find<QPushButton>(*dialog, QStringLiteral("CancelBtn")).text(), text(402));
    }

    QString inForce;
    {
        const ModalAnswers answers([&](QWidget*) {
            inForce = table.Rules->InForce->isVisible() ? table.Rules->InForce->text() : QString();
            table.Rules->CancelBtn->click();
        });
        Find<QAction>(table.Form, QStringLiteral("N3")).trigger();
        QCOMPARE(answers.Seen, 1);
    }
    QCOMPARE(inForce, QString(text(408)).replace(QStringLiteral("%s"), QStringLiteral("2")));
    QCOMPARE(table.Rules->RadioGroup1->accessibleDescription(),
             QString(text(409)).replace(QStringLiteral("%s"), QStringLiteral("2")));

    QStringList about;
    {
        const ModalAnswers answers([&](QWidget* modal) {
            about << Find<QPushButton>(*modal, QStringLiteral("OKBtn")).text()
                  << Find<QLabel>(*modal, QStringLiteral("QelLabel1")).text()
                  << Find<QLabel>(*modal, QStringLiteral("QelLabel2")).text()
                  << Find<QLabel>(*modal, QStringLiteral("Label2")).text();
            static_cast<QDialog*>(modal)->reject();
        });
        Find<QAction>(table.Form, QStringLiteral("N5")).trigger();
        QCOMPARE(answers.Seen, 1);
    }
    QCOMPARE(about, (QStringList{text(401), text(403), text(404), text(405)}));

    InterValues looksTexts;
    {
        const ModalAnswers answers([&](QWidget*) {
            looksTexts = looks.Values();
            Find<QPushButton>(looks, QStringLiteral("CancelBtn")).click();
        });
        Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
        QCOMPARE(answers.Seen, 1);
    }
    QCOMPARE(looksTexts.NotInProgramFolder.Text, text(406));
    QCOMPARE(looksTexts.NotInProgramFolder.Title, text(407));
    QCOMPARE(looksTexts.BackgroundsChooserText, text(410));
    QCOMPARE(looksTexts.DecksChooserText, text(411));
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
    auto* looks = &table.Form.InterDialog();
    const QList<QImage> picturesBefore = table.Form.MenuPictures();
    const QImage backBefore = table.Form.FindCardControl(1)->BackPicture();
    auto& panel = Find<TQelPanel>(table.Form, QStringLiteral("Panel3"));
    const ModalAnswers answers([&](QWidget*) {
        InterValues values = looks->Values();
        if (change == QStringLiteral("back")) {
            values.BGround = 3;
        } else if (change == QStringLiteral("colour")) {
            values.Looks.DeskColor = clBlue;
        } else if (change == QStringLiteral("brightness")) {
            values.Looks.RBright = -3;
        } else if (change == QStringLiteral("gradient")) {
            values.Looks.GStart = clRed;
        } else if (change == QStringLiteral("library")) {
            values.DTDLL = QStringLiteral("dtop01.dll");
        } else {
            values.Looks.DialogColor = clWhite;
            values.Looks.StatusColor = clAqua;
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
    // The table shows background 2 from the library in use.
    TQelPanel expected;
    expected.resize(panel.size());
    expected.SetPicture(
        ResourceLibrary::Open(table.Form.CurrentSettings().DTDLL)->LoadBitmap(QStringLiteral("DT2")));
    QCOMPARE(panel.FillMode(), pfPicture);
    QCOMPARE(panel.Strip(), expected.Strip());
    const bool messages = change == QStringLiteral("messages");
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label10")).FontColor(),
             messages ? clWhite : clGreen);
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).FontColor(),
             messages ? clAqua : clYellow);
    QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
}

// The player edits the interface settings, goes to another window and comes back, and presses OK: what he
// chose is applied.
void TestTableLooks::editsSurviveLosingActivation() {
    SeededRandom random(5);
    Table table(random);
    auto* looks = &table.Form.InterDialog();
    bool answered = false;
    // Runs in the dialog's own event loop, once it shows.
    QTimer::singleShot(0, looks, [looks, &answered] {
        // A check that fails leaves the dialog: it must not wait for ever.
        auto cancel = qScopeGuard([looks] { looks->reject(); });
        QTest::mouseClick(&Find<QLabel>(*looks, QStringLiteral("Image3")), Qt::LeftButton);
        Find<QSlider>(*looks, QStringLiteral("TrackBar1")).setValue(-3);
        {
            // A window that is none of the dialog's own takes the focus (modal, so that the dialog lets it).
            QWidget elsewhere;
            elsewhere.setWindowModality(Qt::ApplicationModal);
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        }
        looks->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(looks));
        answered = true;
        cancel.dismiss();
        Find<QPushButton>(*looks, QStringLiteral("OKBtn")).click();
    });
    Find<QAction>(table.Form, QStringLiteral("N9")).trigger();
    QVERIFY(answered);
    QCOMPARE(int(table.Form.CurrentSettings().BGround), 3);
    QCOMPARE(Find<TQelPanel>(table.Form, QStringLiteral("Panel3")).RBright(), -3);
    QCOMPARE(table.Form.FindCardControl(1)->BackPicture(),
             ResourceLibrary::Open(QStringLiteral("coloda00.col"))->LoadBitmap(QStringLiteral("BK3")));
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

// Each part of the looks from the file reaches its own control, comes back from it and is written again as
// it was read; the second status line takes the colour of the first.
void TestTableLooks::looksKeptThroughTheSettingsFile() {
    const QString looksText =
        QStringLiteral("[Gradient]\nGStart=255\nGFin=16711680\nRBright=-7\nDeskColor=32896\n"
                       "[Fontc]\nDColor=16777215\nPColor=16776960\n");
    SeededRandom random(5);
    Table table(random, looksText);
    const TableLooks expected{.GStart = clRed,
                              .GFin = clBlue,
                              .RBright = -7,
                              .DeskColor = clOlive,
                              .DialogColor = clWhite,
                              .StatusColor = clAqua};
    QVERIFY(table.Form.Looks() == expected);
    QCOMPARE(Find<TableLabel>(table.Form, QStringLiteral("Label2")).FontColor(), clAqua);
    Find<QAction>(table.Form, QStringLiteral("Exit1")).trigger();
    const QString text = table.SettingsText();
    QVERIFY2(text.contains(looksText), qPrintable(text));
}

void TestTableLooks::maximisedFromTheFile() {
    SeededRandom random(5);
    Table table(random, QStringLiteral("[Position]\nLeft=10\nTop=20\nWidth=700\nHeight=500\nState=2\n"));
    QVERIFY(table.Form.isMaximized());
    Find<QAction>(table.Form, QStringLiteral("Exit1")).trigger();
    QVERIFY(table.SettingsText().contains(QStringLiteral("Width=700\nHeight=500\nState=2\n")));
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
             QStringList{QStringLiteral("message ") + FillIn(Text(166), path)});
    QVERIFY(QFileInfo(table.Folder.FilePath(QStringLiteral("poker.ini"))).isDir());
}

// A dialog opened while the computer's answer is pending: the computer does not move behind it; its turn
// comes after the dialog closes, once, unless a New game from the dialog ended the deal.
void TestTableLooks::computerWaitsBehindADialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("newGame");
    QTest::newRow("rules, cancelled") << QStringLiteral("N3") << false;
    QTest::newRow("rules, a new start money") << QStringLiteral("N3") << true;
    QTest::newRow("interface, cancelled") << QStringLiteral("N9") << false;
    QTest::newRow("about box") << QStringLiteral("N5") << false;
}

void TestTableLooks::computerWaitsBehindADialog() {
    QFETCH(QString, item);
    QFETCH(bool, newGame);
    SeededRandom random(5);
    Table table(random);
    Find<TBtn3d>(table.Form, QStringLiteral("Button2")).click();
    Raise(table.Form, engine::Raise5);
    auto& timer = Find<QTimer>(table.Form, QStringLiteral("Timer1"));
    QVERIFY(timer.isActive());
    table.Host.ConfirmAnswers = {true};
    bool pendingBehindDialog = true;
    const ModalAnswers answers([&](QWidget* modal) {
        pendingBehindDialog = timer.isActive();
        if (newGame) {
            table.Rules->RadioGroup2->SetItemIndex(3);
            table.Rules->OKBtn->click();
        } else {
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    Find<QAction>(table.Form, item).trigger();
    QCOMPARE(answers.Seen, 1);
    QVERIFY(!pendingBehindDialog);
    QCOMPARE(int(table.Form.State().ComputerMoves), 0);
    QCOMPARE(timer.isActive(), !newGame);
    if (newGame) {
        QCOMPARE(table.Form.State().PlayerMoney, 1000);
        QCOMPARE(ShownButtons(table.Form), QStringLiteral("D...."));
    } else {
        QVERIFY(RunComputerTurn(table.Form));
        QCOMPARE(int(table.Form.State().ComputerMoves), 1);
    }
}

// The raise menu's and the table pop-up's pictures are 32 x 32 and show at that size, pixel for pixel, in
// rows tall enough for them.
void TestTableLooks::menuPicturesShowAtTheirSize_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("place");
    QTest::newRow("raise 5") << QStringLiteral("PopupMenu2") << 0;
    QTest::newRow("raise 25") << QStringLiteral("PopupMenu2") << 4;
    QTest::newRow("BG 1") << QStringLiteral("PopupMenu1") << 1;
    QTest::newRow("rainbow") << QStringLiteral("PopupMenu1") << 9;
}

void TestTableLooks::menuPicturesShowAtTheirSize() {
    QFETCH(QString, menu);
    QFETCH(int, place);
    SeededRandom random(5);
    Table table(random);
    auto& popup = Find<QMenu>(table.Form, menu);
    emit popup.aboutToShow();
    const QImage picture = menu == QStringLiteral("PopupMenu2") ? table.Form.RaisePictures().at(place)
                                                                : table.Form.MenuPictures().at(place);
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(popup.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &popup), 32);
    popup.resize(popup.sizeHint());
    const QRect row = popup.actionGeometry(popup.actions().at(place));
    QVERIFY2(row.height() >= 32, qPrintable(QString::number(row.height())));
    QVERIFY(Holds(popup.grab(row).toImage(), picture));
}

// The Settings menu's "Cards fit the table" shows the stored choice, and the choice at the close is
// written back.
void TestTableLooks::fitCardsKeptInTheSettings_data() {
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<bool>("stored"); // what the item shows at the start
    QTest::addColumn<bool>("toggled");
    QTest::newRow("no key") << QString() << false << false;
    QTest::newRow("on") << QStringLiteral("[Settings]\nFitCards=1\n") << true << false;
    QTest::newRow("on, turned off") << QStringLiteral("[Settings]\nFitCards=1\n") << true << true;
    QTest::newRow("off, turned on") << QStringLiteral("[Settings]\nFitCards=0\n") << false << true;
}

void TestTableLooks::fitCardsKeptInTheSettings() {
    QFETCH(QString, settingsFile);
    QFETCH(bool, stored);
    QFETCH(bool, toggled);
    SeededRandom random(5);
    Table table(random, settingsFile);
    // The table of an 800 x 600 window takes cards of 1.5 times the deck's size.
    SizeTable(table.Form, QSize(741, 541));
    auto& item = Find<QAction>(table.Form, QStringLiteral("FitCards1"));
    QCOMPARE(item.isChecked(), stored);
    // The caption as the string table gives it, with its access letter marked.
    QCOMPARE(QString(item.text()).remove(u'&'), Text(168));
    QVERIFY(item.text().contains(u'&'));
    if (toggled) {
        item.trigger();
    }
    const bool on = stored != toggled;
    QCOMPARE(item.isChecked(), on);
    QCOMPARE(table.Form.CurrentSettings().FitCards, on);
    QCOMPARE(table.Form.CardScale(), on ? 1.5 : 1.0);
    QCOMPARE(table.Form.CardWidth(), on ? 106 : 71);
    Find<QAction>(table.Form, QStringLiteral("Exit1")).trigger();
    const QString text = table.SettingsText();
    QCOMPARE(text.count(QStringLiteral("FitCards=")), 1);
    QVERIFY2(text.contains(on ? QStringLiteral("\nFitCards=1\n") : QStringLiteral("\nFitCards=0\n")),
             qPrintable(text));
    QVERIFY(table.Host.CallsOf(QStringLiteral("message")).isEmpty());
}

QTEST_MAIN(TestTableLooks)
#include "tst_table_looks.moc"
