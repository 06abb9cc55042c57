#include "ClassicLook.h"
#include "ProgramVersion.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Unit1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// The table while the event loop runs. Qt ends the process with exit() when its X connection breaks (the
// X server or the network went): the table then still writes what it holds, from an exit handler.
TForm1* runningTable = nullptr;

void WriteSettingsAtExit() {
    if (runningTable != nullptr) {
        runningTable->WriteSettingsAtTheEnd();
    }
}

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Poker"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
}

// --help and --version answer before the window system is opened, so that they work without a screen too.
// Everything else on the command line is left to QApplication, which takes Qt's own options (-platform,
// -style, ...). A start without arguments skips this, and costs nothing more.
void AnswerHelpOrVersion(int argc, char* argv[]) {
    // The installed command runs the program through a launcher, which says how the player named the
    // command; the usage line shows that name rather than the program's place inside the installation.
    const QByteArray typed = qgetenv("POKER_COMMAND");
    std::vector<char*> arguments(argv, argv + argc);
    if (!typed.isEmpty()) {
        arguments[0] = const_cast<char*>(typed.constData());
    }
    const QCoreApplication core(argc, arguments.data());
    SetIdentity();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Five-card draw poker for one player against the computer.\n"
        "Its settings file poker.ini is kept in the current folder; the installed poker command starts it\n"
        "in $XDG_CONFIG_HOME/poker, or ~/.config/poker."));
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
    // A second start in the folder of a running game shows that game's window instead.
    SingleInstance instance(QDir::currentPath());
    if (!instance.IsFirst()) {
        if (instance.AskFirstToShow()) {
            return 0;
        }
        std::fputs("poker: a game runs in this folder already, and does not answer\n", stderr);
        return 1;
    }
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
    QObject::connect(&instance, &SingleInstance::ShowRequested, &form, [&form] {
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        form.show();
        form.raise();
        form.activateWindow();
    });
    // A kill, the end of the session or a lost terminal saves everything as the close does. Quitting leaves
    // every event loop, a dialog's too.
    TerminationSignals endSignals;
    QObject::connect(&endSignals, &TerminationSignals::Received, &application,
                     [] { QCoreApplication::exit(0); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &form,
                     [&form] { form.WriteSettingsAtTheEnd(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form,
                     [&form](QSessionManager&) { form.WriteSettingsQuietly(); });
    runningTable = &form;
    std::atexit(WriteSettingsAtExit);
    // The table sets itself up as it is shown (TForm1::event); the desktop gives it the focus.
    form.show();
    const int exitCode = application.exec();
    runningTable = nullptr;
    return exitCode;
}
