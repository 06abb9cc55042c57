// libFuzzer target: any bytes as the strong opponent's table file.
#include "StrategyTableCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString failure =
        CheckStrategyTable(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!failure.isEmpty()) {
        qFatal("%s", qPrintable(failure));
    }
    return 0;
}
