#pragma once

#include "Host.h"

// The host of the running program: pauses served by the window's event loop, Qt's message boxes, screen
// and desktop services.
class RealHost final : public Host {
public:
    /// Returns when the time has passed, running the window's event loop meanwhile (paints, resizes, a
    /// close, a screen reader's questions); the user's input waits for the end of the animation.
    void Sleep(int milliseconds) override;
    void ProcessMessages() override;
    void ShowMessage(const QString& text) override;
    void ShowTitledMessage(const QString& title, const QString& text) override;
    bool Confirm(const QString& text) override;
    int PixelsPerInch() override;
    QImage ScreenSnapshot(const QRect& rectangle) override;
    void OpenAddress(const QString& address) override;
};
