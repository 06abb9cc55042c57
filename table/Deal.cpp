// The cards of a deal: dealing them with the ante, marking and exchanging them (the computer first), and
// the showdown that pays the bank.
#include "Unit1.h"

#include "Card.h"
#include "CardNames.h"
#include "Computer.h"
#include "DeckPictures.h"
#include "Host.h"
#include "QelPanel.h"
#include "ResourceLibrary.h"
#include "Rounding.h"
#include "Sounds.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QTimer>
#include <algorithm>

namespace {
constexpr std::uint8_t LastDeckPosition = 53;
constexpr int HandCodeLength = 6;
constexpr std::int32_t Ante = 5; // what each side pays at a deal
} // namespace

// Gathers both hands face down in one place, from which Button2Click moves each card to its slot.
void TForm1::CardsOut() {
    for (THotCard* card : cards) {
        card->move(GatheredPlace(Panel3->width(), card->height()));
        card->SetCardState(CardShows::Back);
    }
}

void TForm1::SetCard(THotCard& card, const engine::HandCard& handCard, CardShows cardState, bool handPointer,
                     const DeckPictures& deck) {
    card.SetFacePicture(CardPicture(deck, QString::fromStdString(engine::CardResourceName(handCard.Code))));
    card.SetCardCode(handCard.Code, cardState);
    card.SetSideNames(CardName(handCard.Code, texts), texts.FaceDownText);
    card.setCursor(handPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Gives a row its new cards with their backs up; the caller turns them over with BlockRotor when
// they are to be seen.
void TForm1::SetHand(CardRow block, const engine::Hand& hand, bool handPointer, const DeckPictures& deck) {
    const std::span<THotCard* const, 5> blockCards = BlockCards(block);
    if (block == CardRow::Player) {
        state.Marks.fill(CardMark::Kept); // new cards come unmarked
    }
    for (std::size_t i = 0; i < hand.size(); ++i) {
        SetCard(*blockCards[i], hand[i], CardShows::Back, handPointer, deck);
    }
}

void TForm1::BlockRotor(CardRow block, int pause, bool horizontally) {
    for (THotCard* card : BlockCards(block)) {
        card->FlipOver(pause, horizontally);
    }
}

void TForm1::SetMyCursor(Qt::CursorShape cursor) {
    for (THotCard* card : BlockCards(CardRow::Player)) {
        card->setCursor(cursor);
        // The hand pointer tells a sighted player that a click marks the card; a screen reader hears it
        // as a check box.
        card->SetCheckable(cursor == Qt::PointingHandCursor);
    }
}

std::unique_ptr<ResourceLibrary> TForm1::OpenLibrary(const QString& fileName, const QString& failureText) {
    std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        CurrentHost().ShowMessage(fileName + QLatin1Char('\n') + failureText);
    }
    return library;
}

// Null means that the table is being closed, and the caller must stop at once. The deck stays
// owned by the form.
const DeckPictures* TForm1::OpenCardLibrary() {
    // The deck was read when it was chosen: a file gone since changes nothing. Only a table that never had
    // a deck cannot deal.
    if (!deck) {
        CurrentHost().ShowMessage(settings.ColodaPath + QLatin1Char('\n') + texts.NotFoundText);
        CloseTable();
    }
    return deck.get();
}

QImage TForm1::CardPicture(const DeckPictures& deck, const QString& name) const {
    return deck.Picture(name, cardScale, devicePixelRatioF());
}

engine::HandCode TForm1::Evaluate(engine::Hand& hand) {
    // Whether an exchange has begun is part of the evaluation, so BeginExchange must run before
    // hands are judged after the draw.
    engine::HandCode code = engine::EvaluateHand(hand, state.ExchangeCount > 0, random);
    // Cuts longer codes to six characters; the minimum keeps resize from padding a shorter one.
    code.resize(std::min<std::size_t>(code.size(), HandCodeLength));
    return code;
}

void TForm1::ShowCategory(TableLabel& label, const engine::HandCode& code) {
    // CategoryName starts from the caption now shown, and an empty hand code is passed as a blank.
    QString text = label.Caption();
    CategoryName(code.empty() ? ' ' : code.front(), text);
    label.SetCaption(text);
    DescribeHandLines();
}

void TForm1::Button2Click() {
    BeginOpponentDeal();
    state.NoDealYet = false;
    ShowButtons(false, false, false, false, false);
    engine::ShuffleDeck(state.Deck, LastDeckPosition, random);
    PlaySound(Sound::Shuffle);
    CardsOut();
    Label1->SetCaption(QString());
    Label2->SetCaption(QString());
    ClearMessage();
    ResetBetButtons();
    state.BeginDeal();
    // The player's five cards are drawn first and the computer's after them through the same
    // position, so the second hand goes on where the first stopped.
    state.DeckPos = 0;
    for (engine::HandCard& card : state.PlayerHand) {
        card = engine::MakeHandCard(engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers));
    }
    for (engine::HandCard& card : state.ComputerHand) {
        card = engine::MakeHandCard(engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers));
    }
    // Sorting comes before SetHand so that the pictures on the table lie in the order of the
    // hands.
    if (settings.Sort) {
        engine::SortHand(state.ComputerHand);
        engine::SortHand(state.PlayerHand);
    }

    const DeckPictures* const library = OpenCardLibrary();
    // Without a deck the deal stops here, before any ante is taken or any event is counted.
    if (!library) {
        return;
    }
    SetHand(CardRow::Player, state.PlayerHand, false, *library);
    SetHand(CardRow::Computer, state.ComputerHand, false, *library);

    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->MoveTo(cardSlots[i].x(), cardSlots[i].y(), 0, 50, false);
    }
    SetMyCursor(Qt::ArrowCursor);
    // Only the player's row is turned up; the computer's stays face down until Showdown.
    BlockRotor(CardRow::Player, 2, false);

    state.PlayerCode = Evaluate(state.PlayerHand);
    state.ComputerCode = Evaluate(state.ComputerHand);
    ShowCategory(*Label2, state.PlayerCode);
    AnnounceCards(CardRow::Player);
    // Taken before the antes, while the money is still as it was between the deals.
    gameBeforeDeal = BetweenDeals(state);
    state.TakeAntes(Ante);
    LogDealStarted(Ante);
    ShowMoney();
    // A game counts as started with its first deal only; later deals of the same game find the
    // flag set.
    if (!gameCounted) {
        gameCounted = true;
        CountOutcome(RecordEvent::GameStarted);
    }
    CountOutcome(RecordEvent::DealStarted);
    state.MarkingAllowed = false;
    OpenBettingPhase();
}

void TForm1::Card2Click(THotCard& card) {
    const std::span<THotCard* const, 5> playerCards = BlockCards(CardRow::Player);
    const auto found = std::find(playerCards.begin(), playerCards.end(), &card);
    // Clicks on the computer's cards and clicks outside the draw have no effect.
    if (!state.MarkingAllowed || found == playerCards.end()) {
        return;
    }
    // The card's place in the row is also the index of its mark, so a click on the third card
    // switches Marks[2].
    CardMark& mark = state.Marks[static_cast<std::size_t>(found - playerCards.begin())];
    if (mark != CardMark::Kept) {
        mark = CardMark::Kept;
        card.RestoreFace();
    } else {
        mark = CardMark::ToExchange;
        MarkCard(card);
    }
    AnnounceMark(card);
}

void TForm1::MarkCard(THotCard& card) {
    // The banner's font size follows the screen's density, and the cards' scale.
    const int fontSize = CurrentHost().PixelsPerInch() <= 97 ? 12 : 10;
    // At 96 pixels per inch and a card scale of 1.5 the banner gets 12 * 1.5 = 18.
    card.DrawBanner(texts.MarkBanner, clNavy, clAqua, Rounded(fontSize * cardScale), true);
}

// The computer draws first, then the player's marked cards are replaced, and the second betting
// opens. Both hands take their cards from the same deck position.
void TForm1::Button4Click() {
    ShowButtons(false, false, false, false, false);
    state.BeginExchange();
    // Both hands are copied before ComputerDraw replaces cards, because LogDraw needs them as they
    // were.
    const engine::Hand computerBefore = state.ComputerHand;
    const engine::Hand playerBefore = state.PlayerHand;
    // False means that the deal is over or the table is closing, so the player's hand must not be
    // touched.
    if (!ComputerDraw()) {
        return;
    }
    for (std::size_t i = 0; i < state.PlayerHand.size(); ++i) {
        // The marks on the table become the Keep flags of the hand: 0 for a card to exchange, 1
        // for the others. The marks are then cleared for the new cards.
        state.PlayerHand[i].Keep = state.Marks[i] != CardMark::ToExchange ? 1 : 0;
        state.Marks[i] = CardMark::Kept;
    }
    // Counted now, because the loop below replaces the cards whose flags are 0.
    playerDrew = engine::UnmarkedCount(state.PlayerHand);
    // Turns the row while it still has the old pictures; SetHand then puts in the new ones face
    // down, and the second turn shows them.
    BlockRotor(CardRow::Player, 1, true);
    for (engine::HandCard& card : state.PlayerHand) {
        if (card.Keep == 0) {
            card = engine::MakeHandCard(engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers));
        }
    }
    if (settings.Sort) {
        engine::SortHand(state.PlayerHand);
    }
    const DeckPictures* const library = OpenCardLibrary();
    if (!library) {
        return;
    }
    SetHand(CardRow::Player, state.PlayerHand, true, *library);
    state.MarkingAllowed = false;
    SetMyCursor(Qt::ArrowCursor);
    BlockRotor(CardRow::Player, 2, true);
    state.PlayerCode = Evaluate(state.PlayerHand);
    LogDraw(computerBefore, playerBefore);
    ShowCategory(*Label2, state.PlayerCode);
    AnnounceCards(CardRow::Player);
    ClearMessage();
    ResetBetButtons();
    // OpenBettingPhase reads the side to move from the state, so the second round has to be opened
    // there first.
    state.OpenSecondBetting();
    OpenBettingPhase();
}

// Replaces the computer's cards and reports how many. False tells the caller to stop: either a new
// game has begun or there is no deck to show.
bool TForm1::ComputerDraw() {
    int count = 0;
    // On a strong deal the cards to keep are marked here and the count follows from them;
    // otherwise it comes from the cards already unmarked and a random number.
    if (strongDeal) {
        count = MarkStrongKeeps();
    } else {
        const int unmarked = engine::UnmarkedCount(state.ComputerHand);
        random.Reseed();
        count = engine::ComputerDrawCount(unmarked, random.NextReal());
    }
    computerDrew = count;
    QString report = texts.DrawReportHead + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') +
                     texts.DrawReportTail;
    // So 1 gets one ending, 2 to 4 another, and 0 or 5 none.
    if (settings.Language == Language::Russian) {
        // Russian counts one card, and two to four cards, with endings of their own.
        if (count == 1) {
            report += QStringLiteral("у");
        } else if (count >= 2 && count <= 4) {
            report += QStringLiteral("ы");
        }
    }
    Label10->SetCaption(report);
    // Processing messages lets the report appear but can also run a New game. The changed counter
    // shows that, and the exchange below must not touch the new game's hands.
    const int game = gamesStarted;
    CurrentHost().ProcessMessages();
    if (game != gamesStarted) {
        return false; // a New game let through with the messages ended this draw
    }
    CurrentHost().Sleep(500);

    engine::ExchangeCards(state.ComputerHand, count, state.Deck, state.DeckPos, settings.Jokers,
                          settings.Sort);
    const DeckPictures* const library = OpenCardLibrary();
    if (!library) {
        return false;
    }
    SetHand(CardRow::Computer, state.ComputerHand, false, *library);
    state.ComputerCode = Evaluate(state.ComputerHand);
    return true;
}

void TForm1::Showdown() {
    // Shows what the last call paid before the cards are turned; the bank is settled only further
    // down.
    ShowMoney();
    Brain(Turn::Nobody);
    // Compared after the messages have run, as in ComputerDraw, so that a deal from an earlier
    // game is never settled against a new one.
    const int game = gamesStarted;
    CurrentHost().ProcessMessages();
    if (game != gamesStarted) {
        return; // a New game let through with the messages ended this deal: nothing is left to show or pay
    }
    BlockRotor(CardRow::Computer, 4, true);
    ShowCategory(*Label1, state.ComputerCode);
    AnnounceCards(CardRow::Computer);
    // Hands are compared by the codes stored at the deal or the draw, not evaluated again, so
    // those codes must be up to date.
    const engine::ShowdownResult result =
        state.Settle(engine::CompareHands(state.PlayerCode, state.ComputerCode));
    LogShowdown(result);
    switch (result) {
    case engine::ShowdownResult::ComputerWins:
        ShowSpeech(Speech::ComputerWinsShowdown);
        CountOutcome(RecordEvent::ShowdownLost);
        break;
    case engine::ShowdownResult::Tie:
        // The tie text is written as it stands, with no variant to draw; its own message number lets a
        // language switch show it again in the new language.
        Label10->SetCaption(texts.TieText);
        state.Shown = Speech::Tie;
        CountOutcome(RecordEvent::ShowdownTied);
        break;
    case engine::ShowdownResult::PlayerWins:
        ShowSpeech(Speech::PlayerWinsShowdown);
        // Settle has already run, so the sum won is read from ShowdownBank and not from Bank.
        CountOutcome(RecordEvent::ShowdownWon, state.ShowdownBank);
        break;
    }
    // All three results come here, a tie included, and the course records the money after Settle.
    DealEnded(true);
    ShowButtons(true, false, false, false, false);
    ShowMoney();
    // Comes last, when the result, the money and the buttons of this deal are already on the
    // table.
    CheckGameOver();
}
