/*
 * Draws a game's money course and its last results, and puts the same facts into words. ShowCourse
 * stores a copy of the course and texts, sets the accessible name and description from the two
 * summaries and asks for a repaint; paintEvent then splits the widget between PaintMoney and
 * PaintLastGames. The lines, the scale and the dotted start line share MoneyRange and MoneyY, so
 * they agree on where an amount lies. Painting needs at least one entry in the sums, the start
 * money.
 */
#include "GameChart.h"

#include "Canvas.h"
#include "Color.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
// The plates' colours: green digits on black in a yellow frame; the computer's line takes the table's red.
const QColor Ground = ToQColor(clBlack);
const QColor Frame = ToQColor(clYellow);
const QColor PlayerColour = ToQColor(clLime);
const QColor ComputerColour = ToQColor(clRed);
const QColor StartColour = ToQColor(clGreen);

constexpr int Margin = 10;
constexpr int ScaleWidth = 52;      // the money written left of the lines
constexpr int LegendHeight = 22;    // the sides' names over the lines
constexpr int LastGamesHeight = 84; // the strip of the last games, its title included
// Height kept free between the money lines and the last games, where the deal numbers and the
// axis's name are drawn.
constexpr int TitleHeight = 18;
constexpr int MostBarWidth = 18;

// In Russian counting 21 is singular, but 111 leaves 11 when divided by a hundred and so is
// plural. Zero is plural either way.
bool TakesSingular(int deals, bool russianCounting) {
    if (russianCounting) {
        return deals % 10 == 1 && deals % 100 != 11;
    }
    return deals == 1;
}

// The money's range both sides cover, widened where it is a single value so that the lines lie inside.
std::pair<double, double> MoneyRange(const std::vector<DealSums>& sums) {
    double least = sums.front().Player;
    double most = least;
    for (const DealSums& deal : sums) {
        least = std::min({least, double(deal.Player), double(deal.Computer)});
        most = std::max({most, double(deal.Player), double(deal.Computer)});
    }
    // Equal sums of 500 give a range of 499 to 501: the line runs at mid-height and MoneyY does
    // not divide by zero.
    if (most - least < 1) {
        least -= 1;
        most += 1;
    }
    return {least, most};
}

// Pixel rows grow downwards, so the share of the range is taken off the bottom: in a range of 400
// to 600, 450 lies a quarter of the way up, 25 pixels above the bottom of an area 100 high.
double MoneyY(double money, const std::pair<double, double>& range, const QRectF& area) {
    return area.bottom() - (money - range.first) / (range.second - range.first) * area.height();
}
} // namespace

QString DealCount(int deals, const ChartTexts& texts) {
    return (TakesSingular(deals, texts.RussianCounting) ? texts.OneDeal : texts.ManyDeals).arg(deals);
}

QString ChartSummary(const GameCourse& course, const ChartTexts& texts) {
    const QString deals = DealCount(course.Deals(), texts);
    const std::int32_t ahead = course.PlayerAhead();
    if (ahead == 0) {
        return texts.Even.arg(deals);
    }
    // The first arg fills %1 with the amount, the second %2 with the worded deals. Widening to 64
    // bits before qAbs keeps the lowest 32-bit value from overflowing.
    return (ahead > 0 ? texts.Ahead : texts.Behind).arg(qAbs(qint64(ahead))).arg(deals);
}

QString LastGamesSummary(const GameCourse& course, const ChartTexts& texts) {
    const std::vector<GameResult>& games = course.LastGames();
    if (games.empty()) {
        return texts.NoGames;
    }
    const auto won =
        std::count_if(games.begin(), games.end(), [](const GameResult& game) { return game.Won; });
    const auto lost = static_cast<qint64>(games.size()) - won;
    return texts.LastGames.arg(won).arg(lost);
}

GameChart::GameChart(QWidget* parent) : QWidget(parent) {
    // At this size the lines still get 288 by 96 pixels: 360 less two margins and the scale, 240
    // less two margins, the legend, the last games and the row of deal numbers.
    setMinimumSize(360, 240);
    setFont(FontWithPixelHeight(QStringLiteral("MS Sans Serif"), 11));
}

QSize GameChart::sizeHint() const {
    return {520, 340};
}

void GameChart::ShowCourse(const GameCourse& course, const ChartTexts& chartTexts) {
    shown = course;
    texts = chartTexts;
    setAccessibleName(ChartSummary(course, texts));
    setAccessibleDescription(LastGamesSummary(course, texts));
    update();
}

QPolygonF GameChart::MoneyLine(const std::vector<DealSums>& sums, bool player, const QRectF& area) {
    QPolygonF line;
    if (sums.empty()) {
        return line;
    }
    const auto range = MoneyRange(sums);
    // Five entries over 400 pixels stand 100 apart; a single entry gets step 0 instead of a
    // division by zero and lies on the left edge.
    const double step = sums.size() > 1 ? area.width() / double(sums.size() - 1) : 0;
    for (std::size_t deal = 0; deal < sums.size(); ++deal) {
        const double money = player ? sums[deal].Player : sums[deal].Computer;
        line << QPointF(area.left() + step * double(deal), MoneyY(money, range, area));
    }
    return line;
}

void GameChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Ground);
    painter.setPen(QPen(Frame, 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards centres the one-pixel pen on a pixel at scale 1, so antialiasing does
    // not spread the straight edges over two.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    const QRectF inside = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    const QRectF money(inside.left() + ScaleWidth, inside.top() + LegendHeight, inside.width() - ScaleWidth,
                       inside.height() - LegendHeight - LastGamesHeight - TitleHeight);
    PaintMoney(painter, money);
    PaintLastGames(painter,
                   QRectF(inside.left(), inside.bottom() - LastGamesHeight, inside.width(), LastGamesHeight));
}

void GameChart::PaintMoney(QPainter& painter, const QRectF& area) const {
    const std::vector<DealSums>& sums = shown.Sums();
    const auto range = MoneyRange(sums);
    // The painter starts with the widget's font, so these metrics measure the text that drawText
    // puts out.
    const QFontMetrics metrics(font());

    // The legend: each side's name in its line's colour.
    painter.setPen(PlayerColour);
    painter.drawText(QPointF(area.left(), area.top() - 8), texts.Player);
    painter.setPen(ComputerColour);
    painter.drawText(QPointF(area.left() + metrics.horizontalAdvance(texts.Player) + 24, area.top() - 8),
                     texts.Computer);

    // The frame of the lines, the start money dotted across, the range and the start money on the scale.
    painter.setPen(QPen(Frame, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    // Start gives both sides the same money, so the player's first entry serves for both.
    const double startY = MoneyY(sums.front().Player, range, area);
    painter.setPen(QPen(StartColour, 1, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), startY), QPointF(area.right(), startY));
    painter.setPen(Frame);
    const auto scaleText = [&](double money, double y) {
        const QString text = QString::number(qint64(money));
        painter.drawText(
            QPointF(area.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0), text);
    };
    scaleText(range.second, area.top());
    scaleText(range.first, area.bottom());
    // Left out within a text height of either end, where it would run into the most or the least
    // amount.
    if (startY > area.top() + metrics.height() && startY < area.bottom() - metrics.height()) {
        scaleText(sums.front().Player, startY);
    }
    // The deals under the line: the first, the last and the axis's name.
    const QString last = QString::number(shown.Deals());
    painter.drawText(QPointF(area.left(), area.bottom() + metrics.ascent() + 3), QStringLiteral("0"));
    painter.drawText(
        QPointF(area.right() - metrics.horizontalAdvance(last), area.bottom() + metrics.ascent() + 3), last);
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(texts.DealsAxis) / 2.0,
                             area.bottom() + metrics.ascent() + 3),
                     texts.DealsAxis);

    // The computer's line first, so that the player's lies over it where they meet.
    for (const bool player : {false, true}) {
        painter.setPen(QPen(player ? PlayerColour : ComputerColour, 2));
        const QPolygonF line = MoneyLine(sums, player, area);
        // Before the first deal ends there is one point, for which a polyline would show no line,
        // so a dot marks it.
        if (line.size() == 1) {
            painter.drawEllipse(line.front(), 2, 2);
        } else {
            painter.drawPolyline(line);
        }
    }
}

void GameChart::PaintLastGames(QPainter& painter, const QRectF& area) const {
    const QFontMetrics metrics(font());
    painter.setPen(Frame);
    painter.drawText(QPointF(area.left(), area.top() + metrics.ascent()), texts.LastGamesTitle);
    const QRectF bars = area.adjusted(ScaleWidth, metrics.height() + 4, 0, 0);
    const std::vector<GameResult>& games = shown.LastGames();
    // Must return before max_element, which gives end() for an empty list, and that is
    // dereferenced below.
    if (games.empty()) {
        painter.drawText(bars, Qt::AlignLeft | Qt::AlignVCenter, texts.NoGames);
        return;
    }
    const int longest =
        std::max_element(games.begin(), games.end(), [](const GameResult& a, const GameResult& b) {
            return a.Deals < b.Deals;
        })->Deals;
    // Divided by the number of games kept, not the number present, so bars keep their width as
    // games are added.
    const double slot = std::min<double>(MostBarWidth + 4, bars.width() / KeptGames);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < games.size(); ++i) {
        // With a longest game of 20 deals and 60 pixels of height, 5 deals make a bar of 15; very
        // short games still get 2 pixels.
        const double height = std::max(2.0, bars.height() * games[i].Deals / std::max(longest, 1));
        painter.setBrush(games[i].Won ? PlayerColour : ComputerColour);
        painter.drawRect(QRectF(bars.left() + slot * double(i), bars.bottom() - height, slot - 4, height));
    }
    painter.setPen(QPen(Frame, 1));
    painter.drawLine(bars.bottomLeft(), QPointF(bars.left() + slot * KeptGames, bars.bottom()));
    // The longest game's length beside the bars, so that their heights read as deals.
    const QString longestText = DealCount(longest, texts);
    painter.drawText(QPointF(bars.left() + slot * double(games.size()) + 6, bars.top() + metrics.ascent()),
                     longestText);
}
