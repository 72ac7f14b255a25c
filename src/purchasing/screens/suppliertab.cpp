/*
 * Builds the supplier entry boxes and the searchable supplier list, and moves one supplier's
 * values between the boxes and a MasterRecord. record() collects what is typed and showRecord()
 * puts a record back, so a box added to one belongs in the other too, except the account, which is
 * fixed. The constructor does not fill the list; ListSuppliers() does, through fill() or a change
 * of the search text.
 */
#include "purchasing/screens/suppliertab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/ledger/accountids.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "purchasing/storedcolumns.h"

namespace purchasing {

SupplierTab::SupplierTab(QWidget *parent) : MasterTab(MasterList::Supplier, parent) {
    setObjectName(QStringLiteral("SupplierTab"));
    frame::Form form(this);
    QGroupBox *entry = form.frame("Frame5", QStringLiteral("Add Supplier"));
    frame::Form inEntry = form.within(entry);
    Text1 = inEntry.lineEdit("Text1", "Account");
    Text2 = inEntry.lineEdit("Text2", frame::Caption::unlabelled(QStringLiteral("Account title")));
    // Every supplier is kept on the payable account; the boxes only show it.
    Text1->setText(QString::number(frame::PayableAccount));
    Text2->setText(QStringLiteral("Account Payable"));
    // Read-only matters here: record() takes the account from Text1, so an edit would end up in
    // the record.
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    Text7 = inEntry.lineEdit("Text7", "Code");
    watchCodeBox(Text7);
    Command5 = makeNextCodeButton(inEntry, QStringLiteral("Command5"));
    Text8 = inEntry.lineEdit("Text8", "Name");
    Text13 = inEntry.lineEdit("Text13", "Address");
    Text14 = inEntry.lineEdit("Text14", "Contact");
    // Ties each box to the column it is saved in, so that the text fits there. Text7 and Text3
    // hold no text for a column and are declared apart.
    frame::storeInto({{Text8, stored::SupplierName}, {Text13, stored::SupplierAddress}, {Text14, stored::SupplierContact}});
    frame::storesNoText({Text7});  // the supplier's number
    auto *fields = new QFormLayout(entry);
    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(Text1);
    accountRow->addWidget(Text2, 1);
    fields->addRow(frame::Form::captionLabel(Text1), accountRow);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(Text7, 1);
    codeRow->addWidget(Command5);
    fields->addRow(frame::Form::captionLabel(Text7), codeRow);
    for (QLineEdit *box : {Text8, Text13, Text14}) frame::Form::addRow(fields, box);

    QGroupBox *search = form.frame("Frame6", QStringLiteral("Search List"));
    frame::Form inSearch = form.within(search);
    Text3 = inSearch.lineEdit("Text3", "Search  Text");
    frame::storesNoText({Text3});
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, Text3);
    auto *searchLayout = new QVBoxLayout(search);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(makeGrid(inSearch, QStringLiteral("PMSC"), QStringLiteral("Suppliers")), 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(search, 1);

    // Connected last, when the box and the grid exist. Each change of the text runs the search
    // again.
    connect(Text3, &QLineEdit::textChanged, this, [this] { frame::guard([this] { ListSuppliers(); }); });
}

void SupplierTab::ListSuppliers() { fillGrid(MasterListStore::suppliers(Text3->text()), {800, 3000, 2500, 2500, 1200}); }

// Takes the boxes as they stand, with no trimming or checks here, so a blank name comes through as
// an empty string.
MasterRecord SupplierTab::record() const {
    MasterRecord r;
    r.account = Text1->text();
    r.code = frame::typedTextIn(Text7);  // the supplier's number as its box reads it
    r.name = Text8->text();
    r.address = Text13->text();
    r.contact = Text14->text();
    return r;
}

void SupplierTab::showRecord(const MasterRecord &r) {
    // Counterpart of typedTextIn() in record(): the code goes in and out through the number box
    // helpers, not as plain text.
    frame::setNumberBox(Text7, r.code);
    Text8->setText(r.name);
    Text13->setText(r.address);
    Text14->setText(r.contact);
    // Editing starts at the name, since the account is fixed and the code identifies the supplier.
    Text8->setFocus();
}

}  // namespace purchasing
