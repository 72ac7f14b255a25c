/*
 * Creates the controls of the counter page and arranges them, for a sale invoice or a sale return.
 * buildControls makes a group box for each area, has buildHeader, buildEntryRow and buildTotals
 * fill three of them, then stacks everything in one vertical layout. A captioned control is made
 * together with its caption, and the layouts fetch that caption afterwards with captionLabel to
 * place it beside or above the box. isReturn() is read during the build to choose texts and to add
 * or hide controls, so the kind of counter must be settled before buildControls runs.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/ticker.h"
#include "sales/screens/counterdesk.h"
#include "sales/screens/sehatcardmark.h"
#include "sales/storedcolumns.h"
#include "stores/storedcolumns.h"

namespace sales {

namespace {

// Seven panels with their design texts; a panel is a label named after the bar and its number.
QStatusBar *statusBar(QWidget *parent, const QString &name, const QStringList &texts) {
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 7; ++i) {
        // texts.value(i) gives an empty string past the end of the list, so SB2, built with an
        // empty list, still gets seven blank panels. Names count from 1: i = 4 makes "SB1Panel5",
        // the name buildControls looks up later.
        QLabel *panel = frame::Form(bar).label(QStringLiteral("%1Panel%2").arg(name).arg(i + 1), texts.value(i));
        panel->setMinimumWidth(110);
        bar->addPermanentWidget(panel, 1);
    }
    return bar;
}

// Uses two columns: the caption goes in col and the control in col + 1, so a call with column 5
// also fills column 6. A control without a caption leaves col empty but keeps its own place, so
// the rows stay aligned.
void addLabelled(QGridLayout *grid, int row, int col, QWidget *control) {
    if (QLabel *caption = frame::Form::captionLabel(control)) grid->addWidget(caption, row, col);
    grid->addWidget(control, row, col + 1);
}

}  // namespace

void CounterDesk::buildControls() {
    frame::Form form(this);
    title = form.label("LbTitle", QStringLiteral("Pharmacy"));
    section = form.label("LbSec", isReturn() ? QStringLiteral("Sale Return") : QStringLiteral("Sale Invoice"));
    QFont heading = title->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    title->setFont(heading);
    today = form.label("LbDate", QString(), QStringLiteral("Today"));

    headerFrame = form.frame("Frame1", QString());
    buildHeader(headerFrame);

    freeBillFrame = form.frame("Frame6", QString());
    frame::Form f6 = form.within(freeBillFrame);
    doctorFilter = f6.lineEdit("Text8", {"Search:", "Label5"});
    frame::storesNoText({doctorFilter});
    freeDoctor = f6.comboBox("Combo1", frame::Caption::unlabelled("Doctor"));
    freeDoctor->setEditable(false);
    auto *doctors = new QHBoxLayout(freeBillFrame);
    doctors->addWidget(frame::Form::captionLabel(doctorFilter));
    doctors->addWidget(doctorFilter);
    doctors->addWidget(freeDoctor, 1);

    patientSearchFrame = form.frame("Frame2", QStringLiteral("Search"));
    patientResults = form.within(patientSearchFrame).grid("DG", frame::Caption::unlabelled("Patients"));
    (new QVBoxLayout(patientSearchFrame))->addWidget(patientResults);

    itemSearchFrame = form.frame("Frame4", QStringLiteral("Search"));
    frame::Form f4 = form.within(itemSearchFrame);
    itemSearchText = f4.lineEdit("Text6", {"Name:", "Label4(1)"});
    frame::storesNoText({itemSearchText});
    itemResults = f4.gridView("DGp2", frame::Caption::unlabelled("Items"));
    itemResultCount = f4.label("Label8", QStringLiteral("Records: 0"));
    auto *search = new QGridLayout(itemSearchFrame);
    addLabelled(search, 0, 0, itemSearchText);
    search->addWidget(itemResultCount, 0, 2);
    search->addWidget(itemResults, 1, 0, 1, 3);

    entryFrame = form.frame("Frame5", QString());
    buildEntryRow(entryFrame);
    lineGrid = form.gridView("MSF", frame::Caption::unlabelled("Invoice lines"));
    lineGrid->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    totalsFrame = form.frame("Frame3", QString());
    buildTotals(totalsFrame);

    buttonFrame = form.frame("Frame66", QString());
    frame::Form b = form.within(buttonFrame);
    saveButton = b.button("Command2", QStringLiteral("&Save"));
    printButton = b.button("Command3", QStringLiteral("&Print"));
    restoreButton = b.button("Command11", QStringLiteral("&Restore Unsaved"));
    clearButton = b.button("Command5", QStringLiteral("&Clear"));
    exitButton = b.button("Command1", QStringLiteral("&Exit"));
    buttonFrame->setLayout(frame::Form::buttonRow({saveButton, printButton, restoreButton, clearButton, exitButton}));

    itemStatus = statusBar(this, QStringLiteral("SB1"), {"Cst:", "Prof:", "Qty:", "Disc:", "Comp:", "Track:", "Prof"});
    // findChild returns null when no child has the name, and the result is used at once, so these
    // names must stay in step with the pattern in statusBar.
    itemStatus->findChild<QLabel *>(QStringLiteral("SB1Panel6"))->setToolTip(QStringLiteral("Prvious Sale Details of this item to this customer."));
    batchStatus = statusBar(this, QStringLiteral("SB2"), {});
    // The item's packing and its batches, each as long as its column holds.
    QList<frame::ShownLabel> shownTexts{{itemStatus->findChild<QLabel *>(QStringLiteral("SB1Panel5")), stores::stored::ItemPacking}};
    // findChildren without a name returns every label under the bar, here its seven panels, so
    // each one is tied to the batch column. Another label added to this bar earlier would be tied
    // to it as well.
    for (QLabel *batch : batchStatus->findChildren<QLabel *>()) shownTexts.append({batch, stored::LineBatch});
    frame::showsStored(shownTexts);

    auto *titles = new QHBoxLayout;
    titles->addWidget(title);
    titles->addWidget(section);
    titles->addStretch();
    titles->addWidget(today);
    auto *middle = new QHBoxLayout;
    middle->addWidget(lineGrid, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(patientSearchFrame);
    side->addWidget(itemSearchFrame);
    middle->addLayout(side);
    auto *page = new QVBoxLayout(this);
    page->addLayout(titles);
    page->addWidget(headerFrame);
    page->addWidget(freeBillFrame);
    // A hidden widget takes no room in a layout, so the page starts without this row, but its slot
    // between the header and the entry row is kept for when it is shown.
    freeBillFrame->setVisible(false);
    page->addWidget(entryFrame);
    page->addLayout(middle, 1);
    page->addWidget(totalsFrame);
    page->addWidget(buttonFrame);
    page->addWidget(itemStatus);
    page->addWidget(batchStatus);
}

// Lays the fields out in caption and control pairs starting at columns 0, 3 and 5, with column 2
// left for small extras such as the list button. Each box the user can type in is either tied to a
// column by storeInto or declared by storesNoText; the others are read-only.
void CounterDesk::buildHeader(QGroupBox *frame1) {
    frame::Form h = frame::Form(this).within(frame1);
    patientCode = h.lineEdit("Text1", "Patient");
    listAllPatients = h.button("Image3", QStringLiteral("..."));
    listAllPatients->setAccessibleName(QStringLiteral("List all patients"));
    patientName = h.lineEdit("Text2", frame::Caption::unlabelled("Patient Name"));
    patientAddress = h.lineEdit("Text12", "Address:");
    patientAddress->setReadOnly(true);
    prNo = h.lineEdit("Text15", "PRNo:");
    prNo->setReadOnly(true);
    remarks = h.lineEdit("Text9", "Remarks:");
    documentNumber = h.lineEdit("Text4", isReturn() ? "InvR. No:" : "Inv. No:");
    documentDate = h.lineEdit("Text5", "Date:");
    frame::storeInto({{remarks, stored::InvoiceRemarks}});
    // The patient is found by his number or name, and the document by its number.
    frame::storesNoText({patientCode, patientName, documentNumber});
    documentDate->setReadOnly(true);
    accountCode = h.lineEdit("Text7", "Acc. Title:");
    accountTitle = h.lineEdit("Text3", frame::Caption::unlabelled("Account Title"));
    // The same fixed account is filled in for a sale and a return, and read-only stops the user
    // from changing it while code still can.
    accountCode->setText(QStringLiteral("108"));
    accountTitle->setText(QStringLiteral("Sales"));
    accountCode->setReadOnly(true);
    accountTitle->setReadOnly(true);
    savedState = h.label("Label6", QStringLiteral("Saved"), QStringLiteral("Status:"));
    sehatCard = sehatCardMark(frame1);
    freeBill = h.checkBox("Check1", QStringLiteral("This bill is free from  (F7)"));
    documentToken = h.label("Label9", QString(), QStringLiteral("Document token"));
    auto *header = new QGridLayout(frame1);
    addLabelled(header, 0, 0, patientCode);
    header->addWidget(listAllPatients, 0, 2);
    header->addWidget(patientName, 0, 3, 1, 2);
    addLabelled(header, 0, 5, documentNumber);
    addLabelled(header, 1, 0, patientAddress);
    addLabelled(header, 1, 3, prNo);
    addLabelled(header, 1, 5, documentDate);
    addLabelled(header, 2, 0, remarks);
    addLabelled(header, 2, 3, accountCode);
    header->addWidget(accountTitle, 2, 5);
    header->addWidget(new QLabel(QStringLiteral("Status:"), frame1), 3, 0);
    header->addWidget(savedState, 3, 1);
    header->addWidget(sehatCard, 3, 2);
    header->addWidget(freeBill, 3, 3, 1, 2);
    header->addWidget(documentToken, 3, 5, 1, 2);
    // entryTime, timeNow and entryClock are created only in this branch, so code shared with a
    // sale invoice must not use them without checking the kind of counter first.
    if (isReturn()) {
        entryTime = h.lineEdit("Text14", {"Time:", "Label10"});
        entryTime->setReadOnly(true);
        timeNow = h.label("LbTime", QString(), QStringLiteral("Current time"));
        addLabelled(header, 4, 0, entryTime);
        header->addWidget(timeNow, 4, 2);
        entryClock = new frame::Ticker(QStringLiteral("Timer3"), 1000, this);
        // A return records no free-bill doctor.
        freeBill->hide();
    }
}

// Puts captions in row 0 and boxes in row 1, one column for each box. Of these boxes, the code and
// batch are tied to columns, the line number and the two counts are declared as storing no text,
// and the rest start read-only.
void CounterDesk::buildEntryRow(QGroupBox *frame5) {
    frame::Form e = frame::Form(this).within(frame5);
    lineNumber = e.lineEdit("txtSno", "S.No");
    itemCode = e.lineEdit("txtCode", "Code");
    itemCode->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    itemName = e.lineEdit("txtName", "Item Name");
    itemName->setReadOnly(true);
    batch = e.lineEdit("txtBatch", "Batch");
    retail = e.lineEdit("txtSTP", "Retail");
    retail->setReadOnly(true);
    packs = e.lineEdit("txtQty", "Pack Qty");
    looseUnits = e.lineEdit("txtUnit", "Unit Qty");
    salesTax = e.lineEdit("txtStax", "S.Tax");
    salesTax->setReadOnly(true);
    discountPercent = e.lineEdit("txtDisc", "Disc");
    discountPercent->setReadOnly(true);
    lineNet = e.lineEdit("txtNet", "Net Amount");
    lineNet->setReadOnly(true);
    frame::storeInto({{itemCode, stored::LineCode}, {batch, stored::LineBatch}});
    frame::storesNoText({lineNumber, packs, looseUnits});
    batchStock = e.label("Label13", QString(), QStringLiteral("Batch stock in units"));
    auto *row = new QGridLayout(frame5);
    int col = 0;
    // The order of this list decides the columns: itemName lands in column 2, batch in 3 and
    // retail in 4. The stretch on column 2 and the place of heldBatches below rely on that, so
    // moving a box means changing those numbers too.
    for (QLineEdit *box : {lineNumber, itemCode, itemName, batch, retail, packs, looseUnits, salesTax, discountPercent, lineNet}) {
        row->addWidget(frame::Form::captionLabel(box), 0, col);
        row->addWidget(box, 1, col);
        ++col;
    }
    row->addWidget(batchStock, 1, col);
    row->setColumnStretch(2, 4);
    if (isReturn()) {
        // Created for a return only and hidden until there is a choice of batches to show;
        // CounterEntry checks its list pointer for null before using it. The list opens under the
        // batch and retail boxes.
        heldBatches = e.listBox("List1", frame::Caption::unlabelled("Batches"));
        heldBatches->hide();
        row->addWidget(heldBatches, 2, 3, 1, 2);
    }
}

void CounterDesk::buildTotals(QGroupBox *frame3) {
    frame::Form t = frame::Form(this).within(frame3);
    totalCaption = t.label("Label2", QStringLiteral("Total"));
    linesTotal = t.label("Label3", QStringLiteral("0.00"), QStringLiteral("Total"));
    discountAsAmount = t.option("Option1", QStringLiteral("Amount"));
    discountAsPercent = t.option("Option2", QStringLiteral("%age"));
    // Radio buttons under one parent exclude each other, so checking one here means the discount
    // has a kind from the start, and choosing the other clears it.
    discountAsAmount->setChecked(true);
    invoiceDiscount = t.lineEdit("Text10", {"Discount:", "Label14"});
    netAmount = t.label("Label16", QStringLiteral("0"), QStringLiteral("Net Amount"));
    received = t.lineEdit("Text13", {"Received:", "Label11"});
    changeDue = t.lineEdit("Text11", {"Returned:", "Label17"});
    frame::storesNoText({invoiceDiscount, received, changeDue});
    auto *row = new QHBoxLayout(frame3);
    row->addWidget(totalCaption);
    row->addWidget(linesTotal);
    row->addWidget(discountAsAmount);
    row->addWidget(discountAsPercent);
    row->addWidget(frame::Form::captionLabel(invoiceDiscount));
    row->addWidget(invoiceDiscount);
    row->addWidget(t.label("Label15", QStringLiteral("Net Amount")));
    row->addWidget(netAmount);
    for (QLineEdit *box : {received, changeDue}) {
        row->addWidget(frame::Form::captionLabel(box));
        row->addWidget(box);
        // A return records no amount received and no change.
        if (isReturn()) {
            box->hide();
            // The caption is a separate widget and would stay visible if only the box were hidden.
            // Both boxes still exist on a return, so code that reads them finds a widget.
            frame::Form::captionLabel(box)->hide();
        }
    }
}

}  // namespace sales
