#pragma once

#include <QByteArray>
#include <QString>

/// Lays these bytes out as a library of that bare file name in the current directory, opens it and takes
/// from it everything the game ever takes: every card face, the backs BK1..BK5, the backgrounds DT1..DT7
/// and the text of every id 1..365. Returns what went wrong, empty when nothing did: a picture is either
/// empty or an opaque 24-bit picture of at most 4096 pixels a side, and a second look at a picture or a
/// text gives what the first gave.
QString CheckLibrary(const QByteArray& bytes, const QString& fileName);
