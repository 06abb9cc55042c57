#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Poker"),
                             QStringLiteral("The card table is not built yet: this build holds the engine, "
                                            "the controls and the picture libraries only."));
    return 0;
}
