#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("Icon*.png")})) {
        icon.addFile(QStringLiteral(":/pictures/") + size);
    }
    application.setWindowIcon(icon);
    QMessageBox::information(nullptr, QStringLiteral("Poker"),
                             QStringLiteral("The card table is not built yet: this build holds the engine, "
                                            "the controls and the picture libraries only."));
    return 0;
}
