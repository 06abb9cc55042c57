// A long game played by the automated player through the table's real handlers, the way a player who
// leaves the program open for hours plays it, with fast double clicks, New games, language switches, the
// rules dialog and resizes in between: after every action the table keeps to the rules of the game (the
// money adds up to the start money, the computer's turn, the draw and raising come when they should, a
// showdown pays the better hand), and the memory the program holds does not grow with the deals. Waits are
// recorded, not slept. Deals: POKER_DEALS, 3000 unless told.
#include "AutomatedPlayer.h"
#include "RecordingHost.h"
#include "TemporaryWorkingDir.h"
#include "Unit2.h"

#include <QFile>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr int DefaultDeals = 3000;
// Memory is compared from here on, when every picture, menu and cache the table uses once has been made.
constexpr int SettledAfterDeals = 1000;
// What the resident memory may grow from then to the last deal: allocator slack, not a leak.
constexpr qint64 AllowedGrowthBytes = 8 * 1024 * 1024;

qint64 ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

QString MiB(qint64 bytes) {
    return QString::number(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MiB");
}
} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void longGameConservesMoneyAndMemory() {
        const int deals = qEnvironmentVariableIntValue("POKER_DEALS") > 0
                              ? qEnvironmentVariableIntValue("POKER_DEALS")
                              : DefaultDeals;
        SeededRandom random(20261215);
        TemporaryWorkingDir folder;
        RecordingHost host;
        host.DefaultAnswer = true; // a new game whenever one side is broke
        TForm1 form(random);
        form.show();
        form.FormActivate();
        AutomatedPlayer player(form, host, 7);
        qint64 settled = -1;
        while (player.Deals < deals) {
            QVERIFY2(player.Step(),
                     qPrintable(QStringLiteral("no action offered after deal %1").arg(player.Deals)));
            QVERIFY2(player.Fault.isEmpty(),
                     qPrintable(QStringLiteral("deal %1: %2").arg(player.Deals).arg(player.Fault)));
            host.Calls.clear();
            // What the event loop does between two clicks: paints, deferred deletions, timers' events.
            QCoreApplication::processEvents();
            if (player.Deals == SettledAfterDeals && settled < 0) {
                settled = ResidentBytes();
            }
        }
        const qint64 last = ResidentBytes();
        // Printed past the test's message log, which the raise menu's warnings on this platform fill up.
        std::printf("%d deals, %d showdowns; resident memory after deal %d: %s, after the last: %s\n", deals,
                    player.Showdowns, SettledAfterDeals, qPrintable(MiB(settled)), qPrintable(MiB(last)));
        std::fflush(stdout);
        if (settled < 0) {
            QSKIP("too few deals to compare the memory");
        }
        QVERIFY2(last <= settled + AllowedGrowthBytes,
                 qPrintable(QStringLiteral("grew by %1").arg(MiB(last - settled))));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
