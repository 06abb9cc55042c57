#include "RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), Group(new QButtonGroup(this)) {
    // The classic frame runs through the middle of the caption instead of under it, which leaves the items
    // of a low group the room they need.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(this);
        setStyle(classic);
    }
    connect(Group, &QButtonGroup::idToggled, this, &TRadioGroup::KeepTabOnChosen);
}

void TRadioGroup::SetItems(const QStringList& captions) {
    qDeleteAll(Buttons);
    Buttons.clear();
    for (const QString& caption : captions) {
        auto* button = new QRadioButton(caption, this);
        Group->addButton(button, static_cast<int>(Buttons.size()));
        Buttons.append(button);
        button->show();
    }
    ArrangeButtons();
    KeepTabOnChosen();
}

QString TRadioGroup::ItemCaption(int index) const {
    return ItemButton(index) ? ItemButton(index)->text() : QString();
}

void TRadioGroup::SetItemCaption(int index, const QString& caption) {
    if (QRadioButton* button = ItemButton(index)) {
        button->setText(caption);
    }
}

QRadioButton* TRadioGroup::ItemButton(int index) const {
    return index >= 0 && index < Buttons.size() ? Buttons.at(index) : nullptr;
}

int TRadioGroup::ItemIndex() const {
    return Group->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QRadioButton* button = ItemButton(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last chosen button go; for a moment it is not exclusive.
    Group->setExclusive(false);
    for (QRadioButton* button : std::as_const(Buttons)) {
        button->setChecked(false);
    }
    Group->setExclusive(true);
    KeepTabOnChosen();
}

void TRadioGroup::SetColumns(int value) {
    columns = qMax(1, value);
    ArrangeButtons();
}

QRect TRadioGroup::ItemRect(const QRect& contents, int itemCount, int columns, int index) {
    // Clear of the frame's inner edge on both sides.
    constexpr int Inset = 4;
    const int rows = (itemCount + columns - 1) / columns;
    const int itemHeight = contents.height() / rows;
    // What the rows cannot share goes half above them, half below.
    const int top = contents.top() + (contents.height() % rows) / 2;
    const int itemWidth = (contents.width() - 2 * Inset) / columns;
    return QRect(contents.left() + Inset + (index / rows) * itemWidth, top + (index % rows) * itemHeight,
                 itemWidth, itemHeight);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The group box has moved its contents under a caption of the new size.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ArrangeButtons();
    }
}

void TRadioGroup::ArrangeButtons() {
    const int count = static_cast<int>(Buttons.size());
    for (int index = 0; index < count; ++index) {
        Buttons.at(index)->setGeometry(ItemRect(contentsRect(), count, columns, index));
    }
}

void TRadioGroup::KeepTabOnChosen() {
    // Tab comes into the group on its chosen item, or on the first while none is; the arrows move between
    // the items (an exclusive group's buttons answer them whatever their focus policy).
    const QRadioButton* stop = ItemButton(qMax(0, ItemIndex()));
    for (QRadioButton* button : std::as_const(Buttons)) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
