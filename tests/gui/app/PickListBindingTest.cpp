// Tests of pick list widgets: reloading after changes, keeping the selection.
#include "gui/app/PickListBinding.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

using namespace tarvo;

// sync returns true only when it reloaded the widget from the pick list.
class PickListBindingTest : public QObject {
    Q_OBJECT

private slots:
    // A list widget reloads only after its pick list changed, and keeps the
    // entry it had selected when that entry is still there.
    void listReloadsAfterChangesAndKeepsTheSelection()
    {
        PickList list;
        list.assign({{"Cherry", 3}, {"Olive", 1}});
        PickListBinding binding(list);
        QListWidget widget;
        // The first sync always fills the empty widget.
        QVERIFY(binding.sync(&widget));
        QCOMPARE(widget.count(), 2);
        // entryData takes a row: row 1 is Olive with data 1; a row out of range, such as 5 below,
        // gives 0.
        QCOMPARE(entryData(&widget, 1), 1);
        widget.setCurrentRow(1);
        widget.item(0)->setText(QStringLiteral("edited by its dialog"));
        // Without a change to the list nothing reloads, so the edited text stays.
        QVERIFY(!binding.sync(&widget));
        QCOMPARE(widget.item(0)->text(), QStringLiteral("edited by its dialog"));

        // Lemon twist sorts between Cherry and Olive, shifting Olive to row 2.
        list.insertSorted({"Lemon twist", 4});
        QVERIFY(binding.sync(&widget));
        QCOMPARE(widget.item(0)->text(), QStringLiteral("Cherry"));
        // The selection follows the entry Olive, not its old row.
        QCOMPARE(widget.currentItem()->text(), QStringLiteral("Olive"));

        list.assign({{"Cherry", 3}});
        QVERIFY(binding.sync(&widget));
        // With Olive gone a list widget is left with no selection.
        QCOMPARE(widget.currentRow(), -1);
        QCOMPARE(entryData(&widget, 5), 0);
    }

    void comboFallsBackToTheFirstEntry()
    {
        PickList list;
        list.assign({{"(no classification)", 0}, {"Cherry", 3}, {"Olive", 1}});
        PickListBinding binding(list);
        QComboBox combo;
        QVERIFY(binding.sync(&combo));
        combo.setCurrentIndex(2);
        // Olive moves from index 2 to 3 and stays selected.
        list.assign({{"(no classification)", 0}, {"Cherry", 3}, {"Lemon twist", 4}, {"Olive", 1}});
        QVERIFY(binding.sync(&combo));
        QCOMPARE(combo.currentText(), QStringLiteral("Olive"));
        QCOMPARE(combo.currentData(kEntryDataRole).toInt(), 1);
        list.assign({{"(no classification)", 0}, {"Cherry", 3}});
        QVERIFY(binding.sync(&combo));
        // A combo box whose entry vanished falls back to index 0 instead of having none.
        QCOMPARE(combo.currentIndex(), 0);
        QVERIFY(!binding.sync(&combo));
    }
};

QTEST_MAIN(PickListBindingTest)
#include "PickListBindingTest.moc"
