// The picture of the game: the money of both sides over the deals of the game under way and the last
// games' results, collected as the deals and games end and shown from the Help menu.
#include "Unit1.h"

#include "GameChart.h"
#include "Place.h"
#include "Sounds.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
constexpr int ChartItemId = 522;
constexpr int FirstChartTextId = 523;
} // namespace

void TForm1::CreateChartItem(QMenu* help) {
    connect(AddItem(help, "GameChart1", QStringLiteral("Game chart...")), &QAction::triggered, this,
            &TForm1::ChartItemClick);
}

// Records the money as it stands now, so callers must have paid out the bank before they call
// this.
void TForm1::DealEnded(bool bankTaken) {
    course.DealEnded(state.PlayerMoney, state.ComputerMoney);
    if (bankTaken) {
        PlaySound(Sound::Bank);
    }
}

void TForm1::GameEnded(bool won) {
    course.GameEnded(won);
    PlaySound(won ? Sound::GameWon : Sound::GameLost);
}

ChartTexts TForm1::ChartTextsInUse() const {
    ChartTexts chartTexts;
    chartTexts.RussianCounting = settings.Language == Language::Russian;
    // Without the dialog texts the defaults of ChartTexts stay, but the counting rule still
    // follows the language.
    if (!dialogTextsRead) {
        return chartTexts;
    }
    // The order here is the order of the text ids: Ahead takes 523 and the eleventh,
    // LastGamesTitle, takes 533. A new text must keep that match.
    QString* const targets[] = {&chartTexts.Ahead,     &chartTexts.Behind,        &chartTexts.Even,
                                &chartTexts.OneDeal,   &chartTexts.ManyDeals,     &chartTexts.Player,
                                &chartTexts.Computer,  &chartTexts.LastGames,     &chartTexts.NoGames,
                                &chartTexts.DealsAxis, &chartTexts.LastGamesTitle};
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        const QString& text = dialogTexts[static_cast<std::size_t>(FirstChartTextId) + i];
        // An empty text leaves the default in place instead of blanking a label.
        if (!text.isEmpty()) {
            *targets[i] = text;
        }
    }
    return chartTexts;
}

void TForm1::ChartItemClick() {
    // Must live until the method returns: exec runs its own event loop, in which the computer's
    // timer could otherwise fire behind the dialog.
    const auto resumeTurn = HoldComputerTurn();
    const ChartTexts chartTexts = ChartTextsInUse();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ChartDlg"));
    QString title = dialogTextsRead ? dialogTexts[ChartItemId] : QString();
    // The menu item's text doubles as the title, without the dots that announce a dialog.
    title.remove(QStringLiteral("..."));
    dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("Game chart") : title);
    auto* column = new QVBoxLayout(&dialog);
    auto* summary = MakeNamed<QLabel>(&dialog, "ChartSummary");
    summary->setText(ChartSummary(course, chartTexts) + QLatin1Char('\n') +
                     LastGamesSummary(course, chartTexts));
    column->addWidget(summary);
    auto* chart = MakeNamed<GameChart>(&dialog, "GameChart");
    chart->ShowCourse(course, chartTexts);
    // The stretch of 1 gives the chart the extra height when the dialog grows.
    column->addWidget(chart, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // Close has the reject role in Qt, so the button box reports it through rejected.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog.exec();
}
