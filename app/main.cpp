#include "ClassicLook.h"
#include "ProgramVersion.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {
void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Poker"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
}

// --help and --version answer before the window system is opened, so that they work without a screen too.
// Everything else on the command line is left to QApplication, which takes Qt's own options (-platform,
// -style, ...). A start without arguments skips this, and costs nothing more.
void AnswerHelpOrVersion(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    SetIdentity();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Five-card draw poker for one player against the computer.\n"
        "Its settings file poker.ini is kept in the current folder; the installed poker command starts it\n"
        "in ~/.config/poker."));
    // Not Qt's own help option, which also offers --help-all for options of Qt that this parser, before
    // QApplication, does not know.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on the command line options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        AnswerHelpOrVersion(argc, argv);
    }
    QApplication application(argc, argv);
    SetIdentity();
    QGuiApplication::setDesktopFileName(QStringLiteral(POKER_APP_ID));
    ApplyClassicLook(application);
    // Read as PNG by name: a reader left to guess the format would first load every image plugin.
    QIcon icon;
    for (const QString& size : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("Icon*.png")})) {
        QImageReader reader(QStringLiteral(":/pictures/") + size, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    application.setWindowIcon(icon);

    TForm1 form;
    // The table sets itself up as it is shown (TForm1::event); the desktop gives it the focus.
    form.show();
    return application.exec();
}
