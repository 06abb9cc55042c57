/*
 * Keeps the player's running record: counts one outcome at a time into it and carries it to and
 * from the settings file. Counted works on a copy and returns it, so the caller's record changes
 * only when the result is assigned back. ReadRecord and WriteRecord walk the same key table. The
 * best hand goes to the file as card names alone, and its rank is worked out again on reading.
 * What is read passes the checks here before the game sees it.
 */
#include "PlayerRecord.h"

#include "IniFile.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

namespace {
const QString RecordSection = QStringLiteral("Record");

// Every count of the record with its key, in the order of the file.
struct CountKey {
    const char* Key;
    int PlayerRecord::*Count;
};
// Both reading and writing loop over this table, so a count without an entry here would be lost
// between runs.
constexpr CountKey CountKeys[] = {
    {"GamesPlayed", &PlayerRecord::GamesPlayed},       {"GamesWon", &PlayerRecord::GamesWon},
    {"GamesLost", &PlayerRecord::GamesLost},           {"DealsPlayed", &PlayerRecord::DealsPlayed},
    {"ShowdownsWon", &PlayerRecord::ShowdownsWon},     {"ShowdownsLost", &PlayerRecord::ShowdownsLost},
    {"ShowdownsTied", &PlayerRecord::ShowdownsTied},   {"PlayerFolded", &PlayerRecord::PlayerFolded},
    {"ComputerFolded", &PlayerRecord::ComputerFolded}, {"TwoChecks", &PlayerRecord::TwoChecks},
    {"BiggestBank", &PlayerRecord::BiggestBank},
};
const QLatin1String BestHandKey("BestHand");

void CountOne(int& count) {
    // Adding one to the largest int would be undefined behaviour, so a full count stays where it
    // is.
    if (count < std::numeric_limits<int>::max()) {
        ++count;
    }
}

// The code of a hand as shown at a showdown.
engine::HandCode ShowdownCode(const std::array<engine::CardCode, 5>& cards) {
    engine::Hand hand{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        hand[i] = engine::MakeHandCard(cards[i]);
    }
    // At most the first six characters of the rank are kept; a shorter code passes whole.
    return engine::RankHand(hand).substr(0, 6);
}

void TakeBestHand(PlayerRecord& record, const engine::HandCode& shown,
                  const std::array<engine::CardCode, 5>& cards) {
    if (shown.empty()) {
        return;
    }
    // The first hand shown is taken without a comparison. Code and cards change together, since
    // the file keeps only the cards and the code must follow from them.
    if (record.BestHand.empty() || engine::CompareHands(shown, record.BestHand) > 0) {
        record.BestHand = shown;
        record.BestCards = cards;
    }
}

// A card by the name of its picture ("10H", "dd", "JJ"), without regard to case.
std::optional<engine::CardCode> CardNamed(const QString& name) {
    // Code 0 is not tried. The last code tried is the first one past the ordinary cards, which
    // DealtFromOnePack counts as a joker.
    for (int code = 1; code <= engine::LastOrdinaryCard + 1; ++code) {
        const auto cardCode = static_cast<engine::CardCode>(code);
        if (name.compare(QString::fromStdString(engine::CardResourceName(cardCode)), Qt::CaseInsensitive) ==
            0) {
            return cardCode;
        }
    }
    return std::nullopt;
}

// Five cards that one pack deals: no ordinary card twice, and no more than the pack's two jokers.
bool DealtFromOnePack(const std::array<engine::CardCode, 5>& cards) {
    int jokers = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Jokers are counted, not compared, because CardNamed gives the same code for each of
        // them.
        if (cards[i] > engine::LastOrdinaryCard) {
            // The search covers only the cards before this one, so a card does not find itself: in
            // KS KH KS the third card meets the first.
            ++jokers;
        } else if (std::find(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i), cards[i]) !=
                   cards.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
    }
    return jokers <= 2;
}

// Counts of a part that exceed the count of the whole cannot come from play: a game is won or lost once
// at most, a deal ends one way at most. Such counts read as 0, as nonsense does.
PlayerRecord WithoutContradictions(PlayerRecord record) {
    const auto sum = [&record](std::initializer_list<int PlayerRecord::*> counts) {
        // Each count may be as large as an int holds, so the sum needs 64 bits.
        qint64 total = 0;
        for (const auto count : counts) {
            total += record.*count;
        }
        return total;
    };
    // With 12 games played, 10 won and 3 lost make 13, and all three become 0. A smaller sum is
    // fine, as a game may be unfinished.
    if (sum({&PlayerRecord::GamesWon, &PlayerRecord::GamesLost}) > record.GamesPlayed) {
        record.GamesPlayed = record.GamesWon = record.GamesLost = 0;
    }
    // The endings 31, 28, 2, 30, 27 and 20 make 138, which fits 140 deals. This group is judged
    // apart from the games, and neither check touches the biggest bank or the best hand.
    if (sum({&PlayerRecord::ShowdownsWon, &PlayerRecord::ShowdownsLost, &PlayerRecord::ShowdownsTied,
             &PlayerRecord::PlayerFolded, &PlayerRecord::ComputerFolded, &PlayerRecord::TwoChecks}) >
        record.DealsPlayed) {
        record.DealsPlayed = record.ShowdownsWon = record.ShowdownsLost = record.ShowdownsTied = 0;
        record.PlayerFolded = record.ComputerFolded = record.TwoChecks = 0;
    }
    return record;
}

// Five card names apart by spaces; anything else is no hand.
std::optional<std::array<engine::CardCode, 5>> CardsNamed(const QString& text) {
    const QStringList names = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::array<engine::CardCode, 5> cards{};
    // Extra spaces make no names, and an empty text gives none, so a missing best hand ends here.
    if (names.size() != static_cast<qsizetype>(cards.size())) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const std::optional<engine::CardCode> card = CardNamed(names[static_cast<qsizetype>(i)]);
        if (!card) {
            return std::nullopt;
        }
        cards[i] = *card;
    }
    if (!DealtFromOnePack(cards)) {
        return std::nullopt;
    }
    return cards;
}
} // namespace

PlayerRecord Counted(PlayerRecord record, const RecordOutcome& outcome) {
    switch (outcome.Event) {
    case RecordEvent::GameStarted:
        CountOne(record.GamesPlayed);
        break;
    case RecordEvent::GameWon:
        CountOne(record.GamesWon);
        break;
    case RecordEvent::GameLost:
        CountOne(record.GamesLost);
        break;
    case RecordEvent::DealStarted:
        CountOne(record.DealsPlayed);
        break;
    case RecordEvent::ShowdownWon:
        CountOne(record.ShowdownsWon);
        record.BiggestBank = std::max(record.BiggestBank, outcome.Bank);
        TakeBestHand(record, outcome.Shown, outcome.Cards);
        break;
    case RecordEvent::ShowdownLost:
        CountOne(record.ShowdownsLost);
        // A losing hand can still be the best one shown; the bank is left out, as the player took
        // none.
        TakeBestHand(record, outcome.Shown, outcome.Cards);
        break;
    case RecordEvent::ShowdownTied:
        CountOne(record.ShowdownsTied);
        TakeBestHand(record, outcome.Shown, outcome.Cards);
        break;
    case RecordEvent::PlayerFolded:
        CountOne(record.PlayerFolded);
        break;
    case RecordEvent::ComputerFolded:
        CountOne(record.ComputerFolded);
        record.BiggestBank = std::max(record.BiggestBank, outcome.Bank);
        break;
    case RecordEvent::TwoChecks:
        CountOne(record.TwoChecks);
        break;
    }
    return record;
}

PlayerRecord ReadRecord(const TIniFile& file) {
    PlayerRecord record;
    for (const CountKey& key : CountKeys) {
        record.*key.Count = std::max(0, file.ReadInteger(RecordSection, QLatin1String(key.Key), 0));
    }
    // When the cards are refused, the best hand stays empty and the counts are still used.
    if (const auto cards = CardsNamed(file.ReadString(RecordSection, BestHandKey, QString()))) {
        record.BestCards = *cards;
        record.BestHand = ShowdownCode(*cards);
    }
    // The sums can be judged only once all the counts are in.
    return WithoutContradictions(record);
}

void WriteRecord(const PlayerRecord& record, TIniFile& file) {
    for (const CountKey& key : CountKeys) {
        file.WriteInteger(RecordSection, QLatin1String(key.Key), record.*key.Count);
    }
    QStringList names;
    // Without a best hand the list stays empty and the key is written with an empty text, so a
    // reset record also clears the old hand in the file.
    if (!record.BestHand.empty()) {
        for (const engine::CardCode card : record.BestCards) {
            names << QString::fromStdString(engine::CardResourceName(card));
        }
    }
    file.WriteString(RecordSection, BestHandKey, names.join(QLatin1Char(' ')));
}
