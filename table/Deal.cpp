// The cards of a deal: dealing them with the ante, marking and exchanging them (the computer first), and
// the showdown that pays the bank.
#include "Unit1.h"

#include "Bitmap.h"
#include "Card.h"
#include "CardNames.h"
#include "Computer.h"
#include "Host.h"
#include "QelPanel.h"
#include "ResourceLibrary.h"
#include "Rounding.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QTimer>

namespace {
constexpr std::uint8_t LastDeckPosition = 53;
constexpr int HandCodeLength = 6;
} // namespace

void TForm1::CardsOut() {
    for (THotCard* card : cards) {
        card->move(Panel3->width() / 2, GatheredTop);
        card->SetCardState(CardShows::Back);
    }
}

void TForm1::SetCard(THotCard& card, engine::HandCard& handCard, CardShows cardState, bool handPointer,
                     const ResourceLibrary& library) {
    card.SetFacePicture(
        CardPicture(library, QString::fromStdString(engine::CardResourceName(handCard.Code))));
    card.SetCardCode(handCard.Code, cardState);
    card.SetSideNames(CardName(handCard.Code, texts), texts.FaceDownText);
    SetCardMark(card, CardMark::Kept);
    card.setCursor(handPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
    handCard.Suit = card.Suit();
    handCard.Rank = card.Rank();
    handCard.Keep = 0;
}

void TForm1::SetHand(int block, engine::Hand& hand, bool handPointer, const ResourceLibrary& library) {
    const std::span<THotCard* const, 5> blockCards = BlockCards(block);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        SetCard(*blockCards[i], hand[i], CardShows::Back, handPointer, library);
    }
}

void TForm1::BlockRotor(int block, int pause, bool horizontally) {
    for (THotCard* card : BlockCards(block)) {
        card->FlipOver(pause, horizontally);
    }
}

void TForm1::SetMyCursor(Qt::CursorShape cursor) {
    for (THotCard* card : BlockCards(0)) {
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

std::unique_ptr<ResourceLibrary> TForm1::OpenCardLibrary() {
    std::unique_ptr<ResourceLibrary> library = OpenLibrary(settings.ColodaPath, texts.NotFoundText);
    if (!library) {
        CloseTable();
    }
    return library;
}

QImage TForm1::CardPicture(const ResourceLibrary& library, const QString& name) const {
    // On a high-density screen a deck's sharp pictures, where it has them, keep the cards crisp.
    if (cardScale == 1.0) {
        return library.LoadBitmap(name, devicePixelRatioF());
    }
    // Enlarged cards are drawn from the sharp pictures on any screen: scaled down from twice the deck's
    // size, a card at 1.25 to 2 times that size is as crisp as at its own.
    const QImage source = library.LoadBitmap(name, 2.0);
    return ScaledBitmap(source, ScaledCardSize(LogicalSize(source), cardScale),
                        devicePixelRatioF() > 1 ? 2 : 1);
}

engine::HandCode TForm1::Evaluate(engine::Hand& hand) {
    engine::HandCode code = engine::EvaluateHand(hand, state.ExchangeCount > 0, random);
    code.resize(std::min<std::size_t>(code.size(), HandCodeLength));
    return code;
}

void TForm1::ShowCategory(TableLabel& label, const engine::HandCode& code) {
    QString text = label.Caption();
    CategoryName(code.empty() ? ' ' : code.front(), text);
    label.SetCaption(text);
}

void TForm1::Button2Click() {
    state.NoDealYet = false;
    ShowButtons(false, false, false, false, false);
    engine::ShuffleDeck(state.Deck, LastDeckPosition, random);
    CardsOut();
    Label1->SetCaption(QString());
    Label2->SetCaption(QString());
    ClearMessage();
    ResetBetButtons();
    state.LastRaise = 0;
    state.DeckPos = 0;
    for (engine::HandCard& card : state.PlayerHand) {
        card.Code = engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers);
    }
    for (engine::HandCard& card : state.ComputerHand) {
        card.Code = engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers);
    }
    if (settings.Sort) {
        engine::SortHand(state.ComputerHand);
        engine::SortHand(state.PlayerHand);
    }

    const std::unique_ptr<ResourceLibrary> library = OpenCardLibrary();
    if (!library) {
        return;
    }
    SetHand(0, state.PlayerHand, false, *library);
    SetHand(1, state.ComputerHand, false, *library);

    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->MoveTo(cardSlots[i].x(), cardSlots[i].y(), 0, 50, false);
    }
    SetMyCursor(Qt::ArrowCursor);
    BlockRotor(0, 2, false);

    state.ExchangeCount = 0;
    state.PlayerCode = Evaluate(state.PlayerHand);
    state.ComputerCode = Evaluate(state.ComputerHand);
    ShowCategory(*Label2, state.PlayerCode);
    AnnounceCards(0);
    state.PlayerMoves = 0;
    state.ComputerMoves = 0;
    UpdateBank(5, BankMove::BothPay);
    ShowMoney();
    if (!gameCounted) {
        gameCounted = true;
        CountOutcome(RecordEvent::GameStarted);
    }
    CountOutcome(RecordEvent::DealStarted);
    state.MarkingAllowed = false;
    state.ComputerLastMove = 0;
    state.PlayerLastMove = 0;
    state.PlayerOpens = !state.PlayerOpens;
    OpenBettingPhase();
}

void TForm1::Card2Click(THotCard& card) {
    if (!state.MarkingAllowed) {
        return;
    }
    if (CardMarkOf(card) != CardMark::Kept) {
        SetCardMark(card, CardMark::Kept);
        card.RestoreFace();
    } else {
        SetCardMark(card, CardMark::ToExchange);
        MarkCard(card);
    }
    AnnounceMark(card);
}

void TForm1::MarkCard(THotCard& card) {
    // The banner's font size follows the screen's density, and the cards' scale.
    const int fontSize = CurrentHost().PixelsPerInch() <= 97 ? 12 : 10;
    card.DrawBanner(texts.MarkBanner, clNavy, clAqua, Rounded(fontSize * cardScale), true);
}

void TForm1::Button4Click() {
    ShowButtons(false, false, false, false, false);
    ++state.ExchangeCount;
    if (!ComputerDraw()) {
        return;
    }
    const std::span<THotCard* const, 5> playerCards = BlockCards(0);
    for (std::size_t i = 0; i < playerCards.size(); ++i) {
        THotCard* card = playerCards[i];
        state.PlayerHand[i].Keep = CardMarkOf(*card) != CardMark::ToExchange ? 1 : 0;
        SetCardMark(*card, CardMark::Kept);
    }
    BlockRotor(0, 1, true);
    for (engine::HandCard& card : state.PlayerHand) {
        if (card.Keep == 0) {
            card.Code = engine::DrawCard(state.Deck, state.DeckPos, settings.Jokers);
        }
    }
    if (settings.Sort) {
        engine::SortHand(state.PlayerHand);
    }
    const std::unique_ptr<ResourceLibrary> library = OpenCardLibrary();
    if (!library) {
        return;
    }
    SetHand(0, state.PlayerHand, true, *library);
    state.MarkingAllowed = false;
    SetMyCursor(Qt::ArrowCursor);
    BlockRotor(0, 2, true);
    state.PlayerCode = Evaluate(state.PlayerHand);
    ShowCategory(*Label2, state.PlayerCode);
    AnnounceCards(0);
    ClearMessage();
    ResetBetButtons();
    state.ComputerLastMove = 0;
    state.LastRaise = 0;
    state.ComputerMoves = 0;
    state.PlayerMoves = 0;
    state.PlayerLastMove = 0;
    OpenBettingPhase();
}

bool TForm1::ComputerDraw() {
    const int unmarked = engine::UnmarkedCount(state.ComputerHand);
    random.Reseed();
    const int count = engine::ComputerDrawCount(unmarked, random.NextReal());
    QString report = texts.DrawReportHead + QLatin1Char(' ') + QString::number(count) + QLatin1Char(' ') +
                     texts.DrawReportTail;
    if (settings.Language == 1) {
        // Russian counts one card, and two to four cards, with endings of their own.
        if (count == 1) {
            report += QStringLiteral("у");
        } else if (count >= 2 && count <= 4) {
            report += QStringLiteral("ы");
        }
    }
    Label10->SetCaption(report);
    const int game = gamesStarted;
    CurrentHost().ProcessMessages();
    if (game != gamesStarted) {
        return false; // a New game let through with the messages ended this draw
    }
    CurrentHost().Sleep(500);

    engine::ExchangeCards(state.ComputerHand, count, state.Deck, state.DeckPos, settings.Jokers,
                          settings.Sort);
    const std::unique_ptr<ResourceLibrary> library = OpenCardLibrary();
    if (!library) {
        return false;
    }
    SetHand(1, state.ComputerHand, false, *library);
    state.ComputerCode = Evaluate(state.ComputerHand);
    return true;
}

void TForm1::Showdown() {
    ShowMoney();
    Brain(Turn::Nobody);
    const int game = gamesStarted;
    CurrentHost().ProcessMessages();
    if (game != gamesStarted) {
        return; // a New game let through with the messages ended this deal: nothing is left to show or pay
    }
    BlockRotor(1, 4, true);
    ShowCategory(*Label1, state.ComputerCode);
    AnnounceCards(1);
    state.ShowdownBank = state.Bank;
    switch (engine::CompareHands(state.PlayerCode, state.ComputerCode)) {
    case -1:
        ShowSpeech(Speech::ComputerWinsShowdown);
        UpdateBank(0, BankMove::ComputerTakes);
        CountOutcome(RecordEvent::ShowdownLost);
        break;
    case 0:
        // The tie text is written as it stands, with no variant to draw; its own message number lets a
        // language switch show it again in the new language.
        Label10->SetCaption(texts.TieText);
        SetSpeech(*Label10, Speech::Tie);
        state.PlayerMoney += state.Bank / 2;
        state.ComputerMoney += state.Bank / 2;
        state.Bank = 0;
        CountOutcome(RecordEvent::ShowdownTied);
        break;
    default:
        ShowSpeech(Speech::PlayerWinsShowdown);
        UpdateBank(0, BankMove::PlayerTakes);
        CountOutcome(RecordEvent::ShowdownWon, state.ShowdownBank);
        break;
    }
    ShowButtons(true, false, false, false, false);
    ShowMoney();
    CheckGameOver();
}
