#pragma once

#include "CaptionTable.h"
#include "Color.h"
#include "DealLogLines.h"
#include "GameChart.h"
#include "HistoryFile.h"
#include "KeptGame.h"
#include "LangTexts.h"
#include "MenuPictureList.h"
#include "PlayerRecord.h"
#include "Random.h"
#include "SeatView.h"
#include "Settings.h"
#include "TableCodes.h"
#include "TableState.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QScopeGuard>
#include <QSize>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>

class QAction;
class QActionGroup;
class QFrame;
class QHelpEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QTimer;
class DeckPictures;
class ResourceLibrary;
class TBtn3d;
class TGameDlg;
class THotCard;
class TInterDlg;
class TQelPanel;
namespace engine {
struct StrongSeat;
class StrategyTable;
} // namespace engine
class Announcer;
class TableLabel;
class LogPanel;
enum class CardShows : std::uint8_t;

// The card table and the referee of the game: it holds the whole game state, and every step of a deal is
// one of its handlers (the five buttons, a click on the player's cards, the menus, the timer of the
// computer's turn). The handlers live in files by concern: start-up and state, layout, deal and showdown,
// betting, messages and money pictures, language.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(engine::Random& random = engine::ProcessRandom(), QWidget* parent = nullptr);
    ~TForm1() override;

    /// The game state, for the dialogs and for tests.
    const TableState& State() const { return state; }
    /// The persisted values the game reads.
    const Settings& CurrentSettings() const { return settings; }
    /// The texts of the language in use.
    const LangTexts& Texts() const { return texts; }
    /// The resting places of the ten cards in table coordinates; entry k - 1 belongs to Card k.
    const std::array<QPoint, 10>& CardSlots() const { return cardSlots; }
    int CardWidth() const { return cardWidth; }
    int CardHeight() const { return cardHeight; }
    int PlayerRowTop() const { return playerRowTop; }
    /// How many times the deck's size the cards are: 1, or with the cards fitting the table, the largest
    /// scale at which its layout still fits.
    double CardScale() const { return cardScale; }

    // Start-up and game state.
    void FormCreate();
    void FormActivate();
    void N8Click();
    void CheckGameOver();
    void Exit1Click();
    void ShowButtons(bool deal, bool draw, bool betOrRaise, bool checkOrCall, bool fold);
    THotCard* FindCardControl(int number) const;

    // Layout.
    void FormResize();

    // Deal, draw and showdown.
    void CardsOut();
    void SetCard(THotCard& card, const engine::HandCard& handCard, CardShows cardState, bool handPointer,
                 const DeckPictures& deck);
    /// SetCard (the back up) for the five cards of a row from the hand.
    void SetHand(CardRow block, const engine::Hand& hand, bool handPointer, const DeckPictures& deck);
    void BlockRotor(CardRow block, int pause, bool horizontally);
    void SetMyCursor(Qt::CursorShape cursor);
    void Button2Click();
    void Card2Click(THotCard& card);
    void Button4Click();
    void Showdown();
    /// The computer's exchange; false when the draw goes no further (no card library, or a New game that
    /// came while the report was painted).
    bool ComputerDraw();

    // Betting.
    void ShowMoney();
    void MyMove(engine::BetAction move);
    void CompMove(engine::BetAction playerMove);
    void Button5Click(QObject* sender);
    void UpClick(QObject* sender);
    void Timer1Timer();
    void MakeRaisePictures();

    // Messages and money pictures.
    void ShowSpeech(Speech slot);
    void MakeDigit(std::int32_t value, Plate where);
    void Brain(Turn who);

    // Backgrounds and card decks.
    void N4Click(QAction* sender);
    void N10Click(QAction* sender);
    void MenuClick(int kind);
    void MakeMenuPictures(int which);
    void SetBgAll(int back);
    void SetFacesAll();
    /// The Settings menu's "Cards fit the table": the cards take the scale that fits, or the deck's size.
    void FitCardsClick();
    /// The pictures of the table's pop-up menu, in the order built (by background kind once all are built).
    const QList<QImage>& MenuPictures() const { return ImageList1.Pictures(); }

    // Game rules, the interface settings, the about box.
    /// The table's looks as its panel and its messages show them.
    TableLooks Looks() const;
    /// Shows the looks on the table's panel and its messages.
    void ShowLooks(const TableLooks& looks);
    void N3Click();
    void N9Click();
    void N5Click();

    // Language.
    void L1Click(QAction* sender);
    void ChangeLanguage(Language language);
    /// The rules dialog and the interface dialog, made at the first call, in the language in use.
    TGameDlg& GameDialog();
    TInterDlg& InterDialog();
    /// The name of a hand category letter "A".."J" in the language in use; other letters leave text alone.
    void CategoryName(char letter, QString& text) const;

    // The player's record.
    const PlayerRecord& Record() const { return record; }
    /// Shows the record in its dialog (Help menu); its Reset clears it, after a question.
    void RecordItemClick();

    /// The five pictures of the raise menu, in the order of its items: the raise amounts on a menu-coloured
    /// tile with an etched frame, this wide and high. They are made the first time they are wanted (the menu
    /// opens, or this is asked), as the first frame of the table does not show them.
    static constexpr int RaisePictureSize = 32;
    const QList<QImage>& RaisePictures();
    /// Where the raise menu opens: beside the right edge of the button, near the bottom of the window.
    static QPoint RaiseMenuPoint(const QRect& windowFrame, int buttonPanelLeft, const QRect& button);
    /// The caption a background menu item is created with.
    static QString BackgroundCaption(int kind);

    // Saving the settings and the record at moments other than the close: an end nobody watches says
    // nothing when the file cannot be written.
    /// Writes every setting and the record as the close does; false when the file could not be written.
    /// Before the first activation nothing was read, and nothing is written.
    bool WriteSettingsQuietly();
    /// The same once at the program's end (a signal, the session's end), unless the close wrote already.
    void WriteSettingsAtTheEnd();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter, 1..5 and the letters of the buttons (see TableKeys.h).
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Builds the window's controls: menus, panels, buttons, labels, cards, timer, raise menu.
    void CreateControls();
    void CreateMenus();
    void CreateTable();
    void CreateButtons();
    void CreateMoneyPanel();
    void CreateRaiseMenu();
    void CreateBackgroundMenu();
    void ShowMenuPictures();
    // Puts the exchange banner on a card marked for the draw.
    void MarkCard(THotCard& card);
    // Sets the caption of the deal and draw phase's pair of buttons for no bet standing.
    void ResetBetButtons();
    // After any bet or raise: the buttons offer raise and call.
    void SwitchToStandingBet();
    // Opens a betting phase for the side that opens this deal: the player's buttons or the computer's turn.
    void OpenBettingPhase();
    // Ends the first betting phase with a call: the player may mark his cards for the draw.
    void OpenDraw();
    // The computer is to answer: its turn comes through Timer1 a second later.
    void HandTurnToComputer();
    // A move of the player from the betting buttons or the raise menu.
    void TakeMove(engine::BetAction move);
    // Keeps the computer's pending turn from running behind a dialog; it comes when the guard goes.
    QScopeGuard<std::function<void()>> HoldComputerTurn();
    void ClearMessage();
    void ShowCategory(TableLabel& label, const engine::HandCode& code);
    // The settings file: read at the first activation, written at the close.
    void ReadSettingsFile();
    void WriteSettingsFile();
    // Opens a picture library; when it cannot be loaded, says so with its name and the text.
    std::unique_ptr<ResourceLibrary> OpenLibrary(const QString& fileName, const QString& failureText);
    // A card face or back of the deck at the cards' scale, sharp for the screen's density where the deck
    // allows.
    QImage CardPicture(const DeckPictures& deck, const QString& name) const;
    // The card back of that number, BK1 standing in where the deck lacks it; null, with a message, when the
    // deck has no BK1 either.
    QImage LoadBack(const DeckPictures& deck, int back);
    // SetFacesAll with the deck in hand: the card scale, the back, the faces and the card size.
    void SetFacesFrom(const DeckPictures& deck);
    // The scale the cards should have now: with FitCards on, the one that fits the table; else 1. Cards
    // larger than the table allows are scaled down to fit it, whatever FitCards says.
    double ChosenCardScale() const;
    // The deck for a deal or a draw: the one in hand; when none ever loaded, the table closes.
    const DeckPictures* OpenCardLibrary();
    // The libraries in use, or, where one cannot be loaded, the default one or another beside the program.
    bool LoadDeck();
    void LoadDesktopLibrary();
    std::unique_ptr<DeckPictures> deck;         // the card deck in use, read once
    std::array<QAction*, 10> backgroundItems{}; // F0..F9 of the Setting menu, by background kind
    std::array<QAction*, 10> popupItems{};      // the table's pop-up menu, by background kind
    // Ranks a hand (marking the cards that count) into a code of at most six characters.
    engine::HandCode Evaluate(engine::Hand& hand);
    void CloseTable();
    // The five cards of a row.
    std::span<THotCard* const, 5> BlockCards(CardRow block) const;

    // Keys: the raise menu's amounts by 1..5; a button pressed only while shown; where Enter goes (the
    // focused button, else the default move: deal, draw, check or call); the focus kept off hidden buttons.
    bool RaiseMenuKey(QKeyEvent* event);
    bool PressIfShown(TBtn3d* button);
    TBtn3d* DefaultButton() const;
    TBtn3d* EnterButton() const;
    void KeepFocusOnShownButtons();
    // The keys on the buttons' tooltips and the raise menu's items.
    void ShowKeys();
    // Counts what the table just decided in the player's record; a showdown counts the player's hand.
    void CountOutcome(RecordEvent event, std::int32_t bankTaken = 0);
    TRecordFigures RecordFigures() const;
    // The names a screen reader gives the cards, the plates, the turn markers and the hand lines, in the
    // language in use.
    void NameForScreenReaders();
    void NamePlate(Plate where);

    engine::Random& random;
    TableState state;
    Settings settings;
    LangTexts texts;
    std::array<QPoint, 10> cardSlots{};
    int cardWidth = 59;
    int cardHeight = 80;
    int playerRowTop = 0;
    QSize deckSize;         // the size of the deck's back in use, before any scale
    double cardScale = 1.0; // the cards' size over the deck's
    bool closing = false;
    bool settingsWritten = false;
    // New games started so far: a handler that lets messages through stops when one ran meanwhile.
    int gamesStarted = 0;
    PlayerRecord record;
    bool gameCounted = false;  // the game under way has counted as played
    bool keyboardPlay = false; // a key of the table was used: the focus follows the default move
    std::array<std::int32_t, 3> shownMoney{}; // the sums on the plates: entry k - 1 is Plate k's

    // The window's controls, by the object names the handlers and the language switch use.
    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    TQelPanel* Panel3 = nullptr;
    TBtn3d* Button2 = nullptr;
    TBtn3d* Button4 = nullptr;
    TBtn3d* Button5 = nullptr;
    TBtn3d* Button6 = nullptr;
    TBtn3d* Button7 = nullptr;
    TableLabel* Label1 = nullptr;
    TableLabel* Label2 = nullptr;
    TableLabel* Label10 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    std::array<THotCard*, 10> cards{}; // Card1..Card10: entry k - 1 is Card k
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    MenuPictureList ImageList1;
    bool menuIconsStale = false; // the pop-up's items wait for pictures built since it last showed
    QMenu* PopupMenu2 = nullptr;
    QList<QImage> ImageList3;
    QActionGroup* backgroundGroup = nullptr;
    QActionGroup* languageGroup = nullptr;
    QAction* FitCards1 = nullptr;
    // The rules and interface dialogs: made the first time they are wanted (the table's first frame does not
    // show them), then kept, hidden between their openings, as long as the table. A dialog made later takes
    // the texts of the language in use from dialogTexts; the language switch sets the texts of those made.
    TGameDlg* GameDlg = nullptr;
    TInterDlg* InterDlg = nullptr;
    std::array<QString, LanguageTextCount + 1> dialogTexts;
    bool dialogTextsRead = false;
    void ApplyRulesDialogTexts();
    void ApplyInterDialogTexts();

    // The pace of the table and full screen, both chosen in the Settings menu and kept in the settings.
    // The pace applies to the whole process: the pauses and the cards' animations follow it.
    void CreatePaceItems(QMenu* options);
    void SpeedClick(QAction* sender);
    void ApplySpeed();
    void CreateFullScreenItem(QMenu* options);
    void FullScreenClick();
    void EnterFullScreen();
    void LeaveFullScreen();
    std::array<QAction*, 3> speedItems{}; // Normal, Fast, Instant, by the number of the pace
    QAction* FullScreen1 = nullptr;
    QRect boundsBeforeFullScreen; // the window's frame corner and inside size when full screen began
    bool maximizedBeforeFullScreen = false;

    // The table grown with the cards (Layout.cpp): at the cards' scale, when it is above 1, the panels, the
    // buttons, the texts' fonts, the turn markers and the money plates take the sizes of GrownTableAt.
    // The area is the central one that the table shares with the two panels, whatever lies around it.
    QSize TableArea() const;
    // The message line's height at a scale, and the width of its widest message; the text of a message
    // (empty for a slot the message line does not show) with the sum it names.
    QSize MessageLineAt(double scale) const;
    QString SpeechLine(Speech slot, int variant, std::int32_t showdownBank, std::int32_t raise) const;
    QImage MarkerPicture(const QLabel& marker, int side) const;
    void GrowTable();
    double grownScale = 1.0; // the scale the controls have now

    // The language items, L1 Russian and L2 English, and the controls that show a text of the language as
    // their caption: those of the window, found once its controls are made, and those of the interface
    // dialog, found once it is made.
    std::array<QAction*, 2> languageItems{};
    QAction* LanguageItem(Language language) const;
    CaptionTable mainCaptions;
    CaptionTable interCaptions;
    void FindMainCaptions();

    // The betting buttons and the raise menu drawn from the state: the captions of what Button5 and Button6
    // offer; whether the raise menu still belongs to the state it was opened in (its Changes), and closing it
    // once that state is gone.
    void ShowBetOffers();
    bool RaiseMenuCurrent() const;
    void CloseStaleRaiseMenu();
    std::optional<std::uint32_t> raiseMenuOpenedAt;

    // The tooltips that say more than the captions: the sums of a call and of each raise while betting,
    // the hands on the hand lines with their ranks (and their accessible descriptions), the turn markers.
    void ShowBetSums();
    void DescribeHandLines();
    bool ShowHandLineTip(const QHelpEvent& event);
    void ShowTurnTips();

    // What a screen reader hears unasked and on the keys R and S (see Announcements.cpp).
    Announcer* Announcer1 = nullptr;
    QString lastMessage;         // the last message of the table, for the key that repeats it
    std::int32_t spokenBank = 0; // the bank's sum as a screen reader last heard it
    void CreateAnnouncer();
    /// A row of cards by name with its hand line: 0 the player's (after a deal or the draw), 1 the
    /// computer's at the showdown, with the player's hand after it.
    void AnnounceCards(CardRow block);
    void AnnounceMark(const THotCard& card);
    /// The whole state: the cards and the hand, the three sums, whose turn, the moves offered.
    QString StateText() const;
    void RepeatLastMessage();
    void TellAll();
    /// Takes the focus off a button that is about to go (deal, draw, bet or raise, check or call, fold: the
    /// ones to stay shown): Qt would hand it to the next button, which a screen reader then reads out,
    /// though that one goes too. KeepFocusOnShownButtons brings it back to the move of the moment.
    void ReleaseFocusOfGoingButton(const std::array<bool, 5>& staying);
    // The menus by keys (AccessLetters.cpp): the access letters of the language in use, F10 and Alt alone.
    void ShowAccessLetters();
    void NameMenuItems(QMenu& menu); // the spoken names of a menu's items and of its submenus' items
    bool MenuBarKey(QKeyEvent* event);
    void OpenMenuBar();
    void keyReleaseEvent(QKeyEvent* event) override;
    bool altAlone = false; // Alt is down and no other key came since

    // The log of deals (DealLogging.cpp): this run's deals as the handlers play them, told in the panel
    // beside the table (the Settings menu's item, F6, shows and hides it) and kept in history.txt at each
    // deal's end.
    void CreateLogItem(QMenu* options);
    /// Shows or hides the panel, the table keeping its size; focus puts the keyboard in it, or back on the
    /// table.
    void ShowLogPanel(bool shown, bool focus);
    /// The panel's width and the gap before it while it is shown, else 0.
    int LogPanelExtent() const;
    void ShowLogTexts();
    void LogNewGame();
    void LogDealStarted(std::int32_t ante);
    void LogMove(engine::Side mover, engine::BetAction move, const engine::MoveAnswer& answer);
    void LogDraw(const engine::Hand& computerBefore, const engine::Hand& playerBefore);
    void LogShowdown(engine::ShowdownResult result);
    // Tells the lines the current deal gained, and keeps a deal that ended in the history.
    void LogChanged();
    QStringList LoggedLines() const;
    void SaveLogAs();
    HistoryFile& History();
    // The hand names of the history, in English whatever the table speaks: read when first wanted.
    const LangTexts& EnglishTexts();
    std::deque<engine::DealRecord> loggedDeals; // oldest first; the last one is the current deal
    qsizetype linesShown = 0;                   // the current deal's lines in the panel
    bool dealKept = false;                      // the current deal ended and went into the history
    int dealsInGame = 0;
    QDateTime gameStartedAt;
    QDateTime dealtAt;
    LogTexts logWords;
    LogPanel* LogPanel1 = nullptr;
    QAction* LogItem = nullptr;
    std::unique_ptr<HistoryFile> history;
    std::unique_ptr<LangTexts> englishTexts;

    // The computer's opponent of choice (Opponent.cpp): the designed computer, or the strong one, made at
    // the first deal it plays; chosen in the Game menu, in effect from the next deal. The strong one is told
    // only what the computer's seat may know: its cards, the deal's open state, how many cards the player
    // changed, the rules, and within a game how the player's deals ended.
    void CreateOpponentItems(QMenu* game);
    void OpponentClick(QAction* sender);
    void ShowOpponentChoice();
    void BeginOpponentDeal();
    /// What a side may know, for the strong opponent in the computer's place or the hint in the player's.
    engine::SeatView SeatViewOf(engine::Side side) const;
    engine::BetAction ComputerBet(engine::BetAction playerMove, bool lastCircle);
    /// Marks the cards the strong opponent keeps at the draw; the number it changes.
    int MarkStrongKeeps();
    /// Makes the strong opponent's tables for the jokers in force, unless made: whether it made them.
    bool MakeStrongSeat();
    // The hint (Hint.cpp, H and the Game menu): what the strong opponent would do in the player's place,
    // from the player's cards and what the table shows only.
    void CreateHintItem(QMenu* game);
    void HintClick();
    void ShowDrawHint();
    void ShowBetHint();
    int computerDrew = -1; // the cards the computer changed in this deal, as its draw report said
    std::array<QAction*, 2> opponentItems{}; // Classic, Strong, by the number of the opponent
    std::unique_ptr<engine::StrongSeat> strongSeat;
    bool strongDeal = false; // the strong opponent plays this deal
    int playerDrew = -1;     // the cards the player changed in this deal, once he has drawn
    int strongGame = 0;      // the game the strong opponent's knowledge of the player belongs to
public:
    /// The caption with its access letter marked ("&New game"): the first place of the letter, in either
    /// case; a caption without the letter is left without one.
    static QString WithAccessLetter(const QString& caption, QChar letter);
    /// What a screen reader says for a menu item: its caption without the access letter's mark and the
    /// dots of an item that opens a dialog, then its key ("New game F2").
    static QString SpokenMenuItem(const QAction& item);

    // How to play (Help menu, Shift+F1): the page of the rules in force, the keys and the hand rankings.
    void HowToPlayClick();

private:
    void CreateHowToPlayItem(QMenu* help);
    // The game kept between runs (Settings > Keep the game): the item; the game as it stood when the deal
    // under way began, which a close keeps in its place; the game the settings file kept for this start.
    void CreateKeepGameItem(QMenu* options);
    /// Goes on with the game the last close kept, saying so; false when none was kept.
    bool ContinueKeptGame();
    // The message that says so, in the language in use; the language switch shows it again while it stands.
    void ShowGameGoesOn();
    QString gameGoesOnShown;
    // New game without its message: the money, the bank and the opener of a new game, the table cleared.
    void BeginGame();
    QAction* KeepGame1 = nullptr;
    KeptGame gameBeforeDeal;
    std::optional<KeptGame> keptAtStart;

public:
    // Sound, chosen in the Settings menu and kept in the settings (Sound.cpp), and the picture of the game
    // (Chart.cpp): the course of the game under way, fed at the end of each deal and game, and the last
    // games' results kept in the settings file.
    /// The course of the game under way and the last games' results, as the chart shows them.
    const GameCourse& Course() const { return course; }
    /// Shows the chart of the game (Help menu).
    void ChartItemClick();
    /// The chart's texts in the language in use.
    ChartTexts ChartTextsInUse() const;

private:
    void CreateSoundItem(QMenu* options);
    void SoundClick();
    void ApplySound();
    void CreateChartItem(QMenu* help);
    // The end of a deal: both sides' money for the chart, and the bank's sound when a side took it.
    void DealEnded(bool bankTaken);
    // The end of a game, before the record counts it and the question whether to play again: its result
    // and its phrase.
    void GameEnded(bool won);
    QAction* Sound1 = nullptr;
    GameCourse course;

    // The strong opponent's table of mixed strategies (Opponent.cpp), strong.mix: read whole at the first
    // deal that opponent plays, not at the start, and only once a run. Without a table that reads, the
    // classic computer plays every deal of the run, after one message; the setting stays as chosen.
    /// Reads the table at the first call, with the message when it does not read: whether there is one.
    bool ReadStrategyTable();
    /// The strong opponent and the adviser play by the table, when there is one.
    void GiveStrategyTable();
    std::unique_ptr<engine::StrategyTable> strategyTable;
    bool strategyTableTried = false;
};
