/*
 * Builds the tab where stock units are entered and listed, on top of the shared MasterTab. The
 * constructor places the two entry boxes above a grid that takes the remaining height.
 * ListStockUnits fills that grid, record() reads the boxes into a MasterRecord, and showRecord()
 * does the reverse.
 */
#include "purchasing/screens/stockunittab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "stores/storedcolumns.h"

namespace purchasing {

StockUnitTab::StockUnitTab(QWidget *parent) : MasterTab(MasterList::StockUnit, parent) {
    setObjectName(QStringLiteral("StockUnitTab"));
    frame::Form form(this);
    QGroupBox *entry = form.frame("Frame9", QStringLiteral("Add Stock Unit Name"));
    frame::Form inEntry = form.within(entry);
    Text21 = inEntry.lineEdit("Text21", "Unit ID");
    watchCodeBox(Text21);
    Text22 = inEntry.lineEdit("Text22", "Name");
    // Only the name box is tied to a stored column; the id box is declared as storing no text.
    frame::storeInto({{Text22, stores::stored::UnitName}});
    frame::storesNoText({Text21});
    auto *fields = new QFormLayout(entry);
    frame::Form::addRow(fields, Text21);
    frame::Form::addRow(fields, Text22);

    QGroupBox *list = form.frame("Frame10", QStringLiteral("Search List"));
    frame::Form inList = form.within(list);
    auto *listLayout = new QVBoxLayout(list);
    listLayout->addWidget(makeGrid(inList, QStringLiteral("MSSR"), QStringLiteral("Stock Units")), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(list, 1);
}

// fill() comes through here too, so both calls give the same list and column widths.
void StockUnitTab::ListStockUnits() { fillGrid(MasterListStore::stockUnits(), {800, 9000}); }

MasterRecord StockUnitTab::record() const {
    MasterRecord r;
    // Both texts are passed on exactly as typed, without trimming or checking, so an empty id
    // stays empty in the record.
    r.code = Text21->text();
    r.name = Text22->text();
    return r;
}

void StockUnitTab::showRecord(const MasterRecord &r) {
    frame::setNumberBox(Text21, r.code);
    Text22->setText(r.name);
    // The focus goes to the name, so a unit just shown can be renamed straight away.
    Text22->setFocus();
}

}  // namespace purchasing
