#include "MenuIcons.h"

#include <QApplication>
#include <QMenu>
#include <QProxyStyle>

namespace {
// The application's style, but for the size of a menu item's picture: the menu lays out its rows and
// draws its pictures at the small-icon size.
class MenuIconStyle final : public QProxyStyle {
public:
    explicit MenuIconStyle(int size) : QProxyStyle(QApplication::style()->name()), iconSize(size) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_SmallIconSize ? iconSize : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int iconSize;
};
} // namespace

void SetMenuIconSize(QMenu& menu, int size) {
    auto* style = new MenuIconStyle(size);
    style->setParent(&menu);
    menu.setStyle(style);
}
