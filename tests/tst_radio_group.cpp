// The radio group: at most one item chosen, none at the start and none again on request, and the items
// sharing the room inside the frame by rows and columns.
#include "RadioGroup.h"

#include <QRadioButton>
#include <QtTest>

class TestRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void itemIndex_data() {
        QTest::addColumn<QList<int>>("chosen"); // given to SetItemIndex in turn
        QTest::addColumn<int>("expected");
        QTest::newRow("none at the start") << QList<int>{} << -1;
        QTest::newRow("one item") << QList<int>{2} << 2;
        QTest::newRow("the last one counts") << QList<int>{0, 3, 1} << 1;
        QTest::newRow("-1 takes the choice away") << QList<int>{2, -1} << -1;
        QTest::newRow("no such item takes it away") << QList<int>{2, 4} << -1;
        QTest::newRow("chosen again after none") << QList<int>{2, -1, 0} << 0;
    }
    void itemIndex() {
        QFETCH(QList<int>, chosen);
        QFETCH(int, expected);
        TRadioGroup group;
        group.SetItems({"100", "200", "500", "1000"});
        for (const int item : chosen) {
            group.SetItemIndex(item);
        }
        QCOMPARE(group.ItemIndex(), expected);
        for (int item = 0; item < group.ItemCount(); ++item) {
            QCOMPARE(group.ItemButton(item)->isChecked(), item == expected);
        }
    }

    void clickChoosesOneItem() {
        TRadioGroup group;
        group.resize(97, 97);
        group.SetItems({"3", "5", "99"});
        group.SetItemIndex(0);
        group.ItemButton(2)->click();
        QCOMPARE(group.ItemIndex(), 2);
        QVERIFY(!group.ItemButton(0)->isChecked());
    }

    void itemRect_data() {
        QTest::addColumn<QRect>("contents");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("expected");
        // Rows of 26 with 2 pixels left over, one above: 1 + 14.
        QTest::newRow("first of three") << QRect(2, 14, 93, 80) << 3 << 1 << 0 << QRect(6, 15, 85, 26);
        QTest::newRow("last of three") << QRect(2, 14, 93, 80) << 3 << 1 << 2 << QRect(6, 67, 85, 26);
        // Two columns of (93 - 8) / 2 = 42.
        QTest::newRow("second column") << QRect(2, 14, 93, 24) << 2 << 2 << 1 << QRect(48, 14, 42, 24);
        // Five items in two columns: three rows, the fourth item heads the second column.
        QTest::newRow("five in two columns") << QRect(0, 10, 108, 90) << 5 << 2 << 3 << QRect(54, 10, 50, 30);
    }
    void itemRect() {
        QFETCH(QRect, contents);
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, index);
        QFETCH(QRect, expected);
        QCOMPARE(TRadioGroup::ItemRect(contents, count, columns, index), expected);
    }
};

QTEST_MAIN(TestRadioGroup)
#include "tst_radio_group.moc"
