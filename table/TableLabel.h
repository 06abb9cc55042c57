#pragma once

#include "Color.h"

#include <QFont>
#include <QString>
#include <QWidget>

// A text on the table: transparent, as large as its text, drawn in the colour the player chose with a
// one-pixel halo in black or white, whichever stands out more from that colour, so that it reads on any
// background (solid, picture, gradient or rainbow).
class TableLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TableLabel(QWidget* parent = nullptr);

    const QString& Caption() const { return caption; }
    /// Shows the text and takes its size.
    void SetCaption(const QString& text);
    TColor FontColor() const { return fontColor; }
    void SetFontColor(TColor color);
    /// Sets the font and takes the size of the text in it.
    void SetTextFont(const QFont& font);

    /// The halo colour that contrasts more with the text colour: black or white.
    static QColor HaloColor(TColor textColor);

    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AutoSize();

    QString caption;
    TColor fontColor = clBlack;
};
