#pragma once

#include <QPushButton>

// A push button that paints every pixel itself. It keeps the size it is given (layouts ask for exactly that),
// and repaints when it is enabled or disabled or gets another font. Everything else (caption, click, default
// button, tab order) is the push button's own; Qt already repaints when the default-button state changes.
class OwnerDrawButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit OwnerDrawButton(QWidget* parent = nullptr);

    /// The button's present size.
    QSize sizeHint() const override;

    int Tag = 0;

protected:
    void changeEvent(QEvent* event) override;
};
