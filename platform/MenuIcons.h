#pragma once

class QMenu;

/// Shows the pictures of a pop-up menu's items at the given size, with rows tall enough for them, in place
/// of the platform's small-icon size (16 on an ordinary screen).
void SetMenuIconSize(QMenu& menu, int size);
