// The settings file: read once at the first activation into the game's values and the controls that hold
// the looks, written back when the table closes, and with the record whenever the record counts something,
// so that a game that is killed loses at most the deal in progress.
#include "Unit1.h"

#include "Host.h"
#include "IniFile.h"
#include "LogPanel.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {
// The file lives in the working directory, under this name in this case on every file system.
QString SettingsPath() {
    return QDir::current().filePath(QStringLiteral("poker.ini"));
}

// Beyond the largest window Qt makes, a number from the file says nothing more, and sums of such numbers
// stay within an int.
int WithinWindowRange(int value, int lowest) {
    return std::clamp(value, lowest, QWIDGETSIZE_MAX);
}

QList<QRect> AvailableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas << screen->availableGeometry();
    }
    return areas;
}
} // namespace

void TForm1::ReadSettingsFile() {
    const TIniFile file(SettingsPath());
    settings = ReadSettings(file);
    record = ReadRecord(file);
    keptAtStart = settings.KeepGame ? ReadKeptGame(file, settings.MaxMoney) : std::nullopt;
    KeepGame1->setChecked(settings.KeepGame);
    course.SetLastGames(ReadLastGames(file));
    ShowLooks(settings.Looks);
    FitCards1->setChecked(settings.FitCards);
    // The file holds the frame's corner and the size inside the frame.
    const QSize frameSize = frameGeometry().size() - size();
    const QRect wanted(WithinWindowRange(settings.Left, -QWIDGETSIZE_MAX),
                       WithinWindowRange(settings.Top, -QWIDGETSIZE_MAX),
                       WithinWindowRange(settings.Width, 0) + frameSize.width(),
                       WithinWindowRange(settings.Height, 0) + frameSize.height());
    const QRect placed = PlaceOnScreens(wanted, AvailableAreas());
    move(placed.topLeft());
    resize(placed.size() - frameSize);
    if ((settings.State & 0xFF) == Settings::wsMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
        // Left and Top are the frame's, as the close writes them: a frame that comes after the move must not
        // push the window down by its title bar at every start.
        KeepFrameAt(*this, placed.topLeft());
    }
    ApplySpeed();
    ApplySound();
    ShowOpponentChoice();
    if (settings.FullScreen) {
        boundsBeforeFullScreen = QRect(placed.topLeft(), placed.size() - frameSize);
        maximizedBeforeFullScreen = isMaximized();
        EnterFullScreen();
    }
    if (settings.LogShown) {
        ShowLogPanel(true, false);
    }
}

bool TForm1::WriteSettingsQuietly() {
    if (state.StartupDone == 0) {
        return true;
    }
    settings.Looks = Looks();
    if (LogPanel1 && LogPanel1->isVisibleTo(this)) {
        settings.LogWidth = LogPanel1->width();
    }
    // A window in full screen keeps the window it will leave for.
    settings.FullScreen = isFullScreen();
    const bool maximized = settings.FullScreen ? maximizedBeforeFullScreen : isMaximized();
    const QRect bounds = settings.FullScreen ? boundsBeforeFullScreen : QRect(pos(), size());
    settings.State = isMinimized() ? Settings::wsMinimized
                     : maximized   ? Settings::wsMaximized
                                   : Settings::wsNormal;
    if (settings.State == Settings::wsNormal) {
        settings.Left = bounds.x();
        settings.Top = bounds.y();
        // The window grew by the log panel beside the table: it opens without it as wide as before.
        settings.Width = bounds.width() - LogPanelExtent();
        settings.Height = bounds.height();
    }
    TIniFile file(SettingsPath());
    WriteSettings(settings, file);
    WriteRecord(record, file);
    // A deal under way is kept as if never dealt.
    WriteKeptGame(settings.KeepGame ? GameToKeep(state, gameBeforeDeal, gameCounted) : std::nullopt, file);
    WriteLastGames(course.LastGames(), file);
    return file.UpdateFile();
}

void TForm1::WriteSettingsAtTheEnd() {
    if (!settingsWritten) {
        settingsWritten = true;
        WriteSettingsQuietly();
    }
}

void TForm1::WriteSettingsFile() {
    // The table closes all the same: a folder the player may not write to must not keep the game open.
    if (!WriteSettingsQuietly()) {
        CurrentHost().ShowMessage(FillIn(texts.WriteFailedText, QDir::toNativeSeparators(SettingsPath())));
    }
}
