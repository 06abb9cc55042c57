/*
 * A process-wide pointer selects the host; null falls back to one shared RealHost.
 */
#include "Host.h"

#include "RealHost.h"

namespace {
Host* installedHost = nullptr;
}

Host& CurrentHost() {
    static RealHost realHost;
    return installedHost ? *installedHost : realHost;
}

void SetCurrentHost(Host* host) {
    installedHost = host;
}
