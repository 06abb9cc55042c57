#include "Settings.h"

#include "IniFile.h"

#include <algorithm>

namespace {
const QString SettingsSection = QStringLiteral("Settings");
const QString GradientSection = QStringLiteral("Gradient");
const QString FontSection = QStringLiteral("Fontc");
const QString PositionSection = QStringLiteral("Position");
const QString LogSection = QStringLiteral("Log");

// Start money below one ante would end every game at its first deal, and the question whether to play again
// would come back at once after a Yes.
constexpr int Ante = 5;
// Start money above this reads as the default: twice it, the most money in play, keeps every sum far from
// the limits of the money's integers.
constexpr int MaximumStartMoney = 1000000;
constexpr int MinimumBrightness = -10;
constexpr int MaximumBrightness = 10;
// A log panel wider than this is no width a player gave it.
constexpr int MaximumLogWidth = 4000;

// The keys of the choices added after the first ones (the pace, full screen, the log panel) reach the file
// once a player has made the choice: the file of a player who never chose stays as it was. A key in the
// file is written again, so that a choice taken back is kept too.
void WriteChoice(TIniFile& file, const QString& section, const char* key, int value, int defaultValue) {
    const QString name = QLatin1String(key);
    if (value != defaultValue || file.ReadInteger(section, name, defaultValue) != defaultValue) {
        file.WriteInteger(section, name, value);
    }
}

// The byte fields keep the low 8 bits of whatever number the file holds.
std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
} // namespace

Settings ReadSettings(const TIniFile& file) {
    const Settings defaults;
    Settings settings;
    auto read = [&file](const QString& section, const char* key, int defaultValue) {
        return file.ReadInteger(section, QLatin1String(key), defaultValue);
    };

    settings.BGround = LowByte(read(SettingsSection, "BGround", defaults.BGround));
    settings.MaxMoney = read(SettingsSection, "MaxMoney", defaults.MaxMoney);
    if (settings.MaxMoney < Ante || settings.MaxMoney > MaximumStartMoney) {
        settings.MaxMoney = defaults.MaxMoney;
    }
    settings.Language =
        LanguageNumbered(read(SettingsSection, "Language", static_cast<int>(defaults.Language)));
    settings.Jokers = file.ReadBool(SettingsSection, QStringLiteral("Jokers"), defaults.Jokers);
    settings.Sort = file.ReadBool(SettingsSection, QStringLiteral("Sort"), defaults.Sort);
    settings.Cycles = LowByte(read(SettingsSection, "Cycles", defaults.Cycles));
    settings.DeskTop = LowByte(read(SettingsSection, "DeskTop", defaults.DeskTop));
    settings.Rules = engine::RulesToSet(read(SettingsSection, "Rules", engine::SetToRules(defaults.Rules)));
    settings.DTDLL = file.ReadString(SettingsSection, QStringLiteral("DTDLL"), defaults.DTDLL);
    settings.ColodaPath = file.ReadString(SettingsSection, QStringLiteral("ColodaPath"), defaults.ColodaPath);
    settings.FitCards = file.ReadBool(SettingsSection, QStringLiteral("FitCards"), defaults.FitCards);
    settings.Speed = PaceNumbered(read(SettingsSection, "Speed", static_cast<int>(defaults.Speed)));
    settings.KeepGame = file.ReadBool(SettingsSection, QStringLiteral("KeepGame"), defaults.KeepGame);
    settings.Sound = file.ReadBool(SettingsSection, QStringLiteral("Sound"), defaults.Sound);
    settings.Opponent =
        OpponentNumbered(read(SettingsSection, "Opponent", static_cast<int>(defaults.Opponent)));

    settings.Looks.GStart = read(GradientSection, "GStart", defaults.Looks.GStart);
    settings.Looks.GFin = read(GradientSection, "GFin", defaults.Looks.GFin);
    settings.Looks.RBright = std::clamp(read(GradientSection, "RBright", defaults.Looks.RBright),
                                        MinimumBrightness, MaximumBrightness);
    settings.Looks.DeskColor = read(GradientSection, "DeskColor", defaults.Looks.DeskColor);

    settings.Looks.DialogColor = read(FontSection, "DColor", defaults.Looks.DialogColor);
    settings.Looks.StatusColor = read(FontSection, "PColor", defaults.Looks.StatusColor);

    settings.Left = read(PositionSection, "Left", defaults.Left);
    settings.Top = read(PositionSection, "Top", defaults.Top);
    settings.Width = read(PositionSection, "Width", defaults.Width);
    settings.Height = read(PositionSection, "Height", defaults.Height);
    // A window left minimised comes back normal.
    settings.State = LowByte(read(PositionSection, "State", defaults.State)) == Settings::wsMaximized
                         ? Settings::wsMaximized
                         : Settings::wsNormal;
    settings.FullScreen = file.ReadBool(PositionSection, QStringLiteral("FullScreen"), defaults.FullScreen);

    settings.LogShown = file.ReadBool(LogSection, QStringLiteral("LogShown"), defaults.LogShown);
    settings.LogWidth = read(LogSection, "LogWidth", defaults.LogWidth);
    if (settings.LogWidth < 0 || settings.LogWidth > MaximumLogWidth) {
        settings.LogWidth = defaults.LogWidth;
    }
    return settings;
}

void WriteSettings(const Settings& settings, TIniFile& file) {
    auto write = [&file](const QString& section, const char* key, int value) {
        file.WriteInteger(section, QLatin1String(key), value);
    };

    write(SettingsSection, "BGround", settings.BGround);
    write(SettingsSection, "MaxMoney", settings.MaxMoney);
    write(SettingsSection, "Language", static_cast<int>(settings.Language));
    file.WriteBool(SettingsSection, QStringLiteral("Jokers"), settings.Jokers);
    file.WriteBool(SettingsSection, QStringLiteral("Sort"), settings.Sort);
    write(SettingsSection, "Cycles", settings.Cycles);
    write(SettingsSection, "DeskTop", settings.DeskTop);
    write(SettingsSection, "Rules", engine::SetToRules(settings.Rules));
    file.WriteString(SettingsSection, QStringLiteral("DTDLL"), settings.DTDLL);
    file.WriteString(SettingsSection, QStringLiteral("ColodaPath"), settings.ColodaPath);
    file.WriteBool(SettingsSection, QStringLiteral("FitCards"), settings.FitCards);
    WriteChoice(file, SettingsSection, "Speed", static_cast<int>(settings.Speed),
                static_cast<int>(Pace::Normal));
    WriteChoice(file, SettingsSection, "KeepGame", settings.KeepGame ? 1 : 0, 0);
    WriteChoice(file, SettingsSection, "Sound", settings.Sound ? 1 : 0, 0);
    WriteChoice(file, SettingsSection, "Opponent", static_cast<int>(settings.Opponent),
                static_cast<int>(Opponent::Classic));

    write(GradientSection, "GStart", settings.Looks.GStart);
    write(GradientSection, "GFin", settings.Looks.GFin);
    write(GradientSection, "RBright", settings.Looks.RBright);
    write(GradientSection, "DeskColor", settings.Looks.DeskColor);

    write(FontSection, "DColor", settings.Looks.DialogColor);
    write(FontSection, "PColor", settings.Looks.StatusColor);

    // A maximised or minimised window leaves the last normal bounds in the file for the next start.
    if (settings.State == Settings::wsNormal) {
        write(PositionSection, "Left", settings.Left);
        write(PositionSection, "Top", settings.Top);
        write(PositionSection, "Width", settings.Width);
        write(PositionSection, "Height", settings.Height);
    }
    write(PositionSection, "State", settings.State);
    WriteChoice(file, PositionSection, "FullScreen", settings.FullScreen ? 1 : 0, 0);

    WriteChoice(file, LogSection, "LogShown", settings.LogShown ? 1 : 0, 0);
    WriteChoice(file, LogSection, "LogWidth", settings.LogWidth, 0);
}
