#pragma once

#include <functional>

class QObject;
class QWidget;

/// Gives a widget without a click of its own (a picture, a label) the click of the desktop's controls:
/// a left-button press on it and the release over it call the handler with the widget as sender.
void ConnectClick(QWidget* widget, std::function<void(QObject* sender)> handler);
