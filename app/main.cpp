#include "AnimationTuning.h"
#include "ClassicLook.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit5.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    TuneForAnimation();
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Poker"));
    ApplyClassicLook(application);
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("Icon*.png")})) {
        icon.addFile(QStringLiteral(":/pictures/") + size);
    }
    application.setWindowIcon(icon);

    TForm1 form;
    // The rules and interface dialogs live for the whole run, hidden until they are opened, so that the
    // language switch can set their texts at any time.
    new TGameDlg(&form);
    new TInterDlg(&form);
    form.show();
    // Without a window manager the window is not activated by itself, and the first activation is what
    // starts the game.
    form.activateWindow();
    return application.exec();
}
