#pragma once

#include "GameCourse.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

// The texts of the picture of the game, in the language in use: in Ahead and Behind %1 is the amount and %2
// the deals ("14 deals"), in Even %1 the deals; %1 the number in the counts of deals; %1 the games won and
// %2 those lost in LastGames.
struct ChartTexts {
    QString Ahead = QStringLiteral("You are %1 ahead after %2");
    QString Behind = QStringLiteral("You are %1 behind after %2");
    QString Even = QStringLiteral("You are even after %1");
    QString OneDeal = QStringLiteral("%1 deal");    // the count of deals where it takes the singular
    QString ManyDeals = QStringLiteral("%1 deals"); // and elsewhere
    // Russian takes the singular after every number ending in 1 but 11 (21 сдачи, 11 сдач); English after 1.
    bool RussianCounting = false;
    QString Player = QStringLiteral("You");
    QString Computer = QStringLiteral("Computer");
    QString LastGames = QStringLiteral("Last games: %1 won, %2 lost");
    QString NoGames = QStringLiteral("No game finished yet");
    QString DealsAxis = QStringLiteral("Deals");
    QString LastGamesTitle = QStringLiteral("Last games");
};

/// "14 deals" in the texts' language.
QString DealCount(int deals, const ChartTexts& texts);
/// Where the player stands against the start money after the deals of the game under way: "You are 120
/// ahead after 14 deals".
QString ChartSummary(const GameCourse& course, const ChartTexts& texts);
/// The last games in short: "Last games: 3 won, 2 lost", or that none has ended yet.
QString LastGamesSummary(const GameCourse& course, const ChartTexts& texts);

// The picture of the game in the table's colours, those of its money plates: the money of both sides over
// the deals of the game under way (the player's line in the plates' green, the computer's in the table's
// red, the start money dotted), and under it the last games as bars as high as they were long, green for a
// game won and red for one lost. A screen reader reads it by its summary.
class QPainter;

class GameChart : public QWidget {
    Q_OBJECT
public:
    explicit GameChart(QWidget* parent = nullptr);

    void ShowCourse(const GameCourse& course, const ChartTexts& texts);

    /// The line of one side's money in the area: deal 0 at its left edge, the last deal at its right, the
    /// most money at the top and the least at the bottom of the range both sides cover.
    static QPolygonF MoneyLine(const std::vector<DealSums>& sums, bool player, const QRectF& area);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintMoney(QPainter& painter, const QRectF& area) const;
    void PaintLastGames(QPainter& painter, const QRectF& area) const;

    GameCourse shown;
    ChartTexts texts;
};
