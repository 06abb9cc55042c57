// libFuzzer target: any bytes as the settings file, read, written and read again.
#include "SettingsFileCheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The whole run works in a folder of its own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString failure = CheckSettingsRoundTrip(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), QStringLiteral("poker.ini"));
    if (!failure.isEmpty()) {
        qFatal("%s", qPrintable(failure));
    }
    return 0;
}
