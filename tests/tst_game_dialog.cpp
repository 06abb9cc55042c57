// The rules dialog: its fixed controls, the items it shows for the rules in force, and what a choice
// closed with OK or Cancel means for the game (restart, confirmation, the sort order at once).
#include "AccessibleControls.h"
#include "RadioGroup.h"
#include "Unit2.h"
#include "support/ControlTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <functional>

// Drives the rules dialog from its fixed look to the decision that follows a closed dialog. The
// rules go in through ShowRules, which returns the selection it shows; ModalRun then plays the
// player inside the dialog's own event loop; CompareRules finally weighs the shown selection
// against the one at closing. Selections hold zero-based item indexes, with -1 for a group where
// nothing is chosen. The metatype declarations let rules, selections and click lists travel
// through test data columns.
Q_DECLARE_METATYPE(GameRules)
Q_DECLARE_METATYPE(RulesSelection)

// Let QCOMPARE print rules and selections that do not match.
char* toString(const GameRules& rules) {
    // QTest::toString allocates the text and QCOMPARE frees it, so the pointer is handed on as it
    // is. The overload stands outside the unnamed namespace, where lookup by argument type can
    // find it for a global type.
    return QTest::toString(QStringLiteral("money %1, circles %2, jokers %3, sort %4")
                               .arg(rules.MaxMoney)
                               .arg(rules.Cycles)
                               .arg(rules.Jokers)
                               .arg(rules.Sort));
}

// The order differs from GameRules: circles come first here, money first there. Rules {200, 5,
// true, false} show as selection {1, 1, 0, 1}: 5 circles is item 1, 200 $ is item 1, Yes is item 0
// and No is item 1.
char* toString(const RulesSelection& selection) {
    return QTest::toString(QStringLiteral("circles %1, money %2, jokers %3, sort %4")
                               .arg(selection.Circles)
                               .arg(selection.Money)
                               .arg(selection.Jokers)
                               .arg(selection.Sort));
}

namespace {
// Group is the object name that findChild looks up, Item the zero-based index of the button in
// that group.
struct Click {
    const char* Group;
    int Item;
};
using Clicks = QList<Click>;

// Runs the dialog modally; once it shows, does what the player does and closes it with that button.
struct ModalRun {
    bool Accepted = false;
    bool WasModal = false;
    bool LeftOpen = false; // neither the player nor the button closed it
    QPoint CentreOffset;   // of the shown dialog from the screen's centre

    // Execute does not return until the dialog closes, so the player's part is queued beforehand
    // and runs from the dialog's event loop. Capturing by reference works because this constructor
    // is still waiting in Execute when the timer fires. A null closeWith means the player's own
    // action has to close the dialog.
    ModalRun(TGameDlg& dialog, const std::function<void()>& player, QPushButton* closeWith) {
        QTimer::singleShot(0, &dialog, [&] {
            // Read before the player acts, because a closed dialog is neither visible nor the
            // active modal widget.
            WasModal = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
            // Measured with the window frame, and against the whole screen rather than the area
            // left free by panels.
            CentreOffset = dialog.frameGeometry().center() - dialog.screen()->geometry().center();
            player();
            if (closeWith) {
                QTest::mouseClick(closeWith, Qt::LeftButton);
            }
            // A dialog still open here would keep Execute waiting and hang the test, so it is
            // rejected by force and LeftOpen records that.
            if (dialog.isVisible()) {
                LeftOpen = true;
                dialog.done(QDialog::Rejected);
            }
        });
        Accepted = dialog.Execute();
    }
};

// Clicks are made in list order, so a later click in the same group replaces the earlier choice.
// Each name has to be that of a radio group in the dialog.
void ClickItems(TGameDlg& dialog, const Clicks& clicks) {
    for (const Click& click : clicks) {
        auto* group = dialog.findChild<TRadioGroup*>(QLatin1String(click.Group));
        QRadioButton* button = group->ItemButton(click.Item);
        // On the round mark: a radio button takes clicks on its mark and its caption only.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
}
} // namespace

// Placed after the unnamed namespace closes, because the macro specialises a Qt template and has
// to stand at global scope.
Q_DECLARE_METATYPE(Clicks)

class TestGameDialog : public QObject {
    Q_OBJECT
private slots:
    // As the program does: the dialog font's family is drawn with the font of the same metrics.
    void initTestCase() {
        // Done before the first dialog is built: the checks of caption widths and line heights
        // depend on the metrics of the font really used.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    }

    void fixedForm() {
        TGameDlg dialog;
        QCOMPARE(dialog.size(), QSize(313, 148));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Game settings"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        // The default button is the one Return presses, which keysAndPlace relies on.
        QVERIFY(dialog.OKBtn->isDefault());
        QVERIFY(!dialog.CancelBtn->isDefault());
    }

    void fixedControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("columns");
        // Push buttons carry 0 columns and no items as fillers; fixedControls returns before it
        // reads either for them.
        const QStringList yesNo = {"Yes", "No"};
        QTest::newRow("OKBtn") << "OKBtn" << QRect(51, 116, 75, 23) << "OK" << QStringList() << 0;
        QTest::newRow("CancelBtn") << "CancelBtn" << QRect(187, 116, 75, 23) << "Cancel" << QStringList()
                                   << 0;
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(8, 8, 97, 97) << "Circles"
                                     << QStringList{"3 circles", "5 circles", "WO limits"} << 1;
        // The leading spaces belong to the captions and are compared here as they stand, while
        // groupNamedOnce expects them trimmed from the accessible names.
        QTest::newRow("RadioGroup2") << "RadioGroup2" << QRect(108, 8, 97, 97) << "Start money"
                                     << QStringList{"  100 $", "  200 $", "  500 $", "1000 $"} << 1;
        QTest::newRow("RadioGroup3") << "RadioGroup3" << QRect(208, 8, 97, 54) << "Jokers" << yesNo << 1;
        QTest::newRow("RadioGroup4") << "RadioGroup4" << QRect(208, 64, 97, 41) << "Sort" << yesNo << 2;
    }
    void fixedControls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QStringList, items);
        QFETCH(int, columns);
        TGameDlg dialog;
        auto* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), &dialog);
        QCOMPARE(control->geometry(), geometry);
        // Both kinds of control share the row format, so a push button is finished after its
        // caption and the rest applies to radio groups.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
            return;
        }
        auto* group = qobject_cast<TRadioGroup*>(control);
        QVERIFY(group);
        QCOMPARE(group->title(), caption);
        QCOMPARE(group->Columns(), columns);
        QStringList shown;
        for (int item = 0; item < group->ItemCount(); ++item) {
            shown << group->ItemCaption(item);
        }
        QCOMPARE(shown, items);
        // No rules have been shown yet, so a fresh dialog has nothing chosen in its groups.
        QCOMPARE(group->ItemIndex(), -1);
    }

    // Every item's button lies under the group's caption, inside its frame, clear of the others, and is
    // large enough for its caption.
    void itemsFitTheirGroups() {
        TGameDlg dialog;
        dialog.show();
        for (TRadioGroup* group : dialog.findChildren<TRadioGroup*>()) {
            const QRect inside = group->contentsRect();
            // The contents have to start at least one text line down, which leaves the caption its
            // room above the items.
            QVERIFY(inside.top() >= group->fontMetrics().height());
            QRegion taken;
            for (int item = 0; item < group->ItemCount(); ++item) {
                const QRadioButton* button = group->ItemButton(item);
                const QString where = group->objectName() + QStringLiteral(" item ") + button->text();
                QVERIFY2(inside.contains(button->geometry()), qPrintable(where));
                QVERIFY2(!taken.intersects(button->geometry()), qPrintable(where));
                // Width of the round mark plus the gap after it. The caption's text has to fit in
                // what remains of the button, or its end would be cut off.
                const int mark =
                    button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
                QVERIFY2(mark + button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                         qPrintable(where));
                // The button may be up to 2 pixels lower than the style asks for; more than that
                // fails.
                QVERIFY2(button->sizeHint().height() <= button->height() + 2, qPrintable(where));
                // Collects the places of the items already visited, so each new button is tested
                // against all those before it in the group.
                taken += button->geometry();
            }
        }
        // Sort has two columns, so its items share a row; Jokers has one column, so its items
        // share a left edge.
        QCOMPARE(dialog.RadioGroup4->ItemButton(0)->y(), dialog.RadioGroup4->ItemButton(1)->y());
        QCOMPARE(dialog.RadioGroup3->ItemButton(0)->x(), dialog.RadioGroup3->ItemButton(1)->x());
    }

    void tabOrder() {
        TGameDlg dialog;
        QStringList order;
        QWidget* widget = dialog.OKBtn;
        // Walks Qt's circular focus chain from OKBtn until it comes round. It also stops at the
        // dialog itself, because the climb to a direct child below would never end properly from
        // there: it would pass the dialog and reach a null parent.
        do {
            QWidget* control = widget;
            // Climbs from an inner widget, such as a radio button, to the dialog's direct child
            // that holds it, so that a button counts as its group.
            while (control->parentWidget() != &dialog) {
                control = control->parentWidget();
            }
            // A group has several buttons in the chain but is listed once, at the first one that
            // takes Tab.
            if ((widget->focusPolicy() & Qt::TabFocus) && !order.contains(control->objectName())) {
                order << control->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != dialog.OKBtn && widget != &dialog);
        QCOMPARE(order, (QStringList{"OKBtn", "CancelBtn", "RadioGroup1", "RadioGroup2", "RadioGroup3",
                                     "RadioGroup4"}));
    }

    // Tab comes into each group on its chosen item, or on the first while none is chosen (the circle limit
    // of 2 that no item shows); an arrow chooses the next item, and Tab comes back to that one.
    void tabLandsOnTheChosenItem_data() {
        QTest::addColumn<GameRules>("rules");
        QTest::addColumn<QList<int>>("landings"); // the item Tab reaches in each group, in tab order
        // The circles entry 0 is where the focus falls when nothing is chosen, not a choice of 3
        // circles. The money entry 2 is a real choice, the 500 $ item.
        QTest::newRow("the defaults") << GameRules{} << QList<int>{0, 2, 0, 0};
        QTest::newRow("the last items") << GameRules{1000, 99, false, false} << QList<int>{2, 3, 1, 1};
        QTest::newRow("the middle ones") << GameRules{200, 5, true, false} << QList<int>{1, 1, 0, 1};
    }
    void tabLandsOnTheChosenItem() {
        QFETCH(GameRules, rules);
        QFETCH(QList<int>, landings);
        TGameDlg dialog;
        dialog.ShowRules(rules);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // Keys are sent to the focus widget, which is null while the application has no active
        // window, so activation has to come first.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Cancel stands just before the first group in the tab order, so four Tabs visit the four
        // groups and a fifth wraps round to OK.
        dialog.CancelBtn->setFocus();
        const QList<TRadioGroup*> groups = {dialog.RadioGroup1, dialog.RadioGroup2, dialog.RadioGroup3,
                                            dialog.RadioGroup4};
        for (qsizetype group = 0; group < groups.size(); ++group) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), groups[group]->ItemButton(landings[group]));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.OKBtn);

        // Start money: an arrow moves to another item and chooses it; Tab then comes back to it.
        dialog.CancelBtn->setFocus();
        // Two Tabs from Cancel: the first enters the circles, the second the start money.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Takes the item below, or the one above when the last is chosen: landing 2 goes Down to
        // 3, landing 3 goes Up to 2.
        const int next = landings[1] == 3 ? 2 : landings[1] + 1;
        QTest::keyClick(QApplication::focusWidget(), next > landings[1] ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), dialog.RadioGroup2->ItemButton(next));
        QCOMPARE(dialog.RadioGroup2->ItemIndex(), next);
        // Leaves the group and comes back from the other side, so the group has to be entered
        // again on the new choice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), dialog.RadioGroup2->ItemButton(next));
    }

    // A screen reader hears each group's caption once, from the group: its items are named by their own
    // captions and are not labelled by the group's again; each says whether it is chosen.
    void groupNamedOnce() {
        // Called before the dialog's interfaces are asked for, since Qt keeps an accessible
        // interface once it has made one for an object.
        InstallAccessibleControls();
        TGameDlg dialog;
        dialog.ShowRules(GameRules{200, 5, true, false});
        dialog.show();
        for (TRadioGroup* group :
             {dialog.RadioGroup1, dialog.RadioGroup2, dialog.RadioGroup3, dialog.RadioGroup4}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(group)->text(QAccessible::Name), group->title());
            for (int item = 0; item < group->ItemCount(); ++item) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(group->ItemButton(item));
                QCOMPARE(face->role(), QAccessible::RadioButton);
                QCOMPARE(face->text(QAccessible::Name), group->ItemCaption(item).trimmed());
                QVERIFY2(face->relations(QAccessible::Label).isEmpty(), qPrintable(group->title()));
                // With these rules the chosen indexes are 1, 1, 0 and 1, so exactly one button in
                // each group has to report itself checked.
                QCOMPARE(bool(face->state().checked), item == group->ItemIndex());
            }
        }
    }

    void selectionForRules_data() {
        QTest::addColumn<GameRules>("rules");
        QTest::addColumn<RulesSelection>("shownBefore");
        QTest::addColumn<RulesSelection>("expected");
        // No item offers 2 circles, so that field keeps the value from shownBefore, which is -1 in
        // a default selection. 500 $ is item 2, and both Yes answers are item 0.
        QTest::newRow("defaults but circles")
            << GameRules{500, 2, true, true} << RulesSelection{} << RulesSelection{-1, 2, 0, 0};
        QTest::newRow("every item") << GameRules{1000, 99, false, false} << RulesSelection{}
                                    << RulesSelection{2, 3, 1, 1};
        QTest::newRow("100 and 3") << GameRules{100, 3, true, false} << RulesSelection{2, 3, 1, 1}
                                   << RulesSelection{0, 0, 0, 1};
        // Neither 750 $ nor 2 circles has an item, so money stays at 3 and circles at 1, while
        // jokers and sort move from 1 to 0.
        QTest::newRow("values not offered keep what was shown")
            << GameRules{750, 2, true, true} << RulesSelection{1, 3, 1, 1} << RulesSelection{1, 3, 0, 0};
    }
    void selectionForRules() {
        QFETCH(GameRules, rules);
        QFETCH(RulesSelection, shownBefore);
        QFETCH(RulesSelection, expected);
        QCOMPARE(SelectionForRules(rules, shownBefore), expected);
    }

    void chooseRules_data() {
        QTest::addColumn<GameRules>("rules");
        // Decides the confirmation: in these rows a change of circles, money or jokers restarts
        // the game, and the player is asked first only if a deal has been played.
        QTest::addColumn<bool>("noDealYet");
        QTest::addColumn<Clicks>("clicks");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<GameRules>("chosen");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("confirm");
        const GameRules usual{500, 5, true, true};
        QTest::newRow("OK with no change") << usual << false << Clicks{} << true << usual << false << false;
        // Item 2 is 500 $ and item 1 is 5 circles, the values already in force. What counts is the
        // final selection against the shown one, not whether anything was clicked.
        QTest::newRow("OK after choosing what was shown")
            << usual << false << Clicks{{"RadioGroup2", 2}, {"RadioGroup1", 1}} << true << usual << false
            << false;
        // The expected rules and flags are fillers here: chooseRules returns after a Cancel
        // without reading them.
        QTest::newRow("Cancel after changes")
            << usual << false << Clicks{{"RadioGroup2", 0}, {"RadioGroup3", 1}, {"RadioGroup4", 1}} << false
            << usual << false << false;
        // The sort order is taken over without a restart, so even in the middle of a deal nothing
        // is asked.
        QTest::newRow("sort only, mid-deal") << usual << false << Clicks{{"RadioGroup4", 1}} << true
                                             << GameRules{500, 5, true, false} << false << false;
        QTest::newRow("start money before the first deal")
            << usual << true << Clicks{{"RadioGroup2", 3}} << true << GameRules{1000, 5, true, true} << true
            << false;
        QTest::newRow("jokers off and sort off, mid-deal")
            << usual << false << Clicks{{"RadioGroup3", 1}, {"RadioGroup4", 1}} << true
            << GameRules{500, 5, false, false} << true << true;
        // Item 2 of the circles, "WO limits", is stored as the number 99.
        QTest::newRow("no limit, mid-deal") << usual << false << Clicks{{"RadioGroup1", 2}} << true
                                            << GameRules{500, 99, true, true} << true << true;
        QTest::newRow("circles 2 from the file, OK")
            << GameRules{500, 2, true, true} << false << Clicks{} << true << GameRules{500, 2, true, true}
            << false << false;
        // Circles show as -1 before and after, so the limit of 2 is kept. Money moves from item 2
        // to item 0 and becomes 100, which restarts the game; no deal has been played, so no
        // confirmation.
        QTest::newRow("circles 2 from the file, money changed")
            << GameRules{500, 2, true, true} << true << Clicks{{"RadioGroup2", 0}} << true
            << GameRules{100, 2, true, true} << true << false;
        // The same from the other side: money stays at -1 and keeps its 750, while circles move
        // from item 1 to item 0 and become 3.
        QTest::newRow("money 750 from the file, circles changed")
            << GameRules{750, 5, true, true} << true << Clicks{{"RadioGroup1", 0}} << true
            << GameRules{750, 3, true, true} << true << false;
    }
    void chooseRules() {
        QFETCH(GameRules, rules);
        QFETCH(bool, noDealYet);
        QFETCH(Clicks, clicks);
        QFETCH(bool, ok);
        QFETCH(GameRules, chosen);
        QFETCH(bool, restart);
        QFETCH(bool, confirm);
        TGameDlg dialog;
        // The returned selection is the baseline for CompareRules. Without it, a value that no
        // item offers could not be told apart from a choice the player made.
        const RulesSelection shown = dialog.ShowRules(rules);
        // The whole modal session runs inside this constructor, so the results are complete by the
        // next statement.
        const ModalRun run(
            dialog, [&] { ClickItems(dialog, clicks); }, ok ? dialog.OKBtn : dialog.CancelBtn);
        QVERIFY(run.WasModal);
        QVERIFY(!run.LeftOpen);
        QCOMPARE(run.Accepted, ok);
        if (!ok) {
            return; // the caller changes nothing
        }
        // The rules in force are passed as well, because a group whose item has not changed keeps
        // its value from them.
        const RulesChange change = CompareRules(shown, dialog.Selection(), rules, noDealYet);
        QCOMPARE(change.Chosen, chosen);
        QCOMPARE(change.Restart, restart);
        QCOMPARE(change.Confirm, confirm);
    }

    // The dialog lives for the whole run: a choice cancelled stays shown where the rules offer no item.
    void cancelThenReopen() {
        TGameDlg dialog;
        const GameRules fromFile{500, 2, true, true};
        const RulesSelection first = dialog.ShowRules(fromFile);
        QCOMPARE(first.Circles, -1);
        const ModalRun cancelled(
            dialog,
            [&] {
                ClickItems(dialog, {{"RadioGroup1", 1}});
            },
            dialog.CancelBtn);
        QVERIFY(!cancelled.Accepted);

        // The second opening has to return its own baseline. The limit of 2 still matches no item,
        // so the cancelled "5 circles" stays chosen and is returned as 1.
        const RulesSelection second = dialog.ShowRules(fromFile);
        QCOMPARE(second.Circles, 1);
        QVERIFY(dialog.RadioGroup1->ItemButton(1)->isChecked());
        // The item left chosen is not the limit in force, and the line says so.
        QVERIFY(!dialog.InForce->isHidden());
        QCOMPARE(dialog.InForce->text(), QStringLiteral("In force now: 2"));
        const ModalRun confirmed(
            dialog, [] {}, dialog.OKBtn);
        QVERIFY(confirmed.Accepted);
        // Item 1 was shown and item 1 is still chosen, so nothing counts as changed and the limit
        // stays 2. Compared with the first baseline of -1, the same OK would look like a choice of
        // 5 circles.
        const RulesChange change = CompareRules(second, dialog.Selection(), fromFile, false);
        QVERIFY(!change.Restart);
        QCOMPARE(change.Chosen.Cycles, 2);
    }

    // A limit that no circles item offers (the settings file's default of 2, or any other) is named on a
    // line under the groups, and by the group to a screen reader; the dialog grows by the line and the
    // buttons move down with it. A limit that an item shows leaves the dialog at its own size, also after an
    // opening that showed the line.
    void limitInForce_data() {
        // A limit of 2 or 7 here makes the first opening show the line, so these rows also check
        // that the second one takes it away and shrinks the dialog again.
        QTest::addColumn<int>("before"); // the limit of the opening before
        QTest::addColumn<int>("cycles");
        QTest::addColumn<QString>("line"); // empty: none shown
        QTest::newRow("2, the file's default") << 3 << 2 << "In force now: 2";
        QTest::newRow("0") << 3 << 0 << "In force now: 0";
        QTest::newRow("255") << 2 << 255 << "In force now: 255";
        QTest::newRow("3 circles") << 2 << 3 << QString();
        QTest::newRow("5 circles") << 2 << 5 << QString();
        QTest::newRow("no limit") << 7 << 99 << QString();
    }
    void limitInForce() {
        QFETCH(int, before);
        QFETCH(int, cycles);
        QFETCH(QString, line);
        TGameDlg dialog;
        dialog.ShowRules(GameRules{500, before, true, true});
        // A second opening of the same dialog, with no new construction between them, so whatever
        // the first one left behind would show in the checks.
        dialog.ShowRules(GameRules{500, cycles, true, true});
        dialog.show();
        const bool shown = !line.isEmpty();
        QCOMPARE(dialog.InForce->isVisible(), shown);
        QCOMPARE(dialog.InForce->text(), line);
        const QString description =
            shown ? QStringLiteral("Limit in force: %1, until an item is chosen").arg(cycles) : QString();
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.RadioGroup1)->text(QAccessible::Description),
                 description);
        // Its items say it too: a screen reader reads the items, not the group, as the focus comes in.
        for (int item = 0; item < dialog.RadioGroup1->ItemCount(); ++item) {
            QCOMPARE(dialog.RadioGroup1->ItemButton(item)->accessibleDescription(), description);
        }
        // The line adds 15 pixels: the buttons move from 116 to 131, and with the 32 pixels below
        // their top edge the dialog grows from 148 to 163 high.
        const int buttonsTop = shown ? 131 : 116;
        QCOMPARE(dialog.size(), QSize(313, buttonsTop + 32));
        // The size limits have to move with the height, or the dialog would either refuse the new
        // size or become resizable.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.OKBtn->geometry(), QRect(51, buttonsTop, 75, 23));
        QCOMPARE(dialog.CancelBtn->geometry(), QRect(187, buttonsTop, 75, 23));
        if (shown) {
            const QRect place = dialog.InForce->geometry();
            QVERIFY(place.top() > dialog.RadioGroup1->geometry().bottom());
            // Together with the check above, this holds the line in the gap between the groups and
            // the buttons.
            QVERIFY(place.bottom() < buttonsTop);
            QVERIFY(dialog.InForce->fontMetrics().horizontalAdvance(line) <= place.width());
            QVERIFY(dialog.InForce->fontMetrics().height() <= place.height());
        }
    }

    // The language's words for the line and the description.
    void limitInForceInAnotherLanguage() {
        TGameDlg dialog;
        // The %s in each text is where the limit goes; with rules of 2 circles both come out with
        // a 2.
        dialog.SetInForceTexts(QStringLiteral("Сейчас действует: %s"),
                               QStringLiteral("Действует предел %s, пока не выбран пункт"));
        dialog.ShowRules(GameRules{500, 2, true, true});
        // The dialog itself is never shown in this test, so isVisible would be false for its
        // children in any case. isHidden tells whether the label was hidden on its own account.
        QVERIFY(!dialog.InForce->isHidden());
        QCOMPARE(dialog.InForce->text(), QStringLiteral("Сейчас действует: 2"));
        QCOMPARE(dialog.RadioGroup1->accessibleDescription(),
                 QStringLiteral("Действует предел 2, пока не выбран пункт"));
        // Words given while the line shows take its place at once.
        dialog.SetInForceTexts(QStringLiteral("In force now: %s"), QStringLiteral("Limit %s"));
        // ShowRules is not called again in between, so the new words have to be filled with the
        // limit that is already on show.
        QCOMPARE(dialog.InForce->text(), QStringLiteral("In force now: 2"));
        QCOMPARE(dialog.RadioGroup1->accessibleDescription(), QStringLiteral("Limit 2"));
    }

    void keysAndPlace_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        // Return presses the default button, and Escape rejects a QDialog by Qt's own handling, so
        // neither key needs the focus on a particular button.
        QTest::newRow("Enter is OK") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape is Cancel") << int(Qt::Key_Escape) << false;
    }
    void keysAndPlace() {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        TGameDlg dialog;
        dialog.ShowRules(GameRules{});
        // No closing button is passed, so the key alone has to end the dialog; otherwise LeftOpen
        // is set.
        const ModalRun run(
            dialog, [&] { QTest::keyClick(&dialog, Qt::Key(key)); }, nullptr);
        QVERIFY(!run.LeftOpen);
        QCOMPARE(run.Accepted, accepted);
        // One pixel either way is allowed, because a rectangle's centre is rounded to whole pixels
        // when its width or height is even.
        QVERIFY2(qAbs(run.CentreOffset.x()) <= 1 && qAbs(run.CentreOffset.y()) <= 1,
                 qPrintable(QStringLiteral("%1 px across, %2 down from the screen's centre")
                                .arg(run.CentreOffset.x())
                                .arg(run.CentreOffset.y())));
    }

    void picture() {
        // Without a folder to write to, the test is reported as skipped rather than passed.
        if (PictureFolder().isEmpty()) {
            QSKIP("POKER_RENDER_DIR names no folder for pictures");
        }
        TGameDlg dialog;
        // Both the money and the circle limit have an item, 1000 $ and 5 circles, so the picture
        // has no line for a limit in force and the dialog is at its own size.
        dialog.ShowRules(GameRules{1000, 5, true, false});
        dialog.show();
        QVERIFY(SavePicture(dialog.grab().toImage(), QStringLiteral("game_dialog")));
    }
};

// Starts a full QApplication, which the widgets here need.
QTEST_MAIN(TestGameDialog)
#include "tst_game_dialog.moc"
