// libFuzzer target: any bytes as a picture or string library, opened and read for everything the game
// takes from one.
#include "LibraryCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The library is found by name in the current directory: the whole run works in a folder of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString failure = CheckLibrary(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                         QStringLiteral("fuzzed.lib"));
    if (!failure.isEmpty()) {
        qFatal("%s", qPrintable(failure));
    }
    return 0;
}
