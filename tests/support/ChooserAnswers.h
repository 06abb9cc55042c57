#pragma once

#include "LibraryChooser.h"

#include <QTimer>
#include <QWidget>

// The interface dialog's "Other..." buttons open a library chooser, and its "Other file..." the file
// chooser. An answer to modal windows that means the file chooser goes on through the library chooser:
// when the modal is one, it is sent to its file chooser, and closed when the file chosen did not close it,
// as the player closes it after a file that was refused. True when the modal was a library chooser.
inline bool GoOnToTheFileChooser(QWidget* modal) {
    auto* chooser = qobject_cast<LibraryChooser*>(modal);
    if (!chooser) {
        return false;
    }
    // Out of the answer's own turn of the event loop: the file chooser waits in a loop of its own.
    QTimer::singleShot(0, chooser, [chooser] {
        chooser->OtherFileClick();
        if (chooser->isVisible()) {
            chooser->reject();
        }
    });
    return true;
}
