#pragma once

#include <QStringList>

/// Runs one command of the packer from its command line (the program's name first) and returns the
/// exit code: 0 when everything was written, 1 on a mistake in the command or a failure to write,
/// with a message on standard error. Needs a QGuiApplication for drawing.
int RunPackCommand(const QStringList& arguments);
