#include "RealHost.h"

#include "Pause.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace {
// Message boxes belong to the window the user is looking at, as the desktop's own boxes do.
QWidget* DialogParent() {
    return QApplication::activeWindow();
}

// A message box is titled like the window it belongs to, in the language that window speaks.
QString Caption() {
    const QWidget* parent = DialogParent();
    return parent ? parent->windowTitle() : QGuiApplication::applicationName();
}
} // namespace

void RealHost::Sleep(int milliseconds) {
    PauseServingWindow(milliseconds);
}

void RealHost::ProcessMessages() {
    QCoreApplication::processEvents();
}

void RealHost::ShowMessage(const QString& text) {
    QMessageBox::information(DialogParent(), Caption(), text);
}

void RealHost::ShowTitledMessage(const QString& title, const QString& text) {
    QMessageBox::information(DialogParent(), title, text);
}

bool RealHost::Confirm(const QString& text) {
    return QMessageBox::question(DialogParent(), Caption(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

int RealHost::PixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

QImage RealHost::ScreenSnapshot(const QRect& rectangle) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    return screen->grabWindow(0, rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height())
        .toImage();
}

void RealHost::OpenAddress(const QString& address) {
    // A bare file name is a document that ships beside the program; anything with a scheme is a URL.
    const QUrl url(address);
    if (url.scheme().isEmpty()) {
        const QString local = QDir(QCoreApplication::applicationDirPath()).filePath(address);
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath()));
        return;
    }
    QDesktopServices::openUrl(url);
}
