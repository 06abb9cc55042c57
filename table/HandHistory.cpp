/*
 * Turns the record of a finished deal into a block of text. HistoryEntry collects the lines in a
 * list, following the deal from its stakes to the summary, and joins them at the end. The small
 * functions before it each word one piece, such as a time, a move or a row of cards, and share no
 * state.
 */
#include "HandHistory.h"

#include "HandDescription.h"

#include <QStringList>
#include <span>

namespace {
// Converted before formatting, so that the fixed UTC ending is true whatever zone the time came
// in.
QString Stamp(const QDateTime& when) {
    return when.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

QString Seat(engine::Side side) {
    return side == engine::Side::Player ? QStringLiteral("Player") : QStringLiteral("Computer");
}

QString CardList(std::span<const engine::CardCode> codes) {
    QStringList cards;
    for (const engine::CardCode code : codes) {
        cards << HistoryCard(code);
    }
    return QLatin1Char('[') + cards.join(QLatin1Char(' ')) + QLatin1Char(']');
}

QString Cards(int count) {
    return QString::number(count) + (count == 1 ? QStringLiteral(" card") : QStringLiteral(" cards"));
}

// Raises are told first, then folds; what remains is a call or a check, which the Called flag
// tells apart. Folds and checks carry no bank figure.
QString Action(const engine::LoggedMove& move) {
    const QString bank = QStringLiteral(" (bank %1)").arg(move.BankAfter);
    if (engine::IsRaise(move.Move)) {
        const std::int32_t raise = engine::RaiseAmount(move.Move);
        // Paying just the raise means nothing was owed, so it is a bet: raise 10, paid 10 gives
        // "bets 10". With 5 owed it is "raises 10, paying 15".
        return move.Paid == raise ? QStringLiteral("bets %1").arg(move.Paid) + bank
                                  : QStringLiteral("raises %1, paying %2").arg(raise).arg(move.Paid) + bank;
    }
    if (move.Move == engine::Fold) {
        return QStringLiteral("folds");
    }
    return move.Called ? QStringLiteral("calls %1").arg(move.Paid) + bank : QStringLiteral("checks");
}
} // namespace

QString HistoryCard(engine::CardCode code) {
    // Jokers go first, so their codes never reach the lookups by rank and suit.
    if (code > engine::LastOrdinaryCard) {
        return QStringLiteral("Jk");
    }
    const int rank = engine::CardRank(code);
    const int suit = engine::CardSuit(code);
    // Keeps both indexes below from going negative.
    if (rank < 2 || suit < 1) {
        return QStringLiteral("--");
    }
    // For the ten of spades, rank 10 picks index 8, T, and suit 1 picks index 0, s. The array has
    // no ending zero, hence the explicit length of 2.
    const char text[] = {"23456789TJQKA"[rank - 2], "scdh"[suit - 1]};
    return QString::fromLatin1(text, 2);
}

QString HistoryEntry(const engine::DealRecord& record, const HistoryHeader& header,
                     const LangTexts& english) {
    QStringList lines;
    // The opening words must stay first in the entry: HistoryEntries refuses a text that begins
    // otherwise and splits at them.
    lines << QString::fromLatin1(HistoryEntryStart) +
                 QStringLiteral("%1, game of %2: 5 Card Draw (ante %3, %4) - %5")
                     .arg(record.Number)
                     .arg(Stamp(header.GameStarted))
                     .arg(record.Ante)
                     .arg(header.Jokers ? QStringLiteral("jokers wild") : QStringLiteral("no jokers"))
                     .arg(Stamp(header.Dealt));
    lines << QStringLiteral("Seat 1: Player (%1 in chips)").arg(record.PlayerStack);
    lines << QStringLiteral("Seat 2: Computer (%1 in chips)").arg(record.ComputerStack);
    if (record.BankBefore != 0) {
        lines << QStringLiteral("Bank carried over: %1").arg(record.BankBefore);
    }
    lines << QStringLiteral("Player: antes %1").arg(record.Ante);
    lines << QStringLiteral("Computer: antes %1").arg(record.Ante);
    lines << QStringLiteral("*** DEALING ***");
    lines << QStringLiteral("Dealt to Player ") + CardList(record.PlayerCards);
    // Picks one round's moves out of the whole log, in logged order; the title is written even
    // when no move matches.
    const auto addRound = [&](std::uint8_t round, const QString& title) {
        lines << title;
        for (const engine::LoggedMove& move : record.Moves) {
            if (move.Round == round) {
                lines << Seat(move.Mover) + QStringLiteral(": ") + Action(move);
            }
        }
    };
    addRound(1, QStringLiteral("*** FIRST BETTING ***"));
    if (record.Drawn) {
        lines << QStringLiteral("*** DRAW ***");
        lines << QStringLiteral("Computer: changes ") + Cards(record.ComputerChanged);
        const int changed = static_cast<int>(record.PlayerOut.size());
        lines << QStringLiteral("Player: changes ") + Cards(changed) +
                     (changed == 0 ? QString()
                                   : QLatin1Char(' ') + CardList(record.PlayerOut) + QStringLiteral(" for ") +
                                         CardList(record.PlayerIn));
        addRound(2, QStringLiteral("*** SECOND BETTING ***"));
    }
    // The computer's cards are written here alone, so a deal that ended otherwise does not reveal
    // them.
    if (record.End == engine::DealEnd::Showdown) {
        lines << QStringLiteral("*** SHOWDOWN ***");
        lines << QStringLiteral("Player: shows %1 (%2)")
                     .arg(CardList(record.PlayerShown), HandDescription(record.PlayerCode, english));
        lines << QStringLiteral("Computer: shows %1 (%2)")
                     .arg(CardList(record.ComputerShown), HandDescription(record.ComputerCode, english));
    }
    // A deal can have several takings, so the total is their sum: 30 and 30 give "Total bank 60".
    std::int32_t total = 0;
    for (const engine::Taking& taking : record.Takings) {
        lines << Seat(taking.Taker) + QStringLiteral(" takes %1 from the bank").arg(taking.Amount);
        total += taking.Amount;
    }
    lines << QStringLiteral("*** SUMMARY ***");
    if (record.End == engine::DealEnd::CarriedOver) {
        lines << QStringLiteral("Two checks: the bank of %1 carries over to the next deal")
                     .arg(record.CarriedBank);
    } else {
        lines << QStringLiteral("Total bank %1").arg(total);
    }
    lines << QStringLiteral("Seat 1: Player (%1 in chips)").arg(record.PlayerStackAfter);
    lines << QStringLiteral("Seat 2: Computer (%1 in chips)").arg(record.ComputerStackAfter);
    // The join puts breaks only between lines; the last one is added so that JoinedHistory's
    // separator makes an empty line.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
