#pragma once

#include "RecordDialog.h"
#include "TableCodes.h"

#include <QString>
#include <array>

// The texts of the string library that the game keeps after a language switch, each cut to its slot.
struct LangTexts {
    QString BetCaption, CheckCaption, CallCaption, RaiseCaption;
    std::array<QString, 10> CategoryNames; // categories A..J
    QString ProgramTitle, BrightnessText, AboutCaption;
    QString DrawReportHead, DrawReportTail, NotFoundText, BadLibraryText, MoneyUnit;
    std::array<QString, 90> SpeechTexts; // ids 72..161: five variants of each message, and the questions
    QString PlayerBrokeText, ComputerBrokeText, TieText, RulesChangeText;
    QString MarkBanner, AuthorText, MailLinkText, HomeLinkText;
    // Messages with a file's name in place of "%s". Until a language is read, or when the string library
    // lacks them, they speak English.
    QString WriteFailedText = QStringLiteral("Unable to write to %s");
    QString LibraryMissingText = QStringLiteral("%s not found");

    // The texts added after the original ones. The keys of the five buttons (their tooltips: deal, bet or
    // raise, check or call, fold, draw) and the word for a key on the raise menu's items.
    QString DealKeys, BetKeys, CheckKeys, FoldKeys, DrawKeys, KeyWord;
    TRecordTexts Record;
    // Names for screen readers: the cards, the money plates, the turn markers and the two hand lines.
    std::array<QString, 13> RankNames; // two .. ace
    std::array<QString, 4> SuitNames; // spades, clubs, diamonds, hearts: the card's name is rank + ' ' + suit
    QString JokerName, FaceDownText;
    std::array<QString, 3> PlateNames;    // the player's money, the bank, the computer's money
    std::array<QString, 2> TurnNames;     // the player's turn, the computer's turn
    std::array<QString, 2> HandLineNames; // the player's hand, the computer's hand
    // What a screen reader hears unasked (ids 420..426): a card marked or kept, the two rows of cards, the
    // raise menu's items ("Raise" and the amount), the moves offered, the keys that repeat and tell all.
    QString MarkedText, KeptText, YourCardsText, ComputerCardsText, RaiseItemText, YouMayText, ReaderKeys;
};

// Every text of a language has an id of 1..199 or 401..599: 1..165 and, after them, the texts added since
// (166..199, then 401..599). The English ones are stored 200 further on. The keys, the record and the names
// for screen readers start at 170.
constexpr int LanguageTextCount = 599;
constexpr bool IsLanguageTextId(int id) {
    return (id >= 1 && id <= 199) || (id >= 401 && id <= LanguageTextCount);
}
constexpr int FirstAddedTextId = 170;
constexpr int EnglishIdOffset = 200;
// A text is at most 49 characters; the short slots keep 20 of them, the long ones all.
constexpr int TextLength = 49;
constexpr int ShortSlotLength = 20;
constexpr int LongSlotLength = 50;

/// The text cut to at most the given number of characters (and to its first NUL).
QString CutText(const QString& text, int length);
/// Keeps the text of a language id in its slot, cut to the slot's length; ids without a slot are ignored.
void KeepText(LangTexts& texts, int id, const QString& text);
/// The text with its first "%s" replaced by the value.
QString FillIn(const QString& text, const QString& value);
/// The id of the first of the five variants of a table message, 0 for a message without variants.
int SpeechFirstId(Speech slot);
