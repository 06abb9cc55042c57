#pragma once

// The automated player of the long game: random legal moves through the table's real handlers, with what
// a restless player does beside them, and a check of the table against the rules of the game after each.
#include "ModalAnswers.h"
#include "RadioGroup.h"
#include "RecordingHost.h"
#include "TableLabel.h"
#include "TableTesting.h"
#include "Unit2.h"

#include <QLabel>

#include <utility>

// Plays random legal moves through the real handlers: whatever the shown buttons offer, a random raise
// from the raise menu, random marks before the draw, and the computer's turn whenever its timer runs. Now
// and then it presses a button twice fast (once more while the table lets messages through, once more
// after), chooses New game (also while messages are let through), the other language or the rules dialog
// in the middle of a deal, or gives the window another size. After every action it checks what the table
// shows against the rules of the game, and after every showdown who was paid.
class AutomatedPlayer {
public:
    AutomatedPlayer(TForm1& form, RecordingHost& host, unsigned seed)
        : form(form), host(host), generator(seed), answers([this](QWidget* modal) { AnswerDialog(modal); }) {}

    /// One action; false when the table offers none (no button, no computer's turn).
    bool Step() {
        Fault.clear();
        host.Calls.clear();
        const TableState before = form.State();
        bool moved = true;
        bool playerMoved = false;
        if (Pick(25) == 0) {
            Meddle();
            moved = false;
        } else if (!RunComputerTurn(form)) {
            const QString shown = ShownButtons(form);
            std::vector<QChar> choices;
            for (QChar letter : shown) {
                if (letter != QLatin1Char('.')) {
                    choices.push_back(letter);
                }
            }
            if (choices.empty()) {
                return false;
            }
            Move(choices[Pick(choices.size())]);
            playerMoved = true;
        }
        Fault = Check(before, moved, playerMoved);
        return true;
    }

    int Deals = 0;
    int Showdowns = 0; // those whose payment was checked
    /// What the last action left on the table against the rules; empty when nothing.
    QString Fault;

private:
    void Move(QChar choice) {
        if (choice == QLatin1Char('D')) {
            Press(QStringLiteral("Button2"));
            ++Deals;
        } else if (choice == QLatin1Char('X')) {
            for (int number = 1; number <= 5; ++number) {
                if (Pick(2) == 1) {
                    QTest::mouseClick(form.FindCardControl(number), Qt::LeftButton);
                }
            }
            Press(QStringLiteral("Button4"));
        } else if (choice == QLatin1Char('B')) {
            Raise(form, engine::RaiseOfSteps(1 + static_cast<int>(Pick(5))));
        } else if (choice == QLatin1Char('C')) {
            Press(QStringLiteral("Button6"));
        } else {
            // Folding ends deals quickly; keep it rarer than the other moves so that showdowns happen.
            Press(Pick(4) == 0 ? QStringLiteral("Button7") : QStringLiteral("Button6"));
        }
    }

    // A click on the button; one time in four a fast double click, whose second click arrives while the
    // table lets messages through or, when it does not, after the first click's handler.
    void Press(const QString& button) {
        if (Pick(4) != 0) {
            Find<TBtn3d>(form, button).click();
            return;
        }
        bool queued = false;
        host.OnProcessMessages = [&] {
            if (!std::exchange(queued, true)) {
                ClickWhere(form, button);
            }
        };
        ClickWhere(form, button);
        host.OnProcessMessages = nullptr;
        if (!queued) {
            ClickWhere(form, button);
        }
    }

    // What a player does beside the game: New game (at once, or while the next move lets messages through,
    // followed by the deal button), the other language, the rules dialog, another window size.
    void Meddle() {
        switch (Pick(5)) {
        case 0:
            Find<QAction>(form, QStringLiteral("N8")).trigger();
            break;
        case 1:
            host.OnProcessMessages = [this] {
                host.OnProcessMessages = nullptr;
                Find<QAction>(form, QStringLiteral("N8")).trigger();
                ClickWhere(form, QStringLiteral("Button2"));
            };
            if (!RunComputerTurn(form) && ShownButtons(form) == QStringLiteral(".X...")) {
                Find<TBtn3d>(form, QStringLiteral("Button4")).click();
            }
            host.OnProcessMessages = nullptr;
            break;
        case 2:
            Find<QAction>(form, Pick(2) == 0 ? QStringLiteral("L1") : QStringLiteral("L2")).trigger();
            break;
        case 3:
            Find<QAction>(form, QStringLiteral("N3")).trigger();
            break;
        default:
            form.resize(550 + static_cast<int>(Pick(250)), 400 + static_cast<int>(Pick(200)));
            break;
        }
    }

    // The rules dialog, answered with random items and OK or Cancel; the computer must wait behind it.
    void AnswerDialog(QWidget* modal) {
        modal->setProperty("answered", false);
        if (Find<QTimer>(form, QStringLiteral("Timer1")).isActive()) {
            dialogFault = QStringLiteral("the computer's turn runs on behind a dialog");
        }
        auto* rules = qobject_cast<TGameDlg*>(modal);
        if (!rules) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        const std::pair<TRadioGroup*, std::size_t> groups[] = {{rules->RadioGroup1, 3},
                                                               {rules->RadioGroup2, 4},
                                                               {rules->RadioGroup3, 2},
                                                               {rules->RadioGroup4, 2}};
        for (const auto& [group, items] : groups) {
            if (Pick(3) == 0) {
                group->SetItemIndex(static_cast<int>(Pick(items)));
            }
        }
        (Pick(2) == 0 ? rules->OKBtn : rules->CancelBtn)->click();
    }

    QString Check(const TableState& before, bool moved, bool playerMoved) {
        if (!dialogFault.isEmpty()) {
            return std::exchange(dialogFault, QString());
        }
        const TableState& state = form.State();
        const Settings& settings = form.CurrentSettings();
        const QString shown = ShownButtons(form);
        const bool computersTurn = Find<QTimer>(form, QStringLiteral("Timer1")).isActive();
        if (state.PlayerMoney + state.ComputerMoney + state.Bank != 2 * settings.MaxMoney) {
            return QStringLiteral("money %1 + %2 + bank %3 against a start money of %4")
                .arg(state.PlayerMoney)
                .arg(state.ComputerMoney)
                .arg(state.Bank)
                .arg(settings.MaxMoney);
        }
        if (computersTurn != (shown == QStringLiteral("....."))) {
            return QStringLiteral("the computer's timer %1 with the buttons %2")
                .arg(computersTurn ? QStringLiteral("runs") : QStringLiteral("stands"), shown);
        }
        // The turn the table shows is the one its rules expect: no button or timer waits for a move the
        // rules would not take, and no move the rules expect waits without one.
        if (computersTurn != state.Expects(engine::Side::Computer) ||
            shown.contains(QLatin1Char('C')) != state.Expects(engine::Side::Player)) {
            return QStringLiteral("the buttons %1 and the computer's timer %2 in phase %3 with %4 to move")
                .arg(shown)
                .arg(computersTurn)
                .arg(static_cast<int>(state.Phase))
                .arg(state.ToMove == engine::Side::Player ? QStringLiteral("the player")
                                                          : QStringLiteral("the computer"));
        }
        if (computersTurn && Find<QLabel>(form, QStringLiteral("Image2")).isHidden()) {
            return QStringLiteral("the computer's turn without its brain shown");
        }
        if ((shown == QStringLiteral(".X...")) != state.MarkingAllowed) {
            return QStringLiteral("the buttons %1 with marking %2").arg(shown).arg(state.MarkingAllowed);
        }
        if (shown.contains(QLatin1Char('B')) && state.PlayerMoves >= settings.Cycles - 1) {
            return QStringLiteral("raising offered after %1 moves of %2 circles")
                .arg(state.PlayerMoves)
                .arg(settings.Cycles);
        }
        const QString plateFault = PlateFault();
        if (!plateFault.isEmpty()) {
            return plateFault;
        }
        if (!host.CallsOf(QStringLiteral("confirm")).isEmpty()) {
            // One side was broke, and the new game started at once.
            return state.PlayerMoney == settings.MaxMoney && state.ComputerMoney == settings.MaxMoney
                       ? QString()
                       : QStringLiteral("no new game after a side went broke");
        }
        return moved ? ShowdownFault(before, playerMoved) : QString();
    }

    // A move that ends in the showdown leaves its result on the message line, the computer's cards face up,
    // and the bank the showdown found with the better hand, or half of it with each side on a tie.
    QString ShowdownFault(const TableState& before, bool playerMoved) {
        const TableState& state = form.State();
        const Speech message = SpeechOf(Find<TableLabel>(form, QStringLiteral("Label10")));
        if (message != Speech::ComputerWinsShowdown && message != Speech::PlayerWinsShowdown &&
            message != Speech::Tie) {
            return {};
        }
        for (int number = 6; number <= 10; ++number) {
            if (form.FindCardControl(number)->CardState() != CardShows::Face) {
                return QStringLiteral("the computer's card %1 face down after the showdown").arg(number);
            }
        }
        ++Showdowns;
        // The side that moved paid the last call, if any.
        const std::int32_t paid = state.ShowdownBank - before.Bank;
        std::int32_t player = before.PlayerMoney - (playerMoved ? paid : 0);
        std::int32_t computer = before.ComputerMoney - (playerMoved ? 0 : paid);
        switch (engine::CompareHands(state.PlayerCode, state.ComputerCode)) {
        case 1:
            player += state.ShowdownBank;
            break;
        case -1:
            computer += state.ShowdownBank;
            break;
        default:
            player += state.ShowdownBank / 2;
            computer += state.ShowdownBank / 2;
            break;
        }
        if (state.PlayerMoney != player || state.ComputerMoney != computer || state.Bank != 0) {
            return QStringLiteral("showdown of %1 against %2 for a bank of %3: %4 and %5, not %6 and %7")
                .arg(QString::fromStdString(state.PlayerCode), QString::fromStdString(state.ComputerCode))
                .arg(state.ShowdownBank)
                .arg(state.PlayerMoney)
                .arg(state.ComputerMoney)
                .arg(player)
                .arg(computer);
        }
        return {};
    }

    // The player's plate at the bottom of the money panel, whatever the window's size went through.
    QString PlateFault() const {
        const auto& panel = Find<QWidget>(form, QStringLiteral("Panel2"));
        const auto& plate = Find<QWidget>(form, QStringLiteral("Image5"));
        return plate.y() == panel.height() - plate.height() - 2
                   ? QString()
                   : QStringLiteral("the player's plate at %1 in a panel %2 high")
                         .arg(plate.y())
                         .arg(panel.height());
    }

    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
    }

    TForm1& form;
    RecordingHost& host;
    std::mt19937 generator;
    ModalAnswers answers;
    QString dialogFault;
};
