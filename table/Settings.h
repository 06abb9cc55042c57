#pragma once

#include "Pace.h"
#include "Rules.h"
#include "TableCodes.h"
#include "TableLooks.h"

#include <QString>
#include <cstdint>

class TIniFile;

/// Who plays the computer's cards: the designed computer, or the strong opponent; by the number the
/// settings file keeps.
enum class Opponent : std::uint8_t {
    Classic = 0,
    Strong = 1,
};
/// The opponent a stored number names: 1 the strong one, any other number the designed computer.
constexpr Opponent OpponentNumbered(int number) {
    return number == static_cast<int>(Opponent::Strong) ? Opponent::Strong : Opponent::Classic;
}

// Everything the program keeps between runs, each value named after its key in the settings file. The
// main window holds them in its state and its controls; they meet the file only at the first activation
// (ReadSettings) and at the close (WriteSettings).
struct Settings {
    // The window states as the file stores them.
    static constexpr int wsNormal = 0;
    static constexpr int wsMinimized = 1;
    static constexpr int wsMaximized = 2;

    // Section "Settings".
    std::uint8_t BGround = 1; // the card back, "BK1" .. "BK5" of the card-face library
    int MaxMoney = 500;       // the money each side starts with
    ::Language Language = ::Language::Russian;
    bool Jokers = true;       // the two jokers are dealt
    bool Sort = true;         // hands are shown sorted
    std::uint8_t Cycles = 2;  // the limit of betting circles; the rules dialog offers 3, 5 and 99 (none)
    std::uint8_t DeskTop = 0; // the table's background kind 0 .. 9
    engine::RuleSet Rules = engine::RulesToSet(367);
    QString DTDLL = QStringLiteral("dtop.dll");          // the desktop-picture library
    QString ColodaPath = QStringLiteral("coloda00.col"); // the card-face library
    bool FitCards = false;                     // the cards grow with the table, up to twice the deck's size
    Pace Speed = Pace::Normal;                 // how soon the pauses and the cards' slides end
    bool KeepGame = false;                     // a game under way at the close goes on at the next start
    bool Sound = false;                        // the table's sounds play
    ::Opponent Opponent = ::Opponent::Classic; // who plays the computer's cards from the next deal on

    // Sections "Gradient" (the table panel: GStart, GFin, RBright, DeskColor) and "Fontc" (the table's
    // messages: DColor is DialogColor, PColor is StatusColor).
    TableLooks Looks;

    // Section "Position": the main window.
    int Left = 100;
    int Top = 50;
    int Width = 600;
    int Height = 450;
    int State = wsNormal;
    // The window fills its screen; Left .. State keep the window it leaves for.
    bool FullScreen = false;

    // Section "Log": the log of deals beside the table, shown or not, and its width (0: its own).
    bool LogShown = false;
    int LogWidth = 0;
};

/// The settings in the file: a missing key, or text that is not a number, gives that key's default, and
/// values the game cannot use are brought into range (see the definition).
Settings ReadSettings(const TIniFile& file);
/// Writes every value into the file's text, in the order of a new file; the window's bounds only when its
/// state is normal, so that a maximised window leaves the last normal bounds. The caller then puts the file
/// on disk with UpdateFile.
void WriteSettings(const Settings& settings, TIniFile& file);
