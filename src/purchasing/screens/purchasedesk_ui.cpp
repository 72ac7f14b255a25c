/*
 * Builds the widgets of the purchase desk and arranges them on the page. buildControls creates the
 * controls, keeps their pointers in m_ui, ties text boxes to stored columns and places everything
 * in nested layouts, while m_kind decides the heading, the credit caption, the expiry picker and
 * the issue button. One local helper makes both status bars and numbers their panels from 1, and
 * keyHint and batchPanel later find a panel by that same name. The controls can be used only after
 * buildControls has run.
 */
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "purchasing/screens/purchasedesk.h"
#include "purchasing/storedcolumns.h"

namespace purchasing {

namespace {

// PurchaseLines writes batch panels 1 to 7 and key-hint panels 6 and 7 by number, so neither count
// can drop below 7 unless those calls change too.
constexpr int SB1Panels = 7;
constexpr int SB2Panels = 7;

// A status bar of n labelled panels, "<bar>Panel<k>".
QStatusBar *statusBar(QWidget *parent, const QString &name, int panels, const QStringList &texts) {
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    for (int k = 1; k <= panels; ++k) {
        // QStringList::value gives an empty string past the end of the list, so a bar may have
        // more panels than texts. The label name built here is what keyHint and batchPanel search
        // for, so the two patterns must stay the same.
        QLabel *panel = frame::Form(bar).label(name + QStringLiteral("Panel%1").arg(k), texts.value(k - 1));
        panel->setMinimumWidth(90);
        bar->addWidget(panel, 1);
    }
    return bar;
}

// A grid over a model (the lines, the search result), read by its caption.
frame::GridView *gridView(QWidget *parent, const QString &name, const QString &caption) {
    auto *grid = new frame::GridView(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(caption);
    return grid;
}

}  // namespace

// Goes through the screen section by section, creating a frame, then its controls, then the layout
// inside it. The frames themselves reach the page only at the end, where their order from top to
// bottom is fixed.
void CardDesk::buildControls(frame::Screen *screen) {
    frame::Form form(screen);
    CardControls &c = m_ui;

    // Header (Frame1): supplier with its list picture and the two small buttons, the card.
    c.headerFrame = form.frame(QStringLiteral("Frame1"), QString());
    frame::Form header = form.within(c.headerFrame);
    c.supplierCode = header.lineEdit(QStringLiteral("Text1"), QStringLiteral("Supplier:"));
    c.supplierListPicture = header.mark(QStringLiteral("Image3"), QStringLiteral("…"), QStringLiteral("List all suppliers"));
    c.supplierListPicture->setFrameShape(QFrame::Panel);
    c.supplierListPicture->setCursor(Qt::PointingHandCursor);
    c.supplierName = header.lineEdit(QStringLiteral("Text2"), frame::Caption::unlabelled(QStringLiteral("Supplier name")));
    c.supplierLedger = header.button(QStringLiteral("Command6"), QStringLiteral("R"));
    c.supplierAccounts = header.button(QStringLiteral("Command7"), QStringLiteral("A"));
    c.supplierAddress = header.lineEdit(QStringLiteral("Text10"), QStringLiteral("Address:"));
    c.supplierBalance = header.lineEdit(QStringLiteral("Text3"), {QStringLiteral("Prev Balance:"), "Label1"});
    // The caption is made together with its box, so captionLabel can fetch it only once the box
    // exists. This one is kept in m_ui, while the other header captions are fetched just to be
    // laid out.
    c.balanceCaption = frame::Form::captionLabel(c.supplierBalance);
    c.cardNumber = header.lineEdit(QStringLiteral("Text4"), QStringLiteral("Card No:"));
    c.cardDate = header.lineEdit(QStringLiteral("Text5"), QStringLiteral("Date:"));
    c.reference = header.lineEdit(QStringLiteral("Text9"), QStringLiteral("Ref #:"));
    frame::storeInto({{c.reference, stored::CardReference}});
    frame::storesNoText({c.supplierCode, c.cardNumber, c.cardDate});  // numbers and a date
    c.accountsFrame = header.frame(QStringLiteral("Frame6"), QStringLiteral("Accounts"));
    // Both options belong to the same frame, and Qt radio buttons with a common parent switch each
    // other off. Moving one to another parent would let both be chosen at once.
    c.onCash = form.within(c.accountsFrame).option(QStringLiteral("Option1"), QStringLiteral("On Cash"));
    c.onCredit = form.within(c.accountsFrame).option(QStringLiteral("Option2"), m_kind.creditOption);
    auto *options = new QHBoxLayout(c.accountsFrame);
    options->addWidget(c.onCash);
    options->addWidget(c.onCredit);
    // These three show details of the supplier and are filled by code, so the user cannot type in
    // them.
    for (QLineEdit *shown : {c.supplierName, c.supplierBalance, c.supplierAddress}) shown->setReadOnly(true);

    auto *h = new QGridLayout(c.headerFrame);
    h->addWidget(frame::Form::captionLabel(c.supplierCode), 0, 0);
    auto *supplierRow = new QHBoxLayout;
    supplierRow->addWidget(c.supplierCode, 1);
    supplierRow->addWidget(c.supplierListPicture);
    supplierRow->addWidget(c.supplierName, 4);
    supplierRow->addWidget(c.supplierLedger);
    supplierRow->addWidget(c.supplierAccounts);
    // The supplier row spans grid columns 1 to 3, the same width that row 2 divides between the
    // balance, the reference caption and the reference. Columns 4 and 5 stay free for the card
    // number and date.
    h->addLayout(supplierRow, 0, 1, 1, 3);
    h->addWidget(frame::Form::captionLabel(c.supplierAddress), 1, 0);
    h->addWidget(c.supplierAddress, 1, 1, 1, 3);
    h->addWidget(c.balanceCaption, 2, 0);
    h->addWidget(c.supplierBalance, 2, 1);
    h->addWidget(frame::Form::captionLabel(c.reference), 2, 2);
    h->addWidget(c.reference, 2, 3);
    h->addWidget(frame::Form::captionLabel(c.cardNumber), 0, 4);
    h->addWidget(c.cardNumber, 0, 5);
    h->addWidget(frame::Form::captionLabel(c.cardDate), 1, 4);
    h->addWidget(c.cardDate, 1, 5);
    h->addWidget(c.accountsFrame, 2, 4, 1, 2);

    // The supplier list (Frame2 "Search").
    c.supplierListFrame = form.frame(QStringLiteral("Frame2"), QStringLiteral("Search"));
    c.supplierList = form.within(c.supplierListFrame).grid(QStringLiteral("DG"), frame::Caption::unlabelled(QStringLiteral("Suppliers")));
    (new QVBoxLayout(c.supplierListFrame))->addWidget(c.supplierList);
    // A hidden widget takes no room in a box layout, so the rest of the page moves down only while
    // the supplier list is shown.
    c.supplierListFrame->hide();

    // Title, date, time, token, status mark.
    c.heading = form.label(QStringLiteral("LbSec"), m_kind.heading);
    QFont big = c.heading->font();
    // Enlarges relative to the label's own font, so 9 points become 15. This relies on a font
    // sized in points, because pointSize() returns -1 for one sized in pixels.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    c.heading->setFont(big);
    c.today = form.label(QStringLiteral("LbDate"), QString(), QStringLiteral("Date"));
    c.clock = form.label(QStringLiteral("LbTime"), QString(), QStringLiteral("Time"));
    c.token = form.label(QStringLiteral("Label9"), QString(), QStringLiteral("Document token"));
    c.status = form.label(QStringLiteral("Label6"), QStringLiteral("S"), QStringLiteral("Status"));
    c.status->setFont(big);
    auto *title = new QHBoxLayout;
    title->addWidget(c.heading);
    title->addWidget(c.status);
    title->addStretch();
    title->addWidget(c.token);
    title->addWidget(c.today);
    title->addWidget(c.clock);

    // The entry row (Frame5) over the grid's columns.
    c.entryFrame = form.frame(QStringLiteral("Frame5"), QString());
    frame::Form entry = form.within(c.entryFrame);
    // Takes the m_ui pointer by reference, so one call both creates the box and stores it. The
    // names and captions are read as Latin-1.
    auto box = [&](QLineEdit *&target, const char *name, const char *caption) {
        target = entry.lineEdit(QString::fromLatin1(name), frame::Caption::unlabelled(QString::fromLatin1(caption)));
    };
    box(c.lineNo, "txtSno", "S.No");
    box(c.code, "txtCode", "Code");
    box(c.name, "txtName", "Item Name");
    box(c.batch, "txtBatch", "Batch");
    box(c.expiry, "txtExpDate", "ExpDate");
    box(c.retail, "txtRetail", "Retail");
    box(c.companyDiscount, "txtCdisc", "CDisc");
    box(c.tradePrice, "txtTP", "TP");
    box(c.qty, "txtQty", "Qty");
    box(c.bonus, "txtBonus", "Bonus");
    box(c.salesTax, "txtStax", "S.Tax");
    box(c.discount, "txtDisc", "Disc");
    box(c.amount, "txtNet", "Net Amount");
    c.name->setReadOnly(true);
    c.amount->setReadOnly(true);
    // The code and batch boxes are tied to stored text columns, and the next call lists the boxes
    // that hold numbers or a date. The item name and the amount, read-only for every kind of desk,
    // are in neither list.
    frame::storeInto({{c.code, stored::LineCode}, {c.batch, stored::LineBatch}});
    frame::storesNoText({c.lineNo, c.expiry, c.retail, c.companyDiscount, c.tradePrice, c.qty, c.bonus, c.salesTax, c.discount});
    // With a picker the expiry text is set only by code, so it keeps the month format. Without one
    // the user types it here.
    c.expiry->setReadOnly(m_kind.expiryPicker);
    c.code->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    auto *row = new QHBoxLayout(c.entryFrame);
    row->setSpacing(1);
    // The list order is the order on screen, and the widths repeat those of the grid columns in
    // linesDescription, so a change to a column has to be made in both places. Without a picker
    // the grid's expiry column is wider, 1500 instead of 1110.
    const QList<QPair<QLineEdit *, int>> widths{{c.lineNo, 570},   {c.code, 840},  {c.name, 3840}, {c.batch, 990},
                                                {c.expiry, 1110}, {c.retail, 945}, {c.companyDiscount, 660}, {c.tradePrice, 1070},
                                                {c.qty, 960},  {c.bonus, 825}, {c.salesTax, 690}, {c.discount, 675}, {c.amount, 1725}};
    for (const auto &[edit, twips] : widths) {
        // The minimum is half the column's width in pixels, so the row can shrink on a narrow
        // screen: 3840 twips are 256 pixels at 96 dpi, which gives 128. The twips then serve as
        // stretch factors, so the name box gets about four times the spare room of the quantity
        // box at 960.
        edit->setMinimumWidth(frame::FlexGrid::twipsToPixels(twips, screen) / 2);
        row->addWidget(edit, twips);
    }
    // The picker is created only for kinds that use it, so code elsewhere must test the pointer
    // first. It joins the end of the row hidden and appears when the batch has been entered.
    if (m_kind.expiryPicker) {
        c.expiryPicker = entry.dateEdit(QStringLiteral("DTP"), frame::Caption::unlabelled(QStringLiteral("Expiry")));
        c.expiryPicker->setDisplayFormat(QStringLiteral("MMM-yyyy"));
        c.expiryPicker->hide();
        row->addWidget(c.expiryPicker, 1110);
    }

    c.lines = gridView(screen, QStringLiteral("MSF"), QStringLiteral("Purchase lines"));
    c.lines->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    // The item search (Frame4 "Search").
    c.searchFrame = form.frame(QStringLiteral("Frame4"), QStringLiteral("Search"));
    frame::Form search = form.within(c.searchFrame);
    c.searchText = search.lineEdit(QStringLiteral("Text6"), QStringLiteral("Name:"));
    frame::storesNoText({c.searchText});
    c.searchResult = gridView(c.searchFrame, QStringLiteral("DGp2"), QStringLiteral("Items found"));
    auto *searchLayout = new QFormLayout(c.searchFrame);
    frame::Form::addRow(searchLayout, c.searchText);
    searchLayout->addRow(c.searchResult);

    // Total and buttons (Frame66).
    c.totalCaption = form.label(QStringLiteral("Label2"), QStringLiteral("Total"));
    c.total = form.label(QStringLiteral("Label3"), QStringLiteral("0.00"), QStringLiteral("Total"));
    c.total->setFont(big);
    c.buttonsFrame = form.frame(QStringLiteral("Frame66"), QString());
    frame::Form buttons = form.within(c.buttonsFrame);
    c.save = buttons.button(QStringLiteral("Command2"), QStringLiteral("&Save  (F5)"));
    c.print = buttons.button(QStringLiteral("Command3"), QStringLiteral("&Pint    (F4)"));
    c.clear = buttons.button(QStringLiteral("Command5"), QStringLiteral("&Clear"));
    c.restore = buttons.button(QStringLiteral("Command8"), QStringLiteral("&Restore Unsaved"));
    c.issueCard = buttons.button(QStringLiteral("Command9"), QStringLiteral("Issue this Card"));
    c.exit = buttons.button(QStringLiteral("Command1"), QStringLiteral("&Exit "));
    // The button is created for every kind and merely hidden where it does not apply, so its
    // pointer can be used without a test.
    c.issueCard->setVisible(m_kind.issueButton);
    auto *buttonRow = new QHBoxLayout(c.buttonsFrame);
    for (QPushButton *b : {c.save, c.print, c.clear, c.restore, c.issueCard, c.exit}) buttonRow->addWidget(b);
    auto *footer = new QHBoxLayout;
    footer->addWidget(c.buttonsFrame, 1);
    footer->addWidget(c.totalCaption);
    footer->addWidget(c.total);

    // Five texts are given for seven panels, so panels 6 and 7 start blank. PurchaseLines later
    // shows the retail price in 6 and the number of records found in 7.
    c.keyHints = statusBar(screen, QStringLiteral("SB1"), SB1Panels,
                    {QStringLiteral("Save  = F5"), QStringLiteral("Delet Item = F9"), QStringLiteral("Save + Print = F4"),
                     QStringLiteral("Clear = F112"), QStringLiteral("Edit Item =F3")});
    c.batchBar = statusBar(screen, QStringLiteral("SB2"), SB2Panels, {});
    QList<frame::ShownLabel> batches;
    // Collects every label below the bar, so a label added there for another purpose would also be
    // tied to the batch column.
    for (QLabel *batch : c.batchBar->findChildren<QLabel *>()) batches.append({batch, stored::LineBatch});
    frame::showsStored(batches);

    // The title and footer layouts were made without a parent, and adding them here gives them
    // their owner. Only the line grid has a stretch factor, so it takes the spare height when the
    // window grows.
    auto *page = new QVBoxLayout(screen);
    page->addLayout(title);
    page->addWidget(c.headerFrame);
    page->addWidget(c.supplierListFrame);
    page->addWidget(c.entryFrame);
    page->addWidget(c.searchFrame);
    page->addWidget(c.lines, 1);
    page->addLayout(footer);
    page->addWidget(c.batchBar);
    page->addWidget(c.keyHints);
    screen->resize(1100, 720);
}


// The panel number starts at 1, and findChild returns null for a number outside the bar, so
// callers must stay within its panel count.
QLabel *CardControls::keyHint(int panel) const { return keyHints->findChild<QLabel *>(QStringLiteral("SB1Panel%1").arg(panel)); }
QLabel *CardControls::batchPanel(int panel) const { return batchBar->findChild<QLabel *>(QStringLiteral("SB2Panel%1").arg(panel)); }

}  // namespace purchasing
