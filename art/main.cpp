#include "PackCommand.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // The packer draws into pictures only and must run where there is no screen, as in a build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunPackCommand(QGuiApplication::arguments());
}
