#pragma once

#include "Color.h"
#include "ProgramVersion.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QLabel;
class QPainter;
class QPushButton;
class TPictPanel;
class TQelLabel;

// The texts of the about box, from the language in use.
struct AboutTexts {
    QString Caption;      // the dialog's caption
    QString ProgramTitle; // the program's name; the box adds the version
    QString Author;       // the author line
    QString MailAddress;  // address and hint of the "Mail" link
    QString HomeAddress;  // address and hint of the "Home page" link
    // The button's and the links' captions and the copyright line, in the language in use.
    QString OkCaption = QStringLiteral("OK");
    QString MailCaption = QStringLiteral("Mail");
    QString HomePageCaption = QStringLiteral("Home page");
    QString Copyright = QStringLiteral("Copyright (C) The Poker developers");
    QString Version = QLatin1String(ProgramVersion); // the box shows " v." and it after the name
};

// The about box: the program's name and version, the author and two links, over a picture of its own that
// looks like tinted glass over the main window (a tinted snapshot of the main window's place on the
// screen, taken when the box is shown, with three cards blended in). Dragging the box recomposes the
// picture from that snapshot, so the glass keeps showing what lies under it. The main window builds one
// for each showing and lets it go afterwards: `TOKDlg dialog(*this, texts); dialog.exec();`.
class TOKDlg : public QDialog {
    Q_OBJECT
public:
    // A card picture and its place as fractions of the panel's width and height.
    struct CardPicture {
        QImage Picture;
        double X = 0;
        double Y = 0;
    };
    using CardPictures = std::array<CardPicture, 3>;

    static constexpr TColor BackgroundColor = RGBColor(50, 50, 100);
    static constexpr TColor TintColor = RGBColor(51, 85, 153);
    static constexpr double SnapshotWeight = 0.6;

    /// Builds the box over the main window with the given texts and loads its card pictures.
    TOKDlg(QWidget& mainWindow, const AboutTexts& texts);

    /// Sizes the bitmap to the screen rectangle, copies the screen's pixels there into it and mixes every
    /// pixel with the colour: channel := truncated (channel x weight + colour channel x (1 - weight)), the
    /// weight taken to whole percent. The bitmap is left empty when the screen gives nothing usable.
    void GetImage(QImage& bitmap, TColor color, double weight, const QRect& rectangle);
    /// Opens the clicked link's address when it is safe to open.
    void QelLabel1Click(QObject* sender);

    /// The three cards from the named picture library, in the order they are blended; empty pictures when
    /// the library cannot be loaded or lacks one.
    static CardPictures LoadCardPictures(const QString& libraryName);
    /// The box's picture: the background colour, the snapshot with its top-left corner at the given point,
    /// and the cards blended half and half at their places.
    static QImage Compose(const QSize& size, const QImage& snapshot, const QPoint& snapshotCorner,
                          const CardPictures& cards);
    /// The top-left corner of a card at the given fractions of the picture's size (truncated).
    static QPoint CardCorner(const QSize& size, double x, double y);
    /// True when the address may be opened: an http, https or mailto address, or a file inside the
    /// program's folder (named relative to it).
    static bool IsSafeAddress(const QString& address, const QString& programFolder);
    /// False when a screen snapshot shows nothing: empty, or black all over (what a refused capture gives).
    static bool IsUsableSnapshot(const QImage& snapshot);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Enter or Space on a link that has the focus opens it, as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CentreOverMainWindow();
    void TakeSnapshot();
    void pp1QelPaint(TPictPanel& sender, QPainter& painter);

    QWidget& mainWindow;
    QImage snapshot;
    QPoint snapshotCorner; // where the snapshot lies on the screen
    CardPictures cards;

    TPictPanel* pp1;
    TQelLabel* QelLabel1;
    TQelLabel* QelLabel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKBtn;
};
