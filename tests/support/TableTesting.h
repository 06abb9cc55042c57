#pragma once

// What the table tests share: a shuffle script that stacks the deck, a seeded random source for long
// games, the table's controls by name, and the player's clicks, the raise menu and the computer's turn as
// the table's handlers receive them.
#include "Btn3d.h"
#include "Card.h"
#include "Computer.h"
#include "Random.h"
#include "TableLayout.h"
#include "Unit1.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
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

/// The draw mark of one of the player's cards, as the table that shows it holds it (Kept for any other card).
inline CardMark CardMarkOf(const THotCard& card) {
    const auto* form = qobject_cast<const TForm1*>(card.window());
    for (int number = 1; form && number <= 5; ++number) {
        if (form->FindCardControl(number) == &card) {
            return form->State().Marks[static_cast<std::size_t>(number - 1)];
        }
    }
    return CardMark::Kept;
}

/// The message a table's message line shows, as the table holds it.
inline Speech SpeechOf(const QWidget& line) {
    const auto* form = qobject_cast<const TForm1*>(line.window());
    return form ? form->State().Shown : Speech::None;
}

/// Resizes the window so that its central area, the table with the money panel and the button panel, has
/// the given size.
inline void SizeTableArea(TForm1& form, QSize areaSize) {
    form.resize(form.size() + areaSize - form.centralWidget()->size());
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
        if (card->x() != ParkedLeft && !IsGathered(card->y(), card->height()) && card->geometry() != place) {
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

/// Picks a raise from the raise menu that the bet button opens.
inline void Raise(TForm1& form, engine::BetAction raise) {
    Find<TBtn3d>(form, QStringLiteral("Button5")).click();
    auto& menu = Find<QMenu>(form, QStringLiteral("PopupMenu2"));
    for (QAction* item : menu.actions()) {
        if (RaiseOf(item) == raise) {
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
