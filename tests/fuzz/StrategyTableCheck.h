#pragma once

#include <QByteArray>
#include <QString>

/// Reads these bytes as the strong opponent's table file. Returns what went wrong, empty when nothing did:
/// a file refused must leave the table empty; a file taken must be written back byte for byte as it was
/// read, and put every hand value in one of its round's buckets.
QString CheckStrategyTable(const QByteArray& bytes);
