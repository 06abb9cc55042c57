#pragma once

// The small codes the table's handlers pass each other, by name. Their values are the ones the handlers
// have always used: a code that a control stores in its Tag is converted here and nowhere else.

#include "Computer.h"

class QObject;
class TBtn3d;
class TCustomCard;
class TableLabel;

/// How UpdateBank moves money: a side pays the amount into the bank, a side takes the whole bank, or both
/// pay the amount (the ante).
enum class BankMove {
    PlayerPays = 0,
    ComputerPays = 1,
    PlayerTakes = 2,
    ComputerTakes = 3,
    BothPay = 4,
};

/// Whose turn the brain beside a row shows (Brain): nobody's, the player's or the computer's.
enum class Turn {
    Nobody = 0,
    Player = 1,
    Computer = 2,
};

/// The language of the table's texts, by the number that the settings file and the language items' Tags
/// keep.
enum class Language {
    Russian = 1,
    English = 2,
};
/// The language a stored number names: 2 English, any other number Russian.
constexpr Language LanguageNumbered(int number) {
    return number == static_cast<int>(Language::English) ? Language::English : Language::Russian;
}

/// The table's two rows of five cards: the player's (Card1..Card5) and the computer's (Card6..Card10).
enum class CardRow {
    Player = 0,
    Computer = 1,
};

/// The money plates of the panel beside the table (MakeDigit): the computer's money at the top, the
/// player's at the bottom, the bank between them.
enum class Plate {
    Computer = 1,
    Player = 2,
    Bank = 3,
};

/// What the betting buttons offer, kept in their Tags: Button5 bets or raises, Button6 checks or calls,
/// Button7 folds.
enum class BetTag {
    Bet = 1,
    Check = 2,
    Fold = 3,
    Raise = 4,
    Call = 5,
};

/// The messages of the message line (ShowSpeech), kept in its Tag so that a language switch shows the
/// message again; None while the line is clear. Each but the tie has five variants in the string table.
enum class Speech {
    None = 0,
    ComputerWinsShowdown = 1,
    PlayerWinsShowdown = 2,
    ComputerBets = 3,
    PlayerChecksFirst = 4,
    PlayerCallsBeforeDraw = 5,
    ComputerRaises = 6,
    ComputerChecksFirst = 7,
    ComputerCallsBeforeDraw = 8,
    ComputerChecksBeforeDraw = 9,
    ComputerChecksShowdown = 10,
    PlayerChecksBeforeDraw = 11,
    PlayerChecksShowdown = 12,
    ComputerCallsShowdown = 13,
    ComputerFolds = 14,
    PlayerCallsShowdown = 15,
    PlayerFolds = 16,
    NewGame = 18,
    Tie = 19,
};

/// Whether one of the player's cards is marked for the draw, kept in the card's Tag.
enum class CardMark {
    Kept = 0,
    ToExchange = 1,
};

/// The raise a raise menu item stands for.
engine::BetAction RaiseOf(const QObject* item);
/// The language a language item stands for.
Language LanguageOf(const QObject* item);
/// The offer of a betting button.
BetTag BetTagOf(const QObject* button);
void SetBetTag(TBtn3d& button, BetTag tag);
/// The message the message line shows.
Speech SpeechOf(const TableLabel& line);
void SetSpeech(TableLabel& line, Speech speech);
/// The mark of a card.
CardMark CardMarkOf(const TCustomCard& card);
void SetCardMark(TCustomCard& card, CardMark mark);
