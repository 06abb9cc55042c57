#pragma once

#include <QString>

class QObject;

/// Puts the text where the control shows its caption: a window's title, a group box's title, the text of a
/// button, a label or a menu action. Other objects are left alone.
void SetCaption(QObject* control, const QString& text);
