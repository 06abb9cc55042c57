// Full screen: entered from the menu or F11, left by F11 or Esc; the table lays out as in any window of
// that size, with the cards fitting it when they fit the table; the window comes back as it was, and the
// settings keep both the full screen and the window it leaves for.
#include "PlayedTable.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {
QString Layout(const TForm1& form) {
    const auto& table = Find<QWidget>(form, QStringLiteral("Panel3"));
    return QStringLiteral("window %1 x %2, table %3 x %4, cards %5 x %6 at scale %7")
        .arg(form.width())
        .arg(form.height())
        .arg(table.width())
        .arg(table.height())
        .arg(form.CardWidth())
        .arg(form.CardHeight())
        .arg(form.CardScale());
}

QByteArray FileText(const Table& table) {
    QFile file(table.Folder.FilePath(QStringLiteral("poker.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Leave(TForm1& form, const QString& how) {
    if (how == QStringLiteral("Esc")) {
        QTest::keyClick(&form, Qt::Key_Escape);
    } else {
        Find<QAction>(form, QStringLiteral("FullScreen")).trigger();
    }
}
} // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StartTableTests(); }

    void enteredAndLeft_data() {
        QTest::addColumn<bool>("fitCards");
        QTest::addColumn<QString>("leave");
        QTest::newRow("cards of the deck's size, left by F11") << false << QStringLiteral("F11");
        QTest::newRow("cards fitting the table, left by F11") << true << QStringLiteral("F11");
        QTest::newRow("cards fitting the table, left by Esc") << true << QStringLiteral("Esc");
    }
    void enteredAndLeft() {
        QFETCH(bool, fitCards);
        QFETCH(QString, leave);
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Settings]\nFitCards=%1\n[Position]\nWidth=640\nHeight=480\n")
                                .arg(fitCards ? 1 : 0));
        table.Click("Button2");
        QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
        const QString windowed = Layout(table.Form);
        const QPoint corner = table.Form.pos();
        auto& item = Find<QAction>(table.Form, QStringLiteral("FullScreen"));
        QCOMPARE(item.shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(!item.isChecked());

        item.trigger();
        QVERIFY(table.Form.isFullScreen());
        QVERIFY(item.isChecked());
        const QSize screen = table.Form.screen()->geometry().size();
        QTRY_COMPARE(table.Form.size(), screen);
        // The table takes the whole width beside the money panel and the cards lie at their places.
        const auto& panel = Find<QWidget>(table.Form, QStringLiteral("Panel3"));
        QCOMPARE(panel.width(), screen.width() - Find<QWidget>(table.Form, QStringLiteral("Panel2")).width());
        QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));
        // A window of the screen's size, not full screen, lays the table out the same.
        const QString full = Layout(table.Form);
        QVERIFY(full != windowed);
        QCOMPARE(table.Form.CardScale() > 1.0, fitCards);

        Leave(table.Form, leave);
        QVERIFY(!table.Form.isFullScreen());
        QVERIFY(!item.isChecked());
        QTRY_COMPARE(Layout(table.Form), windowed);
        QCOMPARE(table.Form.pos(), corner);
        QVERIFY2(CardOffItsPlace(table.Form).isEmpty(), qPrintable(CardOffItsPlace(table.Form)));

        // Esc in a window does nothing to it.
        QTest::keyClick(&table.Form, Qt::Key_Escape);
        QVERIFY(!table.Form.isFullScreen());
        QCOMPARE(Layout(table.Form), windowed);
    }

    // The same layout as a plain window of the screen's size.
    void layoutIsThatOfALargeWindow() {
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Settings]\nFitCards=1\n"));
        table.Click("Button2");
        Find<QAction>(table.Form, QStringLiteral("FullScreen")).trigger();
        QTRY_COMPARE(table.Form.size(), table.Form.screen()->geometry().size());
        const QString full = Layout(table.Form);
        QList<QPoint> fullSlots(table.Form.CardSlots().begin(), table.Form.CardSlots().end());
        Find<QAction>(table.Form, QStringLiteral("FullScreen")).trigger();
        table.Form.resize(table.Form.screen()->geometry().size());
        QCOMPARE(Layout(table.Form), full);
        QCOMPARE(QList<QPoint>(table.Form.CardSlots().begin(), table.Form.CardSlots().end()), fullSlots);
    }

    // The file keeps the full screen and, beside it, the window it leaves for; the next start comes back in
    // full screen and leaves it for that window.
    void keptOverARestart_data() {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("from a window at its place") << false;
        QTest::newRow("from a maximised window") << true;
    }
    void keptOverARestart() {
        QFETCH(bool, maximized);
        SeededRandom random(7);
        Table table(random, QStringLiteral("[Position]\nLeft=120\nTop=70\nWidth=640\nHeight=480\nState=%1\n")
                                .arg(maximized ? 2 : 0));
        QCOMPARE(table.Form.isMaximized(), maximized);
        Find<QAction>(table.Form, QStringLiteral("FullScreen")).trigger();
        QVERIFY(table.Form.isFullScreen());
        QTRY_COMPARE(table.Form.size(), table.Form.screen()->geometry().size());
        QVERIFY(table.Form.WriteSettingsQuietly());
        const QByteArray written = FileText(table);
        QVERIFY2(written.contains("\nFullScreen=1\n"), written.constData());
        QVERIFY2(written.contains(maximized ? "\nState=2\n" : "\nState=0\n"), written.constData());
        // The window's bounds are those it had, never the screen's.
        QVERIFY2(written.contains("\nLeft=120\nTop=70\nWidth=640\nHeight=480\n"), written.constData());

        TForm1 restarted(random);
        restarted.show();
        restarted.FormActivate();
        QVERIFY(restarted.isFullScreen());
        QVERIFY(Find<QAction>(restarted, QStringLiteral("FullScreen")).isChecked());
        QTRY_COMPARE(restarted.size(), restarted.screen()->geometry().size());
        QTest::keyClick(&restarted, Qt::Key_Escape);
        QVERIFY(!restarted.isFullScreen());
        QCOMPARE(restarted.isMaximized(), maximized);
        if (!maximized) {
            QTRY_COMPARE(restarted.size(), QSize(640, 480));
            QCOMPARE(restarted.pos(), QPoint(120, 70));
        }
        QVERIFY(restarted.WriteSettingsQuietly());
        const QByteArray after = FileText(table);
        QVERIFY2(after.contains("\nFullScreen=0\n"), after.constData());
        QVERIFY2(after.contains("\nLeft=120\nTop=70\nWidth=640\nHeight=480\n"), after.constData());
    }

    // A player who never takes the full screen finds no key of it in the file.
    void noKeyUntilChosen() {
        SeededRandom random(7);
        Table table(random);
        QVERIFY(table.Form.WriteSettingsQuietly());
        QVERIFY(!FileText(table).contains("FullScreen"));
        QVERIFY(!FileText(table).contains("Speed"));
    }
};

QTEST_MAIN(TestFullScreen)
#include "tst_full_screen.moc"
