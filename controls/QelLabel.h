#pragma once

#include "Color.h"

#include <QLabel>
#include <QString>

// A text label that shows its text in another colour while the mouse pointer is over it, and carries an
// address for its owner to open when it is clicked. It opens nothing itself.
class TQelLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TQelLabel(QWidget* parent = nullptr);

    /// The text colour while the pointer is over the label.
    TColor HotColor() const { return hotColor; }
    /// Takes effect at the next time the pointer enters.
    void SetHotColor(TColor value) { hotColor = value; }

    /// The colour the text is drawn in now.
    TColor FontColor() const;
    /// Draws the text in the colour; set while the pointer is outside, it also becomes the colour to return
    /// to.
    void SetFontColor(TColor color);

    /// An address (mail or web) for the owner to open.
    QString Addres;
    int Tag = 0;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TColor hotColor = clYellow;
    TColor normalColor;
    bool hot = false;
};
