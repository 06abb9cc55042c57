#pragma once

#include "RecordDialog.h"
#include "TableCodes.h"

#include <QString>
#include <array>

// The texts that the program takes by their id (the Russian one). The captions of the controls are listed
// with their ids where the language switch puts them, the slots of LangTexts where KeepText fills them.
namespace TextId {
constexpr int FirstCategory = 8; // the names of the hand categories A..J, one after the other
constexpr int FirstSpeech = 72;  // the table's messages and questions, SpeechCount of them
constexpr int SpeechCount = 90;
// The rules dialog.
constexpr int RulesCaption = 42;
constexpr int CirclesGroup = 43;
constexpr int FirstCirclesItem = 44; // 3 circles, 5 circles, no limit
constexpr int StartMoneyGroup = 47;
constexpr int JokersGroup = 48;
constexpr int Yes = 49; // the first item of the jokers and the sort groups
constexpr int No = 50;  // their second item
constexpr int SortGroup = 51;
} // namespace TextId

// The texts of the string library that the game keeps after a language switch, each cut to its slot.
struct LangTexts {
    QString BetCaption, CheckCaption, CallCaption, RaiseCaption;
    std::array<QString, 10> CategoryNames; // categories A..J
    QString ProgramTitle, BrightnessText, AboutCaption;
    QString DrawReportHead, DrawReportTail, NotFoundText, BadLibraryText, MoneyUnit;
    std::array<QString, TextId::SpeechCount> SpeechTexts; // five variants of each message, and the questions
    QString PlayerBrokeText, ComputerBrokeText, TieText, RulesChangeText;
    QString MarkBanner, AuthorText, MailLinkText, HomeLinkText;
    // Messages with a file's name in place of "%s". Until a language is read, or when the string library
    // lacks them, they speak English.
    QString WriteFailedText = QStringLiteral("Unable to write to %s");
    QString LibraryMissingText = QStringLiteral("%s not found");
    // A library that cannot be loaded, and the one used in its place: the first "%s" takes the one, the
    // second the other.
    QString DeckFallbackText = QStringLiteral("%s cannot be loaded; the deck %s is used");
    QString DesktopFallbackText = QStringLiteral("%s cannot be loaded; %s is used instead");
    // A library file chosen under a name that the settings file would not give back as it is.
    QString UnkeptNameText = QStringLiteral("The name \"%s\" would not be kept as it is");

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
    // Hands named with their ranks: the words of each category A..J with "%s" for each rank they name,
    // the higher first, and three forms of each rank's name, two .. ace: a single card ("ace high"), the
    // top of a straight ("to the nine", "до девятки"), a group of cards ("kings", "королей").
    std::array<QString, 10> HandPatterns;
    std::array<QString, 13> RankAlone, RankTop, RankGroup;
    // The sums while betting, "%s" for each: what a call costs; what a raise pays, alone or on top of a
    // call (the whole payment, then the call, then the raise).
    QString CallCostText, RaisePaysText, RaiseWithCallPaysText;

    // The about box's button, its two links and its copyright line, and the message (with its title) when
    // a library chosen in the interface dialog lies outside the program's folder. Until a language is
    // read, or when the string library lacks them, they speak English.
    QString OkCaption = QStringLiteral("OK");
    QString MailCaption = QStringLiteral("Mail");
    QString HomePageCaption = QStringLiteral("Home page");
    QString CopyrightText = QStringLiteral("Copyright (C) The Poker developers");
    QString NotInProgramFolderText = QStringLiteral("Library mast be in program folder");
    QString NotInProgramFolderTitle = QStringLiteral("Poker");
    // What the interface dialog's file chooser lists.
    QString BackgroundsChooserText = QStringLiteral("Desk top pictures dtop*.dll");
    QString DecksChooserText = QStringLiteral("Card faces coloda*.col");
    // What a screen reader hears unasked (ids 420..426): a card marked or kept, the two rows of cards, the
    // raise menu's items ("Raise" and the amount), the moves offered, the keys that repeat and tell all.
    QString MarkedText, KeptText, YourCardsText, ComputerCardsText, RaiseItemText, YouMayText, ReaderKeys;
    QString SubmenuText; // said after a menu item that opens a submenu
};

// Every text of a language has an id of 1..199 or 401..599: 1..165 and, after them, the texts added since
// (166..199, then 401..599). The English ones are stored 200 further on. The keys, the record and the names
// for screen readers start at 170.
constexpr int LanguageTextCount = 599;
constexpr bool IsLanguageTextId(int id) {
    return (id >= 1 && id <= 199) || (id >= 401 && id <= LanguageTextCount);
}
constexpr int FirstAddedTextId = 170;
// The dialogs' own words: the OK and Cancel buttons (401, 402), the about box's texts and the library
// message (403..407), the limit in force under the rules dialog's circles group (408, 409), what the
// interface dialog's file chooser lists (410, 411).
constexpr int FirstDialogWordId = 401;
constexpr int InForceLineId = 408;
constexpr int InForceDescriptionId = 409;
constexpr int LastDialogWordId = 411;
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
