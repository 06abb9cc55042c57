#include "Card.h"

#include "AccessibleControls.h"
#include "Bitmap.h"
#include "Canvas.h"
#include "Host.h"
#include "Pace.h"
#include "Rounding.h"
#include "Sounds.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The highlight keeps 65 % of every channel and mixes in 35 % of the highlight colour.
constexpr int HighlightKeepPercent = 65;
constexpr int BannerLength = 10;
// A flip runs ten frames to the sliver and ten frames back.
constexpr int FlipHalfSteps = 10;

// The pixel height of a font of the given point size on the screen, rounded as the desktop's font sizes are
// (at least one pixel).
int PointsToPixels(int points) {
    return std::max(1, (points * CurrentHost().PixelsPerInch() + 36) / 72);
}
} // namespace

TCustomCard::TCustomCard(QWidget* parent) : QWidget(parent) {
    resize(59, 80);
    UpdateOpacity();
}

void TCustomCard::SetStretch(bool value) {
    if (value == FStretch) {
        return;
    }
    FStretch = value;
    UpdateOpacity();
    update();
}

QList<QRgb> TCustomCard::GetPalette() const {
    return FPicture.colorTable();
}

void TCustomCard::PictureChanged() {
    UpdateOpacity();
    update();
}

// Where the picture covers the whole control nothing of the table needs painting under it; where it does
// not (an empty picture, a back smaller than the face, transparent corners) the table shows through
// instead of whatever the screen held there before.
void TCustomCard::UpdateOpacity() {
    const QSize pictureSize = LogicalSize(FPicture);
    const bool covers = !FPicture.isNull() && !FPicture.hasAlphaChannel() &&
                        (FStretch || (pictureSize.width() >= width() && pictureSize.height() >= height()));
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TCustomCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    const QImage& picture = paintCopy.Of(FPicture);
    if (FStretch) {
        canvas.StretchDraw(0, 0, width(), height(), picture);
    } else {
        canvas.Draw(0, 0, picture);
    }
}

void TCustomCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateOpacity();
}

void TCustomCard::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown = true;
    }
    QWidget::mousePressEvent(event);
}

// The second press of a double click is the double click itself, not another click: a fast double click
// on a card must not mark it and unmark it again.
void TCustomCard::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftButtonDown = false;
    }
    emit DblClick();
}

void TCustomCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked =
        event->button() == Qt::LeftButton && leftButtonDown && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        leftButtonDown = false;
    }
    QWidget::mouseReleaseEvent(event);
    if (clicked) {
        emit Click();
    }
}

TCard::TCard(QWidget* parent) : TCustomCard(parent) {}

void TCard::SetCardState(CardShows state) {
    const QString nameBefore = ShownSideName();
    FCardState = state;
    UpdatePicture();
    if (ShownSideName() != nameBefore) {
        NotifyAccessible(this, QAccessible::NameChanged);
    }
}

void TCard::SetSideNames(const QString& face, const QString& back) {
    const QString nameBefore = ShownSideName();
    faceName = face;
    backName = back;
    if (ShownSideName() != nameBefore) {
        NotifyAccessible(this, QAccessible::NameChanged);
    }
}

QString TCard::ShownSideName() const {
    return FCardState == CardShows::Face ? faceName : backName;
}

void TCard::SetFacePicture(const QImage& bitmap) {
    // A face that a deck lacks comes as an empty picture; it must not shrink the card to nothing. A sharp
    // picture for a high-density screen gives the card the same size as the plain one.
    if (!bitmap.isNull()) {
        const QSize size = LogicalSize(bitmap);
        if (FSideways) {
            resize(size.height(), size.width());
        } else {
            resize(size);
        }
    }
    FFacePicture = bitmap;
    if (FSideways) {
        RotateBitmap(FFacePicture, 90);
    }
}

void TCard::SetBackPicture(const QImage& bitmap) {
    FBackPicture = bitmap;
    if (FSideways) {
        RotateBitmap(FBackPicture, 90);
    }
}

void TCard::SetSuitRank(std::uint8_t suit, std::uint8_t rank, CardShows state) {
    const auto code = static_cast<std::uint8_t>(suit > 4 ? 53 : (rank - 2) * 4 + suit);
    SetCardCode(code, state);
}

void TCard::UpdatePicture() {
    if (FCardState == CardShows::Back) {
        FPicture = FBackPicture;
    } else if (FCardState == CardShows::Face) {
        FPicture = FFacePicture;
    }
    PictureChanged();
}

void TCard::SetCardCode(std::uint8_t code, CardShows state) {
    FCardCode = code;
    if (code == 0) {
        FSuit = 0;
        FRank = 0;
    } else if (code > 52) {
        FSuit = 5;
        FRank = 15;
    } else {
        FSuit = code % 4 == 0 ? 4 : code % 4;
        FRank = (code - 1) / 4 + 2;
    }
    SetCardState(state);
}

void TCard::AnimationStep(int left, int top, int width, int height, int pause) {
    setGeometry(left, top, width, height);
    repaint();
    CurrentHost().Sleep(pause);
}

// A step length of 0 or less cannot divide the way into steps: the card is placed at once.
void TCard::MoveTo(int left, int top, int pause, int step, bool turnOver) {
    if (turnOver) {
        SetCardState(FCardState == CardShows::Back ? CardShows::Face : CardShows::Back);
    }
    const int dx = x() - left;
    const int dy = y() - top;
    if (dx != 0 || dy != 0) {
        PlaySound(Sound::Slide);
    }
    const int distance = Rounded(std::sqrt(double(dx) * dx + double(dy) * dy));
    const int pacedStep = PacedSlideStep(CurrentPace(), step, pause);
    const int steps = pacedStep > 0 ? Rounded(double(distance) / pacedStep) : 0;
    if (steps > 0) {
        const int sx = Rounded(double(dx) / steps);
        const int sy = Rounded(double(dy) / steps);
        for (int i = 0; i < steps; ++i) {
            AnimationStep(x() - sx, y() - sy, width(), height(), pause);
        }
    }
    // The rounded steps may fall short of the target or pass it; the last placement is exact.
    setGeometry(left, top, width(), height());
    repaint();
}

// The card narrows at its right edge while its left edge follows the path, shows the other side at the
// half-way point and widens again; a way too short for two frames each side turns it without animation.
void TCard::FlipMoveTo(int left, int top, int pause, int step) {
    PlaySound(Sound::Slide);
    PlaySound(Sound::Turn);
    const int dx = x() - left;
    const int dy = y() - top;
    const int half = Rounded(std::sqrt(double(dx) * dx + double(dy) * dy) / 2);
    const int pacedStep = PacedSlideStep(CurrentPace(), step, pause);
    const int steps = pacedStep > 0 ? Rounded(double(half) / pacedStep) : 0;
    if (steps <= 1) {
        SetCardState(FCardState == CardShows::Back ? CardShows::Face : CardShows::Back);
    } else {
        SetStretch(true);
        const int dw = width() / steps;
        const int fullWidth = width();
        const int sx = Rounded(double(dx) / steps / 2);
        const int sy = Rounded(double(dy) / steps / 2);
        for (int i = 0; i < steps; ++i) {
            AnimationStep(x() - sx, y() - sy, width() - dw, height(), pause);
        }
        resize(1, height());
        SetCardState(FCardState == CardShows::Back ? CardShows::Face : CardShows::Back);
        repaint();
        for (int i = 0; i < steps; ++i) {
            AnimationStep(x() - sx, y() - sy, width() + dw, height(), pause);
        }
        resize(fullWidth, height());
        SetStretch(false);
    }
    setGeometry(left, top, width(), height());
    repaint();
}

// The squeeze stays centred: each frame takes d pixels off both sides, then gives them back. A card
// smaller than twenty pixels in that direction gets d = 0 and still takes its twenty pauses. At a pace
// without frames the card shows its other side at once.
void TCard::FlipOver(int pause, bool horizontally) {
    PlaySound(Sound::Turn);
    if (!PaceAnimates(CurrentPace())) {
        SetCardState(FCardState == CardShows::Face ? CardShows::Back : CardShows::Face);
        return;
    }
    SetStretch(true);
    if (horizontally) {
        const int startLeft = x();
        const int startWidth = width();
        const int d = startWidth / (2 * FlipHalfSteps);
        for (int i = 0; i < FlipHalfSteps; ++i) {
            AnimationStep(x() + d, y(), width() - 2 * d, height(), pause);
        }
        SetCardState(FCardState == CardShows::Face ? CardShows::Back : CardShows::Face);
        for (int i = 0; i < FlipHalfSteps; ++i) {
            AnimationStep(x() - d, y(), width() + 2 * d, height(), pause);
        }
        setGeometry(startLeft, y(), startWidth, height());
    } else {
        const int startTop = y();
        const int startHeight = height();
        const int d = startHeight / (2 * FlipHalfSteps);
        for (int i = 0; i < FlipHalfSteps; ++i) {
            AnimationStep(x(), y() + d, width(), height() - 2 * d, pause);
        }
        SetCardState(FCardState == CardShows::Face ? CardShows::Back : CardShows::Face);
        for (int i = 0; i < FlipHalfSteps; ++i) {
            AnimationStep(x(), y() - d, width(), height() + 2 * d, pause);
        }
        setGeometry(x(), startTop, width(), startHeight);
    }
    SetStretch(false);
}

// An upright card turns a quarter anticlockwise, a sideways one three quarters, so two calls restore it.
void TCard::Rotate() {
    setGeometry(x(), y(), height(), width());
    const int angle = FSideways ? 270 : 90;
    RotateBitmap(FBackPicture, angle);
    RotateBitmap(FFacePicture, angle);
    FSideways = !FSideways;
    UpdatePicture();
}

THotCard::THotCard(QWidget* parent) : TCard(parent) {}

void THotCard::SetHotMouse(bool value) {
    FHotMouse = value;
    if (!value) {
        RestoreFace();
    }
}

void THotCard::SetHotMouseColor(TColor value) {
    FHotMouseColor = value;
}

void THotCard::DrawBanner(const QString& text, TColor textColor, TColor bandColor, int fontSize, bool bold) {
    const QString shown = text.left(BannerLength);
    if (FHotMouse) {
        SetHotMouse(false);
    }
    // The stored pictures share their pixels with FPicture until it is drawn on; drawing detaches it.
    ConvertToPaintable(FPicture);
    if (!FPicture.isNull()) {
        QPainter painter(&FPicture);
        TCanvas canvas(painter);
        QFont font = FontWithPixelHeight(QStringLiteral("Times New Roman"), PointsToPixels(fontSize));
        font.setBold(bold);
        canvas.Font.Font = font;
        canvas.Font.Color = textColor;
        const QSize extent = canvas.TextExtent(shown);
        const int tx = (width() - extent.width()) / 2;
        const int top = (height() - extent.height()) / 2;
        const int bottom = top + extent.height();
        canvas.Pen.Color = bandColor;
        canvas.Brush.Color = bandColor;
        canvas.FillRect(1, top, width() - 1, bottom);
        canvas.TextOut(tx, top, shown);
    }
    PictureChanged();
    SetBanner(shown);
}

void THotCard::RestoreFace() {
    if (CardState() == CardShows::Face) {
        FPicture = FacePicture();
        PictureChanged();
        SetBanner(QString());
    }
}

void THotCard::UpdatePicture() {
    TCard::UpdatePicture();
    SetBanner(QString());
}

void THotCard::SetCheckable(bool value) {
    if (value == checkable) {
        return;
    }
    checkable = value;
    // A card that a click marks takes the keyboard focus too, so that a screen reader's user reaches it.
    setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
    if (!value && window()->focusWidget() == this) {
        clearFocus();
    }
    QAccessible::State changed;
    changed.checkable = true;
    changed.focusable = true;
    NotifyStateChange(this, changed);
}

void THotCard::keyPressEvent(QKeyEvent* event) {
    if (!checkable) {
        TCard::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) {
            PerformClick();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        FocusNeighbour(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        FocusNeighbour(1);
        return;
    default:
        TCard::keyPressEvent(event); // the window's keys (Enter, 1..5) go on to it
        return;
    }
}

void THotCard::FocusNeighbour(int step) {
    // The markable cards of the row, left to right; the arrows go round it.
    QList<THotCard*> row;
    for (THotCard* card : parentWidget()->findChildren<THotCard*>(Qt::FindDirectChildrenOnly)) {
        if (card->Checkable() && card->isVisible()) {
            row.append(card);
        }
    }
    std::sort(row.begin(), row.end(), [](const THotCard* a, const THotCard* b) { return a->x() < b->x(); });
    const qsizetype here = row.indexOf(this);
    if (here >= 0) {
        row[(here + step + row.size()) % row.size()]->setFocus(Qt::TabFocusReason);
    }
}

void THotCard::moveEvent(QMoveEvent* event) {
    TCard::moveEvent(event);
    // A card that slides onto the table or off it comes into a screen reader's sight or leaves it.
    const bool onTable = parentWidget() && parentWidget()->rect().intersects(geometry());
    if (onTable != wasOnTable) {
        wasOnTable = onTable;
        QAccessible::State changed;
        changed.offscreen = true;
        NotifyStateChange(this, changed);
    }
}

void THotCard::SetBanner(const QString& text) {
    if (text == banner) {
        return;
    }
    const bool wasShown = !banner.isEmpty();
    banner = text;
    NotifyAccessible(this, QAccessible::DescriptionChanged);
    if (wasShown != !banner.isEmpty()) {
        QAccessible::State changed;
        changed.checked = true;
        NotifyStateChange(this, changed);
    }
}

void THotCard::enterEvent(QEnterEvent* event) {
    TCard::enterEvent(event);
    if (!FHotMouse || CardState() != CardShows::Face) {
        return;
    }
    // Tinting detaches FPicture from the stored face, which stays clean.
    TintBitmap(FPicture, FHotMouseColor, HighlightKeepPercent);
    PictureChanged();
}

void THotCard::leaveEvent(QEvent* event) {
    TCard::leaveEvent(event);
    if (FHotMouse) {
        RestoreFace();
    }
}
