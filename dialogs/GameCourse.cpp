/*
 * Records both sides' money deal by deal, keeps the results of the latest games and turns those
 * results into ini file text and back. Start resets the money list to one entry, the start money
 * that PlayerAhead compares with, and leaves the last games alone. GameEnded takes its length from
 * the current deal count, so it must run before the next Start.
 */
#include "GameCourse.h"

#include "IniFile.h"

#include <QStringList>
#include <algorithm>

namespace {
const QString LastGamesSection = QStringLiteral("LastGames");
const QString ResultsKey = QStringLiteral("Results");
} // namespace

void GameCourse::Start(std::int32_t startMoney) {
    sums.assign(1, DealSums{startMoney, startMoney});
}

void GameCourse::DealEnded(std::int32_t playerMoney, std::int32_t computerMoney) {
    sums.push_back(DealSums{playerMoney, computerMoney});
}

void GameCourse::GameEnded(bool won) {
    // A copy, because SetLastGames assigns from its argument's iterators, which must not point
    // into lastGames itself.
    std::vector<GameResult> games = lastGames;
    // Capped because ParseLastGames drops an entry with more deals than this when it is read back.
    games.push_back(GameResult{won, std::min(Deals(), MostDealsOfAGame)});
    SetLastGames(games);
}

std::int32_t GameCourse::PlayerAhead() const {
    // Both sums are within twice the start money, which the settings keep far below the integers' limits.
    return sums.back().Player - sums.front().Player;
}

void GameCourse::SetLastGames(const std::vector<GameResult>& games) {
    // Results run from oldest to newest, so the surplus is skipped at the front.
    const std::size_t first = games.size() > KeptGames ? games.size() - KeptGames : 0;
    lastGames.assign(games.begin() + static_cast<std::ptrdiff_t>(first), games.end());
}

QString LastGamesText(const std::vector<GameResult>& games) {
    QStringList results;
    for (const GameResult& game : games) {
        results << (game.Won ? QStringLiteral("W") : QStringLiteral("L")) + QString::number(game.Deals);
    }
    return results.join(QLatin1Char(' '));
}

std::vector<GameResult> ParseLastGames(const QString& text) {
    std::vector<GameResult> games;
    const QStringList results = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The limit counts entries before they are checked, so a malformed one uses up a place.
    for (qsizetype i = 0; i < std::min<qsizetype>(results.size(), KeptGames); ++i) {
        const QString& result = results[i];
        const QChar kind = result.isEmpty() ? QChar() : result.front();
        bool number = false;
        const QString digits = result.mid(1);
        const int deals = digits.toInt(&number);
        // Digits only: no sign, no spaces, no leading zero that another reader would take otherwise.
        const bool plain = !digits.isEmpty() && !digits.startsWith(QLatin1Char('0')) &&
                           std::all_of(digits.begin(), digits.end(),
                                       [](QChar c) { return c.isDigit() && c.unicode() < 128; });
        // From "W12 L7 X3 W05" two results remain: X is no known kind and 05 starts with a zero. A
        // bad entry is dropped without losing the others.
        if ((kind == QLatin1Char('W') || kind == QLatin1Char('L')) && number && plain && deals >= 1 &&
            deals <= MostDealsOfAGame) {
            games.push_back(GameResult{kind == QLatin1Char('W'), deals});
        }
    }
    return games;
}

std::vector<GameResult> ReadLastGames(const TIniFile& file) {
    return ParseLastGames(file.ReadString(LastGamesSection, ResultsKey, QString()));
}

void WriteLastGames(const std::vector<GameResult>& games, TIniFile& file) {
    // An empty list is written only to clear results already stored; otherwise the file is left
    // without an empty entry.
    if (games.empty() && file.ReadString(LastGamesSection, ResultsKey, QString()).isEmpty()) {
        return;
    }
    file.WriteString(LastGamesSection, ResultsKey, LastGamesText(games));
}
