// The floor for start-up: the least a Qt Widgets program of this kind shows, a 600 x 450 main window with
// a menu bar and a few child widgets, and nothing read from disk.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Settings"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("A label"), central));
    layout->addStretch();
    layout->addWidget(new QPushButton(QStringLiteral("A button"), central));
    window.setCentralWidget(central);
    window.resize(600, 450);
    window.show();
    return application.exec();
}
