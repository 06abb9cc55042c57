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

    /// The size of a label showing that text in that font: the text with its halo on every side.
    static QSize SizeFor(const QFont& font, const QString& text);

    /// The halo colour that contrasts more with the text colour: black or white.
    static QColor HaloColor(TColor textColor);

    /// What a screen reader says before the text ("Your hand"); its name is the heading, a colon and the
    /// text (either alone while the other is empty).
    void SetHeading(const QString& heading);
    QString SpokenText() const;
    /// Makes every table label answer a screen reader; the first call does it.
    static void InstallAccessibility();

    int Tag = 0;

signals:
    /// A new text shows (not sent for an empty one): what a screen reader is to hear unasked, when the
    /// owner passes it on.
    void CaptionShown(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AutoSize();

    QString caption;
    TColor fontColor = clBlack;
    QString heading;
};
