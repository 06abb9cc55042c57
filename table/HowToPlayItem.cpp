// How to play, in the Help menu: one page of the rules this table plays by, its keys and the hand rankings
// drawn from the deck in use.
#include "Unit1.h"

#include "HowToPlay.h"
#include "HowToPlayPage.h"
#include "Place.h"

#include <QAction>
#include <QMenu>

void TForm1::CreateHowToPlayItem(QMenu* help) {
    QAction* item = AddItem(help, "HowToPlay", QStringLiteral("How to play..."));
    // F1 is the about box's.
    item->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(item, &QAction::triggered, this, &TForm1::HowToPlayClick);
}

void TForm1::HowToPlayClick() {
    const auto resumeTurn = HoldComputerTurn();
    Settings inForce = settings;
    inForce.Looks = Looks();
    THowToPlayDlg dialog(
        this, MakeHowToPlayPage(dialogTexts, texts, inForce, deck.get(), cardScale, devicePixelRatioF()));
    dialog.exec();
}
