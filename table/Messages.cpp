// The table speaking to the player: the computer's messages on the message line, the three money
// pictures, and the brain beside the row whose turn it is.
#include "Unit1.h"

#include "Bitmap.h"
#include "Canvas.h"
#include "Host.h"
#include "TableLabel.h"
#include "TableLayout.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {
QSize TextExtentIn(const QFont& font, const QString& text) {
    QImage probe(1, 1, QImage::Format_RGB888);
    QPainter painter(&probe);
    TCanvas canvas(painter);
    canvas.Font.Font = font;
    return canvas.TextExtent(text);
}

// The plate on which an amount is written: light green digits with a dark green shadow on black, in a
// yellow rounded frame; on a grown table its font, its margins and its corners at the table's scale.
QImage MoneyPlate(std::int32_t value, int width, double scale) {
    const QString text = QString::number(value);
    QFont font = FontWithPointSize(QStringLiteral("MS Sans Serif"),
                                   GrownLength(CurrentHost().PixelsPerInch() >= 97 ? 14 : 16, scale));
    QSize extent = TextExtentIn(font, text);
    QImage plate(std::max(1, width), extent.height() + GrownLength(4, scale), QImage::Format_RGB888);
    // A sum too wide for the plate (a large start money, a side far below zero) is written smaller, so that
    // every digit shows inside the frame; the plate keeps its size.
    while (extent.width() > plate.width() - 4 && font.pointSize() > 1) {
        font.setPointSize(font.pointSize() - 1);
        extent = TextExtentIn(font, text);
    }
    QPainter painter(&plate);
    TCanvas canvas(painter);
    canvas.Font.Font = font;
    canvas.Brush.Color = clBlack;
    canvas.FillRect(0, 0, plate.width(), plate.height());
    canvas.Pen.Color = clYellow;
    const int corner = GrownLength(15, scale);
    canvas.RoundRect(0, 0, plate.width(), plate.height(), corner, corner);
    canvas.TransparentText = true;
    const int x = (plate.width() - extent.width()) / 2;
    const int y = (plate.height() - extent.height()) / 2;
    canvas.Font.Color = clGreen;
    canvas.TextOut(x, y, text);
    canvas.Font.Color = clLime;
    canvas.TextOut(x - 1, y - 1, text);
    return plate;
}

// Decoded once: every change of a sum redraws its plate, and the bank's box with it. On a high-density
// screen the sharp copy, of the same size on the screen.
const QImage& BankPicture(bool sharp) {
    static const QImage bank = LoadPicture(QStringLiteral(":/pictures/BANK.png"), 1);
    static const QImage sharpBank = LoadPicture(QStringLiteral(":/pictures/BANK.png"), 2);
    return sharp ? sharpBank : bank;
}

// On a grown table the bank picture is drawn smoothly from its sharp copy.
QImage GrownBankPicture(double scale, int ratio) {
    if (scale <= 1) {
        return BankPicture(ratio > 1);
    }
    const QImage& sharp = BankPicture(true);
    const QSize designed = LogicalSize(sharp);
    return ScaledBitmap(
        sharp, QSize(GrownLength(designed.width(), scale), GrownLength(designed.height(), scale)), ratio);
}
} // namespace

void TForm1::ShowSpeech(Speech slot) {
    // The variant comes from the running generator: reseeded from the clock in the millisecond of the
    // computer's decision, it would repeat that decision's draw and give the computer's hand away.
    const int variant = random.NextInt(5);
    state.Shown = slot;
    if (SpeechFirstId(slot) == 0) {
        return;
    }
    Label10->SetCaption(SpeechLine(slot, variant, state.ShowdownBank, state.LastRaise));
}

QString TForm1::SpeechLine(Speech slot, int variant, std::int32_t showdownBank, std::int32_t raise) const {
    const int firstId = SpeechFirstId(slot);
    if (firstId == 0) {
        return {};
    }
    QString text = texts.SpeechTexts[static_cast<std::size_t>(firstId - TextId::FirstSpeech + variant)];
    if (slot == Speech::ComputerWinsShowdown || slot == Speech::PlayerWinsShowdown) {
        text += QStringLiteral(" %1 ").arg(showdownBank) + texts.MoneyUnit;
    } else if (slot == Speech::ComputerBets || slot == Speech::ComputerRaises) {
        text += QStringLiteral(" %1 ").arg(raise) + texts.MoneyUnit;
    }
    return text;
}

void TForm1::MakeDigit(std::int32_t value, Plate where) {
    shownMoney[static_cast<std::size_t>(where) - 1] = value;
    NamePlate(where);
    const GrownTable grown = GrownTableAt(grownScale);
    const QImage plate = MoneyPlate(value, grown.PlateWidth, grown.Scale);
    const int ratio = devicePixelRatioF() > 1 ? 2 : 1;
    const QImage bank = GrownBankPicture(grown.Scale, ratio);
    const QSize bankSize = LogicalSize(bank);
    switch (where) {
    case Plate::Computer:
        Image4->setGeometry(grown.PlateLeft, grown.PlateMargin, plate.width(), plate.height());
        Image4->setPixmap(QPixmap::fromImage(plate));
        break;
    case Plate::Player:
        Image5->setGeometry(grown.PlateLeft, Panel2->height() - plate.height() - grown.PlateMargin,
                            plate.width(), plate.height());
        Image5->setPixmap(QPixmap::fromImage(plate));
        break;
    case Plate::Bank: {
        // The bank box: the bank picture on its own ground in a light and a dark frame, the plate below.
        const int margin = grown.PlateMargin;
        QImage box(QSize(plate.width(), bankSize.height() + plate.height() + 2 * margin + 1) * ratio,
                   QImage::Format_RGB888);
        box.setDevicePixelRatio(ratio);
        const QSize boxSize = LogicalSize(box);
        Image6->setGeometry(grown.PlateLeft, (Panel2->height() - boxSize.height()) / 2, boxSize.width(),
                            boxSize.height());
        {
            QPainter painter(&box);
            TCanvas canvas(painter);
            canvas.Brush.Color = clBtnFace;
            canvas.FillRect(0, 0, boxSize.width(), boxSize.height());
            canvas.Brush.Color = bank.isNull() ? clBtnFace : FromQColor(bank.pixelColor(1, 1));
            canvas.Pen.Color = cl3DLight;
            canvas.Rectangle(0, 0, boxSize.width() - 1, bankSize.height() + 2 * margin - 1);
            canvas.Pen.Color = clBtnShadow;
            canvas.Rectangle(1, 1, boxSize.width(), bankSize.height() + 2 * margin);
            canvas.Draw((boxSize.width() - bankSize.width()) / 2, margin, bank);
            canvas.Draw(0, boxSize.height() - plate.height(), plate);
        }
        Image6->setPixmap(QPixmap::fromImage(box));
        break;
    }
    }
}

void TForm1::Brain(Turn who) {
    Image2->hide();
    Image3->hide();
    if (who == Turn::Player) {
        Image3->show();
    } else if (who == Turn::Computer) {
        Image2->show();
    }
}
