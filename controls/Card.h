#pragma once

#include "Color.h"
#include "PaintCopy.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <cstdint>

class QEnterEvent;

// The playing card on the table, in three layers: TCustomCard paints one picture; TCard knows which card it
// is, holds its face and back, can lie sideways and runs the slide and turn-over animations; THotCard adds
// the mouse-over highlight and the exchange banner. The card is a child widget without a native window;
// where its picture covers it, it paints every pixel itself and the table under it is not painted.
//
// Pictures may have an alpha channel: transparent pixels (a card's rounded corners) show the table. A
// picture may also carry a device pixel ratio above 1 (ResourceLibrary::LoadBitmap(name, ratio) gives the
// deck's NAME@2x copy with ratio 2): the card's size is the picture's LogicalSize, so layout and animations
// are the same as with the plain picture, and on a high-density screen every pixel of the sharp copy is
// painted. The highlight, the banner and the sideways turn keep both the alpha and the ratio.
class TCustomCard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TCustomCard(QWidget* parent = nullptr);

    /// The picture the control paints (pixel size = logical size x its device pixel ratio).
    const QImage& Picture() const { return FPicture; }
    bool Stretch() const { return FStretch; }
    /// Paints the picture stretched over the control (true) or unscaled from the top-left corner (false).
    void SetStretch(bool value);
    /// The colour table of the picture; empty when the picture has none.
    QList<QRgb> GetPalette() const;

    int Tag = 0;

    /// Clicks the control as the mouse would: what a screen reader's press does.
    void PerformClick() { emit Click(); }

signals:
    /// The left mouse button was pressed and released on the control.
    void Click();
    /// The left mouse button was pressed twice in quick succession; the second press makes no Click.
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // To be called after FPicture changed: adjusts opacity and invalidates the control.
    void PictureChanged();

    QImage FPicture;

private:
    void UpdateOpacity();

    PaintCopy paintCopy; // FPicture in the screen's format: an animation paints it at every step
    bool FStretch = false;
    bool leftButtonDown = false;
};

/// The side a card shows (TCard::CardState): its back or its face. Other values leave the shown picture
/// alone.
enum class CardShows : std::uint8_t {
    Back = 0,
    Face = 1,
};

class TCard : public TCustomCard {
    Q_OBJECT
public:
    explicit TCard(QWidget* parent = nullptr);

    /// 0 no card, 1..52 the ordinary cards, 53 and above the jokers.
    std::uint8_t CardCode() const { return FCardCode; }
    /// 0 no card, 1..4 for an ordinary card, 5 for a joker.
    std::uint8_t Suit() const { return FSuit; }
    /// 0 no card, 2..14 for an ordinary card (14 the ace), 15 for a joker.
    std::uint8_t Rank() const { return FRank; }
    /// The face as it is shown (already turned when the card lies sideways).
    const QImage& FacePicture() const { return FFacePicture; }
    /// The back as it is shown (already turned when the card lies sideways).
    const QImage& BackPicture() const { return FBackPicture; }
    CardShows CardState() const { return FCardState; }
    bool Sideways() const { return FSideways; }

    virtual void SetCardState(CardShows state);
    virtual void SetFacePicture(const QImage& bitmap);
    virtual void SetBackPicture(const QImage& bitmap);
    virtual void SetSuitRank(std::uint8_t suit, std::uint8_t rank, CardShows state);
    virtual void UpdatePicture();
    virtual void SetCardCode(std::uint8_t code, CardShows state);
    virtual void MoveTo(int left, int top, int pause, int step, bool turnOver);
    virtual void FlipMoveTo(int left, int top, int pause, int step);
    virtual void FlipOver(int pause, bool horizontally);
    virtual void Rotate();

    /// The names a screen reader gives the two sides of the card; the owner knows the game's words.
    void SetSideNames(const QString& faceName, const QString& backName);
    /// The name of the side that shows now (the face's for a CardState of Face, else the back's).
    QString ShownSideName() const;

private:
    // One frame of an animation: the new bounds, painted at once, then the pause.
    void AnimationStep(int left, int top, int width, int height, int pause);

    std::uint8_t FCardCode = 0;
    std::uint8_t FSuit = 0;
    std::uint8_t FRank = 0;
    QImage FFacePicture;
    QImage FBackPicture;
    CardShows FCardState = CardShows::Back;
    bool FSideways = false;
    QString faceName;
    QString backName;
};

class THotCard : public TCard {
    Q_OBJECT
public:
    explicit THotCard(QWidget* parent = nullptr);

    bool HotMouse() const { return FHotMouse; }
    /// Used as plain RGB: a system colour is not translated.
    TColor HotMouseColor() const { return FHotMouseColor; }

    virtual void SetHotMouse(bool value);
    virtual void SetHotMouseColor(TColor value);
    /// Writes up to 10 characters on a band across the middle of the shown picture; switches HotMouse off.
    virtual void DrawBanner(const QString& text, TColor textColor, TColor bandColor, int fontSize, bool bold);
    /// Shows the plain face again when the face is up (removes a highlight or a banner).
    virtual void RestoreFace();
    void UpdatePicture() override;

    /// The text of the banner the card shows, empty when it shows none.
    const QString& Banner() const { return banner; }
    /// Whether a click puts a banner on the card or takes it off, as its owner decides; a screen reader
    /// then offers the card as a check box, checked while the banner shows.
    bool Checkable() const { return checkable; }
    void SetCheckable(bool value);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // While markable: Space marks, the arrows move the focus along the row.
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void SetBanner(const QString& text);
    void FocusNeighbour(int step);

    bool FHotMouse = false;
    TColor FHotMouseColor = clYellow;
    QString banner;
    bool checkable = false;
    bool wasOnTable = false;
};
