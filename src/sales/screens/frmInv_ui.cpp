/*
 * Builds the counter desk's controls and lays them out, with one body of code serving both the
 * sale and the return. buildControls makes each frame, fills it and finally stacks them all on the
 * page; it leaves the item entry row to buildEntryRow and the amounts to buildTotals. The controls
 * are kept in members, and isReturn decides on captions, on the few controls that only a return
 * gets and on those it hides. A grid position chosen in one method can depend on the column order
 * set in another.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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

#include "frame/widgets/form.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/ticker.h"
#include "sales/screens/frmInv.h"
#include "sales/screens/sehatcardmark.h"

namespace sales {

namespace {

// Seven panels with their design texts; a panel is a label named after the bar and its number.
QStatusBar *statusBar(QWidget *parent, const QString &name, const QStringList &texts) {
    // A text list shorter than seven is fine: QStringList::value gives an empty string past the
    // end, so SB2, built from an empty list, still gets seven blank panels.
    auto *bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 7; ++i) {
        auto *panel = new QLabel(texts.value(i), bar);
        // Panel numbers start at 1 while the loop starts at 0, so the sixth text of SB1 (i = 5)
        // lands in "SB1Panel6".
        panel->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(i + 1));
        panel->setMinimumWidth(110);
        bar->addPermanentWidget(panel, 1);
    }
    return bar;
}

// Takes up two columns, the caption in col and the control in col + 1, so the next free column is
// col + 2. A control without a caption still goes in col + 1, which keeps it in line with the rows
// above and below.
void addLabelled(QGridLayout *grid, int row, int col, QWidget *control) {
    if (QLabel *caption = frame::Form::captionLabel(control)) grid->addWidget(caption, row, col);
    grid->addWidget(control, row, col + 1);
}

}  // namespace

// The kind of desk must be settled before this runs, because isReturn is asked throughout. Text14,
// LbTime, Timer3 and List1 are assigned here only for a return, so code shared with the sale has
// to check the kind before using them.
void frmInv::buildControls() {
    frame::Form form(this);
    LbTitle = form.label("LbTitle", QStringLiteral("Pharmacy"));
    LbSec = form.label("LbSec", isReturn() ? QStringLiteral("Sale Return") : QStringLiteral("Sale Invoice"));
    // The font is changed on a copy and takes effect only through setFont; a 9 point label font
    // becomes a bold 13 point heading.
    QFont heading = LbTitle->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 4);
    LbTitle->setFont(heading);
    LbDate = form.label("LbDate", QString(), QStringLiteral("Today"));

    Frame1 = form.frame("Frame1", QString());
    frame::Form h = form.within(Frame1);
    Text1 = h.lineEdit("Text1", "Patient");
    Image3 = h.button("Image3", QStringLiteral("..."));
    Image3->setAccessibleName(QStringLiteral("List all patients"));
    Text2 = h.lineEdit("Text2", frame::Caption::unlabelled("Patient Name"));
    Text12 = h.lineEdit("Text12", "Address:");
    Text12->setReadOnly(true);
    Text15 = h.lineEdit("Text15", "PRNo:");
    Text15->setReadOnly(true);
    Text9 = h.lineEdit("Text9", "Remarks:");
    Text4 = h.lineEdit("Text4", isReturn() ? "InvR. No:" : "Inv. No:");
    Text5 = h.lineEdit("Text5", "Date:");
    Text5->setReadOnly(true);
    Text7 = h.lineEdit("Text7", "Acc. Title:");
    Text3 = h.lineEdit("Text3", frame::Caption::unlabelled("Account Title"));
    // The account is the same for a sale and a return, and both boxes are read-only, so the user
    // can't type another one here.
    Text7->setText(QStringLiteral("108"));
    Text3->setText(QStringLiteral("Sales"));
    Text7->setReadOnly(true);
    Text3->setReadOnly(true);
    Label6 = h.label("Label6", QStringLiteral("Saved"), QStringLiteral("Status:"));
    Image2 = sehatCardMark(Frame1);
    Check1 = h.checkBox("Check1", QStringLiteral("This bill is free from  (F7)"));
    Label9 = h.label("Label9", QString(), QStringLiteral("Document token"));
    // Columns 0 to 6 are in use. In the first row Text1 takes 0 and 1, Image3 takes 2, Text2 spans
    // 3 and 4, and Text4 takes 5 and 6.
    auto *header = new QGridLayout(Frame1);
    addLabelled(header, 0, 0, Text1);
    header->addWidget(Image3, 0, 2);
    header->addWidget(Text2, 0, 3, 1, 2);
    addLabelled(header, 0, 5, Text4);
    addLabelled(header, 1, 0, Text12);
    addLabelled(header, 1, 3, Text15);
    addLabelled(header, 1, 5, Text5);
    addLabelled(header, 2, 0, Text9);
    addLabelled(header, 2, 3, Text7);
    header->addWidget(Text3, 2, 5);
    header->addWidget(new QLabel(QStringLiteral("Status:"), Frame1), 3, 0);
    header->addWidget(Label6, 3, 1);
    header->addWidget(Image2, 3, 2);
    header->addWidget(Check1, 3, 3, 1, 2);
    header->addWidget(Label9, 3, 5, 1, 2);
    // The return's extra controls go in row 4, below the rows both kinds share, so no other
    // position shifts.
    if (isReturn()) {
        Text14 = h.lineEdit("Text14", {"Time:", "Label10"});
        Text14->setReadOnly(true);
        LbTime = h.label("LbTime", QString(), QStringLiteral("Current time"));
        addLabelled(header, 4, 0, Text14);
        header->addWidget(LbTime, 4, 2);
        Timer3 = new frame::Ticker(QStringLiteral("Timer3"), 1000, this);
        // A return records no free-bill doctor.
        Check1->hide();
    }

    Frame6 = form.frame("Frame6", QString());
    frame::Form f6 = form.within(Frame6);
    Text8 = f6.lineEdit("Text8", {"Search:", "Label5"});
    Combo1 = f6.comboBox("Combo1", frame::Caption::unlabelled("Doctor"));
    Combo1->setEditable(false);
    auto *doctors = new QHBoxLayout(Frame6);
    doctors->addWidget(frame::Form::captionLabel(Text8));
    doctors->addWidget(Text8);
    doctors->addWidget(Combo1, 1);

    Frame2 = form.frame("Frame2", QStringLiteral("Search"));
    DG = form.within(Frame2).grid("DG", frame::Caption::unlabelled("Patients"));
    (new QVBoxLayout(Frame2))->addWidget(DG);

    Frame4 = form.frame("Frame4", QStringLiteral("Search"));
    frame::Form f4 = form.within(Frame4);
    Text6 = f4.lineEdit("Text6", {"Name:", "Label4(1)"});
    DGp2 = f4.grid("DGp2", frame::Caption::unlabelled("Items"));
    Label8 = f4.label("Label8", QStringLiteral("Records: 0"));
    auto *search = new QGridLayout(Frame4);
    addLabelled(search, 0, 0, Text6);
    search->addWidget(Label8, 0, 2);
    search->addWidget(DGp2, 1, 0, 1, 3);

    Frame5 = form.frame("Frame5", QString());
    buildEntryRow(Frame5);
    if (isReturn()) {
        // The batch list starts hidden, and an explicit hide holds when the desk itself is shown;
        // it appears only once something shows it.
        List1 = form.within(Frame5).listBox("List1", frame::Caption::unlabelled("Batches"));
        List1->hide();
        // The cast relies on buildEntryRow having already given Frame5 a QGridLayout, so that call
        // must come first and must keep that layout type. Row 2, column 3 puts the list right
        // under txtBatch, and it spans on beneath txtSTP.
        static_cast<QGridLayout *>(Frame5->layout())->addWidget(List1, 2, 3, 1, 2);
    }
    MSF = form.grid("MSF", frame::Caption::unlabelled("Invoice lines"));
    MSF->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    Frame3 = form.frame("Frame3", QString());
    buildTotals(Frame3);

    Frame66 = form.frame("Frame66", QString());
    frame::Form b = form.within(Frame66);
    Command2 = b.button("Command2", QStringLiteral("&Save"));
    Command3 = b.button("Command3", QStringLiteral("&Print"));
    Command11 = b.button("Command11", QStringLiteral("&Restore Unsaved"));
    Command5 = b.button("Command5", QStringLiteral("&Clear"));
    Command1 = b.button("Command1", QStringLiteral("&Exit"));
    Frame66->setLayout(frame::Form::buttonRow({Command2, Command3, Command11, Command5, Command1}));

    SB1 = statusBar(this, QStringLiteral("SB1"), {"Cst:", "Prof:", "Qty:", "Disc:", "Comp:", "Track:", "Prof"});
    // The panel is found by the name statusBar gave it, and the result is used without a null
    // check, so a change to the naming or the panel count must be matched here.
    SB1->findChild<QLabel *>(QStringLiteral("SB1Panel6"))->setToolTip(QStringLiteral("Prvious Sale Details of this item to this customer."));
    SB2 = statusBar(this, QStringLiteral("SB2"), {});

    auto *titles = new QHBoxLayout;
    titles->addWidget(LbTitle);
    titles->addWidget(LbSec);
    titles->addStretch();
    titles->addWidget(LbDate);
    auto *middle = new QHBoxLayout;
    middle->addWidget(MSF, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(Frame2);
    side->addWidget(Frame4);
    middle->addLayout(side);
    auto *page = new QVBoxLayout(this);
    page->addLayout(titles);
    page->addWidget(Frame1);
    page->addWidget(Frame6);
    // The doctor row keeps its place between the header and the entry row but takes no room until
    // it is shown.
    Frame6->setVisible(false);
    page->addWidget(Frame5);
    // Only this row has a stretch factor, so spare height goes to the invoice lines and the search
    // panels beside them.
    page->addLayout(middle, 1);
    page->addWidget(Frame3);
    page->addWidget(Frame66);
    page->addWidget(SB1);
    page->addWidget(SB2);
}

void frmInv::buildEntryRow(QWidget *frame5) {
    frame::Form e = frame::Form(this).within(frame5);
    txtSno = e.lineEdit("txtSno", "S.No");
    txtCode = e.lineEdit("txtCode", "Code");
    txtCode->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    txtName = e.lineEdit("txtName", "Item Name");
    txtName->setReadOnly(true);
    txtBatch = e.lineEdit("txtBatch", "Batch");
    txtSTP = e.lineEdit("txtSTP", "Retail");
    txtSTP->setReadOnly(true);
    txtQty = e.lineEdit("txtQty", "Pack Qty");
    txtUnit = e.lineEdit("txtUnit", "Unit Qty");
    txtStax = e.lineEdit("txtStax", "S.Tax");
    txtStax->setReadOnly(true);
    txtDisc = e.lineEdit("txtDisc", "Disc");
    txtDisc->setReadOnly(true);
    txtNet = e.lineEdit("txtNet", "Net Amount");
    txtNet->setReadOnly(true);
    Label13 = e.label("Label13", QString(), QStringLiteral("Batch stock in units"));
    auto *row = new QGridLayout(frame5);
    int col = 0;
    // The order of this list sets the columns: txtSno is 0, txtBatch is 3 and txtNet is 9. Moving
    // a box also means changing the stretch column below and the place of List1 in buildControls.
    for (QLineEdit *box : {txtSno, txtCode, txtName, txtBatch, txtSTP, txtQty, txtUnit, txtStax, txtDisc, txtNet}) {
        row->addWidget(frame::Form::captionLabel(box), 0, col);
        row->addWidget(box, 1, col);
        ++col;
    }
    // After ten boxes col is 10, so the batch stock stands to the right of txtNet, level with the
    // boxes and not with their captions.
    row->addWidget(Label13, 1, col);
    // Column 2 is txtName, which takes the spare width because item names need more room than
    // codes and amounts.
    row->setColumnStretch(2, 4);
}

void frmInv::buildTotals(QWidget *frame3) {
    frame::Form t = frame::Form(this).within(frame3);
    Label2 = t.label("Label2", QStringLiteral("Total"));
    Label3 = t.label("Label3", QStringLiteral("0.00"), QStringLiteral("Total"));
    Option1 = t.option("Option1", QStringLiteral("Amount"));
    Option2 = t.option("Option2", QStringLiteral("%age"));
    // Qt makes radio buttons under one parent exclusive, so the discount starts as an amount and
    // choosing Option2 clears this one.
    Option1->setChecked(true);
    Text10 = t.lineEdit("Text10", {"Discount:", "Label14"});
    Label16 = t.label("Label16", QStringLiteral("0"), QStringLiteral("Net Amount"));
    Text13 = t.lineEdit("Text13", {"Received:", "Label11"});
    Text11 = t.lineEdit("Text11", {"Returned:", "Label17"});
    auto *row = new QHBoxLayout(frame3);
    row->addWidget(Label2);
    row->addWidget(Label3);
    row->addWidget(Option1);
    row->addWidget(Option2);
    for (QLineEdit *box : {Text10}) {
        row->addWidget(frame::Form::captionLabel(box));
        row->addWidget(box);
    }
    row->addWidget(t.label("Label15", QStringLiteral("Net Amount")));
    row->addWidget(Label16);
    for (QLineEdit *box : {Text13, Text11}) {
        row->addWidget(frame::Form::captionLabel(box));
        row->addWidget(box);
        // A return records no amount received and no change.
        if (isReturn()) {
            // The caption is a widget of its own and has to be hidden along with its box. Both
            // still exist on a return, so the members stay valid for shared code.
            box->hide();
            frame::Form::captionLabel(box)->hide();
        }
    }
}

}  // namespace sales
