// Full screen: the window fills its screen with the table laid out as in any large window, and goes back
// to the window it was, maximised or at its place and size, which the settings keep meanwhile.
#include "Unit1.h"

#include "Place.h"

#include <QAction>
#include <QMenu>

void TForm1::CreateFullScreenItem(QMenu* options) {
    FullScreen1 = AddItem(options, "FullScreen", QStringLiteral("Full screen"));
    FullScreen1->setCheckable(true);
    FullScreen1->setShortcut(Qt::Key_F11);
    connect(FullScreen1, &QAction::triggered, this, &TForm1::FullScreenClick);
}

void TForm1::FullScreenClick() {
    if (isFullScreen()) {
        LeaveFullScreen();
        return;
    }
    maximizedBeforeFullScreen = isMaximized();
    if (!maximizedBeforeFullScreen) {
        boundsBeforeFullScreen = QRect(pos(), size());
    }
    EnterFullScreen();
}

void TForm1::EnterFullScreen() {
    showFullScreen();
    FullScreen1->setChecked(true);
}

void TForm1::LeaveFullScreen() {
    if (maximizedBeforeFullScreen) {
        showMaximized();
    } else {
        showNormal();
        move(boundsBeforeFullScreen.topLeft());
        resize(boundsBeforeFullScreen.size());
    }
    FullScreen1->setChecked(false);
}
