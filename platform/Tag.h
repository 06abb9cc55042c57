#pragma once

class QObject;

// The small integer that a control carries for its handlers (a caption state, a mark, a kind number).
// Our own controls have an `int Tag` member; Qt widgets and actions we do not own keep it here.

/// The tag of a Qt object, 0 when none was set.
int TagOf(const QObject* object);
/// Sets the tag of a Qt object.
void SetTag(QObject* object, int tag);
