// The player's record: what the table counts at the moment it decides an outcome, and the dialog that
// shows it.
#include "Unit1.h"

#include "CardNames.h"
#include "RecordDialog.h"

TRecordFigures TForm1::RecordFigures() const {
    TRecordFigures figures;
    figures.GamesPlayed = record.GamesPlayed;
    figures.GamesWon = record.GamesWon;
    figures.GamesLost = record.GamesLost;
    figures.DealsPlayed = record.DealsPlayed;
    figures.PlayerFolded = record.PlayerFolded;
    figures.ComputerFolded = record.ComputerFolded;
    figures.TwoChecks = record.TwoChecks;
    figures.ShowdownsWon = record.ShowdownsWon;
    figures.ShowdownsLost = record.ShowdownsLost;
    figures.ShowdownsTied = record.ShowdownsTied;
    figures.BiggestBank = record.BiggestBank;
    if (!record.BestHand.empty()) {
        // The category, then the cards in short: "Full house: K♠ K♥ K♣ 7♦ 7♠".
        QString category;
        CategoryName(record.BestHand.front(), category);
        QStringList cards;
        QStringList spokenCards;
        for (const engine::CardCode card : record.BestCards) {
            cards << ShortCardName(card, texts);
            spokenCards << CardName(card, texts);
        }
        figures.BestHand = category + QStringLiteral(": ") + cards.join(QLatin1Char(' '));
        // A screen reader would read the suits' signs one by one: it gets the cards' names.
        figures.SpokenBestHand = category + QStringLiteral(": ") + spokenCards.join(QStringLiteral(", "));
    }
    return figures;
}

void TForm1::CountOutcome(RecordEvent event, std::int32_t bankTaken) {
    RecordOutcome outcome{event, bankTaken, {}, {}};
    if (event == RecordEvent::ShowdownWon || event == RecordEvent::ShowdownLost ||
        event == RecordEvent::ShowdownTied) {
        outcome.Shown = state.PlayerCode;
        for (std::size_t i = 0; i < outcome.Cards.size(); ++i) {
            outcome.Cards[i] = state.PlayerHand[i].Code;
        }
    }
    record = Counted(record, outcome);
    // On disk at once: a game killed, or a session ended, loses nothing counted so far.
    WriteSettingsQuietly();
}

void TForm1::RecordItemClick() {
    const auto resumeTurn = HoldComputerTurn();
    TRecordDlg dialog(this, texts.Record);
    dialog.ShowFigures(RecordFigures());
    connect(&dialog, &TRecordDlg::ResetConfirmed, this, [this, &dialog] {
        record = PlayerRecord();
        dialog.ShowFigures(RecordFigures());
    });
    dialog.exec();
}
