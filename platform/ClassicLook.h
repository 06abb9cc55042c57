#pragma once

class QApplication;
class QPalette;

// The desktop look the program's controls were drawn for: the classic greys of buttons and menus, and font
// substitutes of the same metrics for the desktop's font names that fontconfig would map to wider fonts.

/// The palette of classic desktop greys.
QPalette ClassicPalette();
/// Gives the whole application the classic palette and the font substitutes; call once at start-up.
void ApplyClassicLook(QApplication& application);
