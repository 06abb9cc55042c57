#pragma once

#include "Host.h"

// The host of the running program: Qt's sleeping, event loop, message boxes, screen and desktop services.
class RealHost final : public Host {
public:
    void Sleep(int milliseconds) override;
    void ProcessMessages() override;
    void ShowMessage(const QString& text) override;
    void ShowTitledMessage(const QString& title, const QString& text) override;
    bool Confirm(const QString& text) override;
    int PixelsPerInch() override;
    QImage ScreenSnapshot(const QRect& rectangle) override;
    void OpenAddress(const QString& address) override;
};
