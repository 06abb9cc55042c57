#pragma once

#include "DealRecord.h"
#include "LangTexts.h"

#include <QDateTime>
#include <QString>

// A finished deal written as the hand histories of online rooms write a hand of five-card draw, in English
// whatever the table's language, so that people and tools read it alike (the README shows an example).

/// What a deal's header says besides the deal: when its game began and when the deal was dealt, and
/// whether the jokers were in the deck.
struct HistoryHeader {
    QDateTime GameStarted;
    QDateTime Dealt;
    bool Jokers = true;
};

/// Every entry begins with this at the start of a line; nothing else in an entry does.
inline constexpr char HistoryEntryStart[] = "Poker Deal #";

/// A card as the histories write it: rank 2..9, T, J, Q, K, A and suit s, c, d, h ("Ts", "Ah"); "Jk" for a
/// joker.
QString HistoryCard(engine::CardCode code);
/// The deal's entry: the header, the seats with their stacks, the antes, the actions by round, the draw, the
/// showdown and the summary, each line ending with a line break. The hand names come from the English texts.
QString HistoryEntry(const engine::DealRecord& record, const HistoryHeader& header, const LangTexts& english);
