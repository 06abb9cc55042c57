// The hint, on H and in the Game menu: during the draw, the cards the strong opponent would change in the
// player's place, marked as his own marks, and his chances after the draw; while he bets, the move it
// would make and why. It reads what the player may see only: his cards, the money, the moves, and how many
// cards the computer changed; and its own random source, so that the game's draws are not touched.
#include "Unit1.h"

#include "Card.h"
#include "Evaluator.h"
#include "HandDescription.h"
#include "Place.h"
#include "SeededRandom.h"
#include "StrongSeat.h"
#include "TableLabel.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace {
constexpr int HintDrawSamples = 4000;
constexpr unsigned HintSeed = 29;

int Percent(int count, int total) {
    return total > 0 ? (200 * count + total) / (2 * total) : 0;
}
} // namespace

void TForm1::CreateHintItem(QMenu* game) {
    QAction* hint = AddItem(game, "HintItem", QStringLiteral("Hint"));
    hint->setShortcut(Qt::Key_H);
    connect(hint, &QAction::triggered, this, &TForm1::HintClick);
}

void TForm1::HintClick() {
    if (state.MarkingAllowed) {
        MakeStrongSeat();
        ShowDrawHint();
    } else if (state.Expects(engine::Side::Player)) {
        MakeStrongSeat();
        ShowBetHint();
    }
}

void TForm1::ShowDrawHint() {
    const std::array<engine::CardCode, 5> cards = SeatViewOf(engine::Side::Player).Cards;
    const unsigned keep = strongSeat->Draw.Best(cards).KeepMask;
    const std::span<THotCard* const, 5> playerCards = BlockCards(CardRow::Player);
    int changed = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool change = ((keep >> i) & 1U) == 0;
        state.Marks[i] = change ? CardMark::ToExchange : CardMark::Kept;
        if (change) {
            MarkCard(*playerCards[i]);
            ++changed;
        } else {
            playerCards[i]->RestoreFace();
        }
    }
    if (changed == 0) {
        Label10->SetCaption(dialogTexts[564]);
        return;
    }
    // The cards the player cannot see, the computer's among them, are all alike to him.
    std::vector<engine::CardCode> unseen;
    for (const engine::CardCode code : engine::CardsInPlay(settings.Jokers)) {
        if (std::find(cards.begin(), cards.end(), code) == cards.end()) {
            unseen.push_back(code);
        }
    }
    engine::SeededRandom sampler(HintSeed);
    const engine::HandCategory now = engine::CategoryOf(engine::RankHand(engine::HandOfCodes(cards)));
    std::array<int, 10> reached{};
    int improved = 0;
    for (int sample = 0; sample < HintDrawSamples; ++sample) {
        std::array<engine::CardCode, 5> drawn = cards;
        std::size_t next = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (((keep >> i) & 1U) == 0) {
                const int rest = static_cast<int>(unseen.size() - next);
                std::swap(unseen[next], unseen[next + static_cast<std::size_t>(sampler.NextInt(rest))]);
                drawn[i] = unseen[next++];
            }
        }
        const engine::HandCategory after = engine::CategoryOf(engine::RankHand(engine::HandOfCodes(drawn)));
        if (after > now) {
            ++improved;
            ++reached[static_cast<std::size_t>(static_cast<char>(after) - 'A')];
        }
    }
    const auto likeliest = std::max_element(reached.begin(), reached.end());
    QString likeliestName = texts.CategoryNames[static_cast<std::size_t>(likeliest - reached.begin())];
    if (!likeliestName.isEmpty()) {
        likeliestName[0] = likeliestName[0].toLower(); // within the sentence
    }
    Label10->SetCaption(dialogTexts[563]
                            .arg(changed)
                            .arg(Percent(improved, HintDrawSamples))
                            .arg(likeliestName)
                            .arg(Percent(*likeliest, HintDrawSamples)));
}

void TForm1::ShowBetHint() {
    const engine::SeatView view = SeatViewOf(engine::Side::Player);
    engine::SeededRandom chooser(HintSeed + state.Changes);
    engine::BetReason reason;
    const engine::BetAction move = strongSeat->Adviser.Bet(view, chooser, &reason);
    const bool standing = state.LastRaise > 0;
    QString moveText = move == engine::Fold ? dialogTexts[4]
                       : move == engine::CheckOrCall
                           ? (standing ? texts.CallCaption : texts.CheckCaption)
                           : (standing ? texts.RaiseCaption : texts.BetCaption) + QLatin1Char(' ') +
                                 QString::number(engine::RaiseAmount(move));
    moveText.remove(QLatin1Char('&'));
    QString hand = HandDescription(engine::RankHand(engine::HandOfCodes(view.Cards)), texts);
    if (!hand.isEmpty()) {
        hand[0] = hand[0].toLower(); // within the sentence
    }
    QString text = state.ExchangeCount == 0 ? dialogTexts[566].arg(moveText, hand)
                                            : dialogTexts[565].arg(moveText, hand).arg(computerDrew);
    if (reason.Bluff) {
        text += dialogTexts[567];
    } else if (reason.SlowPlay) {
        text += dialogTexts[568];
    }
    Label10->SetCaption(text);
}
