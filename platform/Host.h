#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// Everything that waits, asks the user or touches the screen goes through the host, so that tests can
// replace it, run headless and record what would have happened without waiting or clicking.
class Host {
public:
    virtual ~Host() = default;

    /// A pause of the given time: asked for, and answered when the time has passed. The real host keeps the
    /// window answering meanwhile; a test host may answer at once.
    virtual void Sleep(int milliseconds) = 0;
    /// Lets the pending window messages (paints, input) run once.
    virtual void ProcessMessages() = 0;
    /// Shows a plain information box with an OK button and waits for it.
    virtual void ShowMessage(const QString& text) = 0;
    /// The same box with a title of its own, for a message that no window may be active to title; a host
    /// that shows no box records it as a message.
    virtual void ShowTitledMessage(const QString& /*title*/, const QString& text) { ShowMessage(text); }
    /// Asks a Yes/No question; true when the answer is Yes.
    virtual bool Confirm(const QString& text) = 0;
    /// The screen's logical pixels per inch (96 on an ordinary screen).
    virtual int PixelsPerInch() = 0;
    /// A copy of the screen's pixels inside the rectangle (screen coordinates).
    virtual QImage ScreenSnapshot(const QRect& rectangle) = 0;
    /// Opens an address (a web page, a mail address, a local file) with the desktop.
    virtual void OpenAddress(const QString& address) = 0;
};

/// The host in use: the real one unless a test has installed another.
Host& CurrentHost();
/// Installs a host; nullptr goes back to the real one. The caller keeps ownership.
void SetCurrentHost(Host* host);
