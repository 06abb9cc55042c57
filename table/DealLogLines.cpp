/*
 * Turns the record of one deal into the lines of its log, in the language of the words it is
 * given. The whole list is rebuilt from the record on each call and nothing is remembered between
 * calls. The caller that shows a running deal skips as many lines as it has already shown, so a
 * record that grows may add lines at the end but must not change or move earlier ones.
 */
#include "DealLogLines.h"

#include "CardNames.h"
#include "HandDescription.h"

#include <span>

namespace {
constexpr int FirstLogTextId = 440;

// The values go in one after another, each into the text the last one left, so their order in the
// list must be that of the places in the text.
QString Fill(QString text, std::initializer_list<QString> values) {
    for (const QString& value : values) {
        text = FillIn(text, value);
    }
    return text;
}

QString Sum(std::int32_t amount) {
    return QString::number(amount);
}

// An empty span gives an empty string, and join puts no space after the last card.
QString Cards(std::span<const engine::CardCode> codes, const LangTexts& texts) {
    QStringList names;
    for (const engine::CardCode code : codes) {
        names << ShortCardName(code, texts);
    }
    return names.join(QLatin1Char(' '));
}

// Picks the line by what was paid. With a raise of 10, paying 10 is a bet, while paying 15 is a
// raise of 10 on top of 5 owed.
QString MoveLine(const engine::LoggedMove& move, const QString& name, const LogTexts& words) {
    if (engine::IsRaise(move.Move)) {
        // With no bet standing a raise is the opening bet: what it pays is all of it.
        const std::int32_t raise = engine::RaiseAmount(move.Move);
        return move.Paid == raise
                   ? Fill(words.BetLine, {name, Sum(move.Paid), Sum(move.BankAfter)})
                   : Fill(words.RaiseLine, {name, Sum(raise), Sum(move.Paid), Sum(move.BankAfter)});
    }
    // Raises and folds are settled by here, so Called has just a call and a check to tell apart.
    if (move.Move == engine::Fold) {
        return Fill(words.FoldLine, {name});
    }
    return move.Called ? Fill(words.CallLine, {name, Sum(move.Paid), Sum(move.BankAfter)})
                       : Fill(words.CheckLine, {name});
}
} // namespace

LogTexts LogTextsFrom(const std::array<QString, LanguageTextCount + 1>& byId) {
    // The place in this list is the text's offset from FirstLogTextId: BetLine, at place 4, is
    // text 444. Moving an entry gives the words after it the wrong texts.
    QString LogTexts::*const order[] = {
        &LogTexts::PlayerName,    &LogTexts::ComputerName,  &LogTexts::DealLine,
        &LogTexts::DealtLine,     &LogTexts::BetLine,       &LogTexts::RaiseLine,
        &LogTexts::CallLine,      &LogTexts::CheckLine,     &LogTexts::FoldLine,
        &LogTexts::DrawLine,      &LogTexts::DrawCountLine, &LogTexts::ShowdownLine,
        &LogTexts::ShowsLine,     &LogTexts::TakesLine,     &LogTexts::CarriedOverLine,
        &LogTexts::Title,         &LogTexts::SaveAsCaption, &LogTexts::CopyCaption,
        &LogTexts::UnfinishedLine};
    LogTexts words;
    for (std::size_t i = 0; i < std::size(order); ++i) {
        words.*order[i] = byId[static_cast<std::size_t>(FirstLogTextId) + i];
    }
    return words;
}

QStringList DealLogLines(const engine::DealRecord& record, const LogTexts& words, const LangTexts& texts) {
    const auto name = [&words](engine::Side side) {
        return side == engine::Side::Player ? words.PlayerName : words.ComputerName;
    };
    QStringList lines;
    lines << Fill(words.DealLine, {Sum(record.Number), Sum(record.Ante), Sum(record.BankAfterAnte)});
    lines << Fill(words.DealtLine, {words.PlayerName, Cards(record.PlayerCards, texts)});
    const auto addMoves = [&](std::uint8_t round) {
        // Scans all the moves for one round, so that the draw can be told between the rounds.
        for (const engine::LoggedMove& move : record.Moves) {
            if (move.Round == round) {
                lines << MoveLine(move, name(move.Mover), words);
            }
        }
    };
    addMoves(1);
    if (record.Drawn) {
        lines << Fill(words.DrawCountLine, {words.ComputerName, Sum(record.ComputerChanged)});
        // A player who changed nothing gets the count line with 0, as the other line would have
        // two empty lists of cards.
        lines << (record.PlayerOut.empty()
                      ? Fill(words.DrawCountLine, {words.PlayerName, Sum(0)})
                      : Fill(words.DrawLine,
                             {words.PlayerName, Sum(static_cast<std::int32_t>(record.PlayerOut.size())),
                              Cards(record.PlayerOut, texts), Cards(record.PlayerIn, texts)}));
        addMoves(2);
    }
    switch (record.End) {
    case engine::DealEnd::Showdown:
        lines << words.ShowdownLine;
        lines << Fill(words.ShowsLine, {words.PlayerName, Cards(record.PlayerShown, texts),
                                        HandDescription(record.PlayerCode, texts)});
        lines << Fill(words.ShowsLine, {words.ComputerName, Cards(record.ComputerShown, texts),
                                        HandDescription(record.ComputerCode, texts)});
        break;
    case engine::DealEnd::CarriedOver:
        lines << Fill(words.CarriedOverLine, {Sum(record.CarriedBank)});
        break;
    case engine::DealEnd::Abandoned:
        lines << words.UnfinishedLine;
        break;
    // A fold needs no line here: its move has been told, and the takings follow below.
    case engine::DealEnd::Open:
    case engine::DealEnd::Folded:
        break;
    }
    for (const engine::Taking& taking : record.Takings) {
        lines << Fill(words.TakesLine, {name(taking.Taker), Sum(taking.Amount)});
    }
    return lines;
}
