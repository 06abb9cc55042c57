#pragma once

#include "InterValues.h"
#include "PictureLibrary.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TColBtn;
class TQelPanel;

// The interface settings: the card back, the gradient, the rainbow's brightness, the solid colour, the
// colours of the table's messages and the two picture libraries. It works on copies in its own controls,
// with live previews, and changes nothing of the table itself; the main window hands it the table's values
// (SetTableValues) before showing it and applies what differs after OK.
//
// Its controls carry fixed object names, so the language switch finds them by name: "InterDlg"
// (the dialog itself), "GGB", "ColBtn1", "ColBtn2", "GCB", "ColBtn3", "GSB", "ColBtn4", "ColBtn5",
// "RubBox1", "GPB", "Button1", "Button2", "ColodaBox". The brightness group "GRB" builds its caption itself
// from BrightnessText.
class TInterDlg : public QDialog {
    Q_OBJECT
public:
    // The sizes the layout reads from the controls.
    struct Sizes {
        int ClientWidth = 0;
        int OuterWidth = 0; // the dialog's width with its frame
        QSize Back;         // the card back "BK5": every preview has its size
        QSize GGB;
        QSize GRB;
        QSize GCB;
        int GSBHeight = 0;
        int Label1Height = 0;
        QSize Button1; // Button2 has the same size
        QSize OKBtn;
        QSize CancelBtn;
    };
    // Where the layout puts the controls; group contents are in their group's coordinates.
    struct Placement {
        QRect RubBox1;
        std::array<QRect, 5> Images;
        QRect GGB, GRB, GCB, GSB, GPB, ColodaBox;
        QPoint Label1, Button1, Label2, Button2;
        QRect OKBtn, CancelBtn;
        int ClientHeight = 0;
    };

    explicit TInterDlg(QWidget* parent = nullptr);

    /// The table's values that every showing loads (and the texts of the language in use).
    void SetTableValues(const InterValues& values);
    /// The values as the dialog holds them now: what OK hands to the table.
    InterValues Values() const;
    /// The back picked in the dialog, 1 .. 5.
    int ChosenBack() const { return chosenBack; }

    /// Loads every control from the table's values and lays the dialog out.
    void FormActivate();
    /// Loads the five back previews from the card-face library named by Label2 and lays the dialog out.
    void Ress();
    void TrackBar1Change();
    void ColBtn1ColorChange();
    void ColBtn2ColorChange();
    void ColBtn3ColorChange();
    /// One of the five back previews was clicked: it becomes the chosen back.
    void Image1Click(QObject* sender);
    /// Lets the player choose another desktop-picture library from the previews of those found.
    void Button1Click();
    /// Lets the player choose another card-face library from the previews of those found; the back
    /// previews show its backs at once.
    void Button2Click();

    /// The arrangement of the dialog for the given sizes (divisions truncate toward zero).
    static Placement Layout(const Sizes& sizes);
    /// The frame of the chosen back: the preview's bounds grown by 5 on every side.
    static QRect BevelBounds(const QRect& image);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Arrange(const QSize& backSize);
    // The file name of the library of that kind the player chooses; empty when he chooses none.
    QString ChooseLibrary(PictureLibraryKind kind, const QString& current, const QString& fileDialogText);

    InterValues table;
    int chosenBack = 1;

    QGroupBox* RubBox1;
    std::array<QLabel*, 5> Images;
    QFrame* Bevel2;
    QGroupBox* GGB;
    TColBtn* ColBtn1;
    TQelPanel* QelPanel1;
    TColBtn* ColBtn2;
    QGroupBox* GRB;
    TQelPanel* QelPanel2;
    QSlider* TrackBar1;
    QGroupBox* GCB;
    TQelPanel* QelPanel3;
    TColBtn* ColBtn3;
    QGroupBox* GSB;
    TColBtn* ColBtn4;
    TColBtn* ColBtn5;
    QGroupBox* GPB;
    QLabel* Label1;
    QPushButton* Button1;
    QGroupBox* ColodaBox;
    QLabel* Label2;
    QPushButton* Button2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};
