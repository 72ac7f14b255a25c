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
#include "purchasing/screens/purchasedesk.h"

namespace purchasing {

namespace {

constexpr int SB1Panels = 7;
constexpr int SB2Panels = 7;

// A status bar of n labelled panels, "<bar>Panel<k>".
QStatusBar *statusBar(QWidget *parent, const QString &name, int panels, const QStringList &texts) {
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    for (int k = 1; k <= panels; ++k) {
        auto *panel = new QLabel(texts.value(k - 1), bar);
        panel->setObjectName(name + QStringLiteral("Panel%1").arg(k));
        panel->setMinimumWidth(90);
        bar->addWidget(panel, 1);
    }
    return bar;
}

}  // namespace

void PurchaseDesk::buildControls() {
    frame::Form form(this);

    // Header (Frame1): supplier with its list picture and the two small buttons, the card.
    Frame1 = form.frame(QStringLiteral("Frame1"), QString());
    frame::Form header = form.within(Frame1);
    Text1 = header.lineEdit(QStringLiteral("Text1"), QStringLiteral("Supplier:"));
    Image3 = header.mark(QStringLiteral("Image3"), QStringLiteral("…"), QStringLiteral("List all suppliers"));
    Image3->setFrameShape(QFrame::Panel);
    Image3->setCursor(Qt::PointingHandCursor);
    Text2 = header.lineEdit(QStringLiteral("Text2"), frame::Caption::unlabelled(QStringLiteral("Supplier name")));
    Command6 = header.button(QStringLiteral("Command6"), QStringLiteral("R"));
    Command7 = header.button(QStringLiteral("Command7"), QStringLiteral("A"));
    Text10 = header.lineEdit(QStringLiteral("Text10"), QStringLiteral("Address:"));
    Text3 = header.lineEdit(QStringLiteral("Text3"), {QStringLiteral("Prev Balance:"), "Label1"});
    Label1_1 = frame::Form::captionLabel(Text3);
    Text4 = header.lineEdit(QStringLiteral("Text4"), QStringLiteral("Card No:"));
    Text5 = header.lineEdit(QStringLiteral("Text5"), QStringLiteral("Date:"));
    Text9 = header.lineEdit(QStringLiteral("Text9"), QStringLiteral("Ref #:"));
    Frame6 = header.frame(QStringLiteral("Frame6"), QStringLiteral("Accounts"));
    Option1 = form.within(Frame6).option(QStringLiteral("Option1"), QStringLiteral("On Cash"));
    Option2 = form.within(Frame6).option(QStringLiteral("Option2"), m_kind.creditOption);
    auto *options = new QHBoxLayout(Frame6);
    options->addWidget(Option1);
    options->addWidget(Option2);
    for (QLineEdit *shown : {Text2, Text3, Text10}) shown->setReadOnly(true);

    auto *h = new QGridLayout(Frame1);
    h->addWidget(frame::Form::captionLabel(Text1), 0, 0);
    auto *supplierRow = new QHBoxLayout;
    supplierRow->addWidget(Text1, 1);
    supplierRow->addWidget(Image3);
    supplierRow->addWidget(Text2, 4);
    supplierRow->addWidget(Command6);
    supplierRow->addWidget(Command7);
    h->addLayout(supplierRow, 0, 1, 1, 3);
    h->addWidget(frame::Form::captionLabel(Text10), 1, 0);
    h->addWidget(Text10, 1, 1, 1, 3);
    h->addWidget(Label1_1, 2, 0);
    h->addWidget(Text3, 2, 1);
    h->addWidget(frame::Form::captionLabel(Text9), 2, 2);
    h->addWidget(Text9, 2, 3);
    h->addWidget(frame::Form::captionLabel(Text4), 0, 4);
    h->addWidget(Text4, 0, 5);
    h->addWidget(frame::Form::captionLabel(Text5), 1, 4);
    h->addWidget(Text5, 1, 5);
    h->addWidget(Frame6, 2, 4, 1, 2);

    // The supplier list (Frame2 "Search").
    Frame2 = form.frame(QStringLiteral("Frame2"), QStringLiteral("Search"));
    DG = form.within(Frame2).grid(QStringLiteral("DG"), frame::Caption::unlabelled(QStringLiteral("Suppliers")));
    (new QVBoxLayout(Frame2))->addWidget(DG);
    Frame2->hide();

    // Title, date, time, token, status mark.
    LbSec = form.label(QStringLiteral("LbSec"), m_kind.heading);
    QFont big = LbSec->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LbSec->setFont(big);
    LbDate = form.label(QStringLiteral("LbDate"), QString(), QStringLiteral("Date"));
    LbTime = form.label(QStringLiteral("LbTime"), QString(), QStringLiteral("Time"));
    Label9 = form.label(QStringLiteral("Label9"), QString(), QStringLiteral("Document token"));
    Label6 = form.label(QStringLiteral("Label6"), QStringLiteral("S"), QStringLiteral("Status"));
    Label6->setFont(big);
    auto *title = new QHBoxLayout;
    title->addWidget(LbSec);
    title->addWidget(Label6);
    title->addStretch();
    title->addWidget(Label9);
    title->addWidget(LbDate);
    title->addWidget(LbTime);

    // The entry row (Frame5) over the grid's columns.
    Frame5 = form.frame(QStringLiteral("Frame5"), QString());
    frame::Form entry = form.within(Frame5);
    auto box = [&](QLineEdit *&target, const char *name, const char *caption) {
        target = entry.lineEdit(QString::fromLatin1(name), frame::Caption::unlabelled(QString::fromLatin1(caption)));
    };
    box(txtSno, "txtSno", "S.No");
    box(txtCode, "txtCode", "Code");
    box(txtName, "txtName", "Item Name");
    box(txtBatch, "txtBatch", "Batch");
    box(txtExpDate, "txtExpDate", "ExpDate");
    box(txtRetail, "txtRetail", "Retail");
    box(txtCdisc, "txtCdisc", "CDisc");
    box(txtTP, "txtTP", "TP");
    box(txtQty, "txtQty", "Qty");
    box(txtBonus, "txtBonus", "Bonus");
    box(txtStax, "txtStax", "S.Tax");
    box(txtDisc, "txtDisc", "Disc");
    box(txtNet, "txtNet", "Net Amount");
    txtName->setReadOnly(true);
    txtNet->setReadOnly(true);
    txtExpDate->setReadOnly(m_kind.expiryPicker);
    txtCode->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    auto *row = new QHBoxLayout(Frame5);
    row->setSpacing(1);
    const QList<QPair<QLineEdit *, int>> widths{{txtSno, 570},   {txtCode, 840},  {txtName, 3840}, {txtBatch, 990},
                                                {txtExpDate, 1110}, {txtRetail, 945}, {txtCdisc, 660}, {txtTP, 1070},
                                                {txtQty, 960},  {txtBonus, 825}, {txtStax, 690}, {txtDisc, 675}, {txtNet, 1725}};
    for (const auto &[edit, twips] : widths) {
        edit->setMinimumWidth(frame::FlexGrid::twipsToPixels(twips, this) / 2);
        row->addWidget(edit, twips);
    }
    if (m_kind.expiryPicker) {
        DTP = entry.dateEdit(QStringLiteral("DTP"), frame::Caption::unlabelled(QStringLiteral("Expiry")));
        DTP->setDisplayFormat(QStringLiteral("MMM-yyyy"));
        DTP->hide();
        row->addWidget(DTP, 1110);
    }

    MSF = form.grid(QStringLiteral("MSF"), frame::Caption::unlabelled(QStringLiteral("Purchase lines")));
    MSF->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    // The item search (Frame4 "Search").
    Frame4 = form.frame(QStringLiteral("Frame4"), QStringLiteral("Search"));
    frame::Form search = form.within(Frame4);
    Text6 = search.lineEdit(QStringLiteral("Text6"), QStringLiteral("Name:"));
    DGp2 = search.grid(QStringLiteral("DGp2"), frame::Caption::unlabelled(QStringLiteral("Items found")));
    auto *searchLayout = new QFormLayout(Frame4);
    frame::Form::addRow(searchLayout, Text6);
    searchLayout->addRow(DGp2);

    // Total and buttons (Frame66).
    Label2 = form.label(QStringLiteral("Label2"), QStringLiteral("Total"));
    Label3 = form.label(QStringLiteral("Label3"), QStringLiteral("0.00"), QStringLiteral("Total"));
    Label3->setFont(big);
    Frame66 = form.frame(QStringLiteral("Frame66"), QString());
    frame::Form buttons = form.within(Frame66);
    Command2 = buttons.button(QStringLiteral("Command2"), QStringLiteral("&Save  (F5)"));
    Command3 = buttons.button(QStringLiteral("Command3"), QStringLiteral("&Pint    (F4)"));
    Command5 = buttons.button(QStringLiteral("Command5"), QStringLiteral("&Clear"));
    Command8 = buttons.button(QStringLiteral("Command8"), QStringLiteral("&Restore Unsaved"));
    Command9 = buttons.button(QStringLiteral("Command9"), QStringLiteral("Issue this Card"));
    Command1 = buttons.button(QStringLiteral("Command1"), QStringLiteral("&Exit "));
    Command9->setVisible(m_kind.issueButton);
    auto *buttonRow = new QHBoxLayout(Frame66);
    for (QPushButton *b : {Command2, Command3, Command5, Command8, Command9, Command1}) buttonRow->addWidget(b);
    auto *footer = new QHBoxLayout;
    footer->addWidget(Frame66, 1);
    footer->addWidget(Label2);
    footer->addWidget(Label3);

    SB1 = statusBar(this, QStringLiteral("SB1"), SB1Panels,
                    {QStringLiteral("Save  = F5"), QStringLiteral("Delet Item = F9"), QStringLiteral("Save + Print = F4"),
                     QStringLiteral("Clear = F112"), QStringLiteral("Edit Item =F3")});
    SB2 = statusBar(this, QStringLiteral("SB2"), SB2Panels, {});

    auto *page = new QVBoxLayout(this);
    page->addLayout(title);
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    page->addWidget(Frame5);
    page->addWidget(Frame4);
    page->addWidget(MSF, 1);
    page->addLayout(footer);
    page->addWidget(SB2);
    page->addWidget(SB1);
    resize(1100, 720);
}

QLabel *PurchaseDesk::SB1Panel(int panel) const { return SB1->findChild<QLabel *>(QStringLiteral("SB1Panel%1").arg(panel)); }
QLabel *PurchaseDesk::SB2Panel(int panel) const { return SB2->findChild<QLabel *>(QStringLiteral("SB2Panel%1").arg(panel)); }

}  // namespace purchasing
