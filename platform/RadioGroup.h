#pragma once

#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned box of radio buttons, one for each item, of which at most one is chosen; it starts with none.
// The buttons share the room inside the frame evenly, filling one column after the other.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    /// Makes one radio button for each caption, in order; none is chosen.
    void SetItems(const QStringList& captions);
    int ItemCount() const { return static_cast<int>(Buttons.size()); }
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    /// The button of an item.
    QRadioButton* ItemButton(int index) const;

    /// The chosen item, -1 when none is.
    int ItemIndex() const;
    /// Chooses an item; -1, or any number that is no item, chooses none.
    void SetItemIndex(int index);

    int Columns() const { return columns; }
    void SetColumns(int value);

    /// Where an item's button goes inside the group's contents (the room the style leaves under the caption
    /// and inside the frame): the rows share the height evenly, the columns the width, items filling one
    /// column after the other.
    static QRect ItemRect(const QRect& contents, int itemCount, int columns, int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeButtons();
    void KeepTabOnChosen();

    QButtonGroup* Group;
    QList<QRadioButton*> Buttons;
    int columns = 1;
};
