#pragma once

#include <QByteArray>
#include <QString>

/// Lays these bytes out as the settings file at that path, then does what a start and two closes of the
/// program do: read the settings, write them back, read them again, write them once more. Returns what went
/// wrong, empty when nothing did: the values read back must be the ones written, every line that is not a
/// line of a key the program writes must still be there in its order, and a close that changes nothing
/// must leave the file as it was.
QString CheckSettingsRoundTrip(const QByteArray& bytes, const QString& path);
