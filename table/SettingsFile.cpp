// The settings file: read once at the first activation into the game's values and the controls that hold
// the looks, written back when the table closes.
#include "Unit1.h"

#include "Host.h"
#include "IniFile.h"
#include "QelPanel.h"
#include "TableLabel.h"

#include <QDir>
#include <QTimer>

namespace {
// The file lives in the working directory, under this name in this case on every file system.
QString SettingsPath() {
    return QDir::current().filePath(QStringLiteral("poker.ini"));
}
} // namespace

void TForm1::ReadSettingsFile() {
    const TIniFile file(SettingsPath());
    settings = ReadSettings(file);
    record = ReadRecord(file);
    Panel3->SetGFin(settings.GFin);
    Panel3->SetGStart(settings.GStart);
    Panel3->SetRBright(settings.RBright);
    Panel3->SetColor(settings.DeskColor);
    Label10->SetFontColor(settings.DColor);
    Label1->SetFontColor(settings.PColor);
    Label2->SetFontColor(Label1->FontColor());
    move(settings.Left, settings.Top);
    resize(settings.Width, settings.Height);
    if ((settings.State & 0xFF) == Settings::wsMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
    }
}

void TForm1::WriteSettingsFile() {
    settings.GStart = Panel3->GStart();
    settings.GFin = Panel3->GFin();
    settings.RBright = Panel3->RBright();
    settings.DeskColor = Panel3->Color();
    settings.DColor = Label10->FontColor();
    settings.PColor = Label1->FontColor();
    settings.State = isMinimized()   ? Settings::wsMinimized
                     : isMaximized() ? Settings::wsMaximized
                                     : Settings::wsNormal;
    if (settings.State == Settings::wsNormal) {
        settings.Left = x();
        settings.Top = y();
        settings.Width = width();
        settings.Height = height();
    }
    TIniFile file(SettingsPath());
    WriteSettings(settings, file);
    WriteRecord(record, file);
    // The table closes all the same: a folder the player may not write to must not keep the game open.
    if (!file.UpdateFile()) {
        CurrentHost().ShowMessage(
            QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(file.FileName())));
    }
}
