#pragma once

// What the table tests share: a shuffle script that stacks the deck, a seeded random source for long
// games, the table's controls by name, and an automated player that makes random legal moves through the
// real handlers (the buttons, the raise menu, clicks on cards, the computer's timer).
#include "Btn3d.h"
#include "Card.h"
#include "ModalAnswers.h"
#include "RadioGroup.h"
#include "Random.h"
#include "RecordingHost.h"
#include "TableLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

/// The 502 integers that make the shuffle leave these codes on top of the deck, in this order.
inline std::deque<int> StackedDeck(const std::vector<int>& top) {
    std::vector<int> deck(54);
    std::iota(deck.begin(), deck.end(), 1);
    std::deque<int> script;
    for (std::size_t position = 0; position < top.size(); ++position) {
        const auto found = std::find(deck.begin(), deck.end(), top[position]);
        const auto from = static_cast<std::size_t>(found - deck.begin());
        std::swap(deck[position], deck[from]);
        script.push_back(static_cast<int>(position));
        script.push_back(static_cast<int>(from));
    }
    while (script.size() < 502) {
        script.push_back(0);
    }
    return script;
}

/// A repeatable random source for long automated games: a seeded generator that ignores reseeding.
class SeededRandom final : public engine::Random {
public:
    explicit SeededRandom(unsigned seed) : generator(seed) {}
    void Reseed() override {}
    int NextInt(int range) override {
        return range < 1 ? 0 : std::uniform_int_distribution<int>(0, range - 1)(generator);
    }
    double NextReal() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }

private:
    std::mt19937 generator;
};

/// A control of the table by its object name; fails the test when it is missing.
template <typename Control = QObject> Control& Find(const QObject& form, const QString& name) {
    auto* control = form.findChild<Control*>(name);
    if (!control) {
        QTest::qFail(qPrintable(QStringLiteral("no control named ") + name), __FILE__, __LINE__);
        throw std::logic_error("missing control");
    }
    return *control;
}

/// Resizes the window so that the table (Panel3) has the given size.
inline void SizeTable(TForm1& form, QSize tableSize) {
    form.resize(form.size() + tableSize - Find<QWidget>(form, QStringLiteral("Panel3")).size());
}

/// The first card on the table (neither parked nor gathered) that is not at its resting place with the
/// table's card size, as "CardN at (x, y) w x h"; empty when every such card is.
inline QString CardOffItsPlace(const TForm1& form) {
    for (int number = 1; number <= 10; ++number) {
        const THotCard* card = form.FindCardControl(number);
        const QRect place(form.CardSlots()[static_cast<std::size_t>(number - 1)],
                          QSize(form.CardWidth(), form.CardHeight()));
        if (card->x() != ParkedLeft && card->y() != GatheredTop && card->geometry() != place) {
            return QStringLiteral("Card%1 at (%2, %3) %4 x %5")
                .arg(number)
                .arg(card->x())
                .arg(card->y())
                .arg(card->width())
                .arg(card->height());
        }
    }
    return {};
}

/// The height of the exchange banner on a card's shown picture: the rows of its aqua band, counted down a
/// column near the left edge.
inline int BannerHeight(const QImage& picture) {
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y) {
        rows += (picture.pixel(3, y) & 0xFFFFFF) == 0x00FFFF ? 1 : 0;
    }
    return rows;
}

/// Which of the five action buttons are shown, as letters in the order deal, draw, bet, check, fold
/// ("D...." is the deal button alone, "..BCF" the betting buttons).
inline QString ShownButtons(const TForm1& form) {
    QString shown;
    const char* names[] = {"Button2", "Button4", "Button5", "Button6", "Button7"};
    const char letters[] = {'D', 'X', 'B', 'C', 'F'};
    for (int i = 0; i < 5; ++i) {
        shown += Find<TBtn3d>(form, QString::fromLatin1(names[i])).isHidden() ? QLatin1Char('.')
                                                                              : QLatin1Char(letters[i]);
    }
    return shown;
}

/// A click of the mouse where the named control lies, as the window system delivers one: to whatever the
/// window shows at that place, so that a button hidden by then takes nothing.
inline void ClickWhere(TForm1& form, const QString& name) {
    const auto& control = Find<QWidget>(form, name);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control.mapTo(&form, control.rect().center()));
}

/// Picks a raise of 1..5 steps from the raise menu that the bet button opens.
inline void Raise(TForm1& form, int steps) {
    Find<TBtn3d>(form, QStringLiteral("Button5")).click();
    auto& menu = Find<QMenu>(form, QStringLiteral("PopupMenu2"));
    for (QAction* item : menu.actions()) {
        if (item->property("Tag").toInt() == steps) {
            item->trigger();
        }
    }
    menu.hide();
}

/// The computer's turn, as the timer would start it a second after it was enabled.
inline bool RunComputerTurn(TForm1& form) {
    auto& timer = Find<QTimer>(form, QStringLiteral("Timer1"));
    if (!timer.isActive()) {
        return false;
    }
    form.Timer1Timer();
    return true;
}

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
        const Before before = Look();
        bool playerMoved = false;
        if (Pick(25) == 0) {
            Meddle();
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
        Fault = Check(before, playerMoved);
        return true;
    }

    int Deals = 0;
    /// What the last action left on the table against the rules; empty when nothing.
    QString Fault;

private:
    struct Before {
        std::int32_t PlayerMoney, ComputerMoney, Bank;
        bool ComputerCardsDown;
    };

    Before Look() const {
        const TableState& state = form.State();
        return {state.PlayerMoney, state.ComputerMoney, state.Bank,
                form.FindCardControl(6)->CardState() == 0};
    }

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
            Raise(form, static_cast<int>(Pick(5)) + 1);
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

    QString Check(const Before& before, bool playerMoved) {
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
        const bool showdown = before.ComputerCardsDown && form.FindCardControl(6)->CardState() == 1;
        if (!showdown) {
            return {};
        }
        if (!host.CallsOf(QStringLiteral("confirm")).isEmpty()) {
            // One side was broke, and the new game started at once.
            return state.PlayerMoney == settings.MaxMoney && state.ComputerMoney == settings.MaxMoney
                       ? QString()
                       : QStringLiteral("no new game after a side went broke");
        }
        // The side that moved paid the last call; the bank the showdown found went to the better hand.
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
