/*
 * Builds the window shared by the two purchase viewers and fills it with what their reads return.
 * The constructor creates the controls, lays them out and connects the buttons and the supplier
 * box; a derived screen then hands over its viewer through startViewer. The public helpers
 * resetBoxes, showHeader, showTotal and formatColumn write a document into the boxes and the grid.
 * Text7 and Label4 exist only for purchases and PG only for returns, so code that touches them
 * must allow for null.
 */
#include "purchasing/screens/purchaseviewerscreen.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/data/dataaccess.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "purchasing/storedcolumns.h"

namespace purchasing {

PurchaseViewerScreen::PurchaseViewerScreen(const Kind &kind) : Screen(kind.objectName, QStringLiteral("Purchase View")) {
    frm0 = new QWidget(this);
    frm0->setObjectName(QStringLiteral("frm0"));
    frame::Form form(frm0);
    LbSec = form.label(QStringLiteral("LbSec"), kind.heading);
    QFont heading = LbSec->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 6);
    LbSec->setFont(heading);
    LbDate = form.label(QStringLiteral("LbDate"), {}, QStringLiteral("Today"));
    LbTime = form.label(QStringLiteral("LbTime"), {}, QStringLiteral("Time"));

    Text1 = form.lineEdit(QStringLiteral("Text1"), QStringLiteral("Supplier:"));
    Text2 = form.lineEdit(QStringLiteral("Text2"), frame::Caption::unlabelled(QStringLiteral("Supplier Name")));
    Text4 = form.lineEdit(QStringLiteral("Text4"), QStringLiteral("Card No:"));
    if (!kind.isReturn) Text7 = form.lineEdit(QStringLiteral("Text7"), QStringLiteral("Ref.No."));
    Text3 = form.lineEdit(QStringLiteral("Text3"), QStringLiteral("Current Balance:"));
    Text5 = form.lineEdit(QStringLiteral("Text5"), QStringLiteral("Date:"));
    // Text7 is still null here for a return, which is why each pointer is tested before use.
    for (QLineEdit *box : {Text2, Text3, Text5, Text7})
        if (box) box->setReadOnly(true);
    frame::storesNoText({Text1, Text4});  // the supplier and card to show
    Text1->setMaximumWidth(90);
    Text4->setMaximumWidth(140);
    DG1 = form.grid(QStringLiteral("DG1"), frame::Caption::unlabelled(QStringLiteral("Lines")));
    Label2 = form.label(QStringLiteral("Label2"), QStringLiteral("Total :   (Rs)"));
    Label3 = form.label(QStringLiteral("Label3"), QStringLiteral("0.00"), QStringLiteral("Total"));
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    if (!kind.isReturn) Label4 = form.label(QStringLiteral("Label4"), QStringLiteral("Total Items : 0"));
    if (kind.isReturn) {
        PG = new QProgressBar(frm0);
        PG->setObjectName(QStringLiteral("PG"));
        PG->setVisible(false);
    }
    Command3 = form.button(QStringLiteral("Command3"), kind.printCaption);
    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("&Exit  (F8)"));

    auto *top = new QHBoxLayout;
    top->addWidget(LbSec);
    top->addStretch();
    top->addWidget(LbDate);
    top->addSpacing(12);
    top->addWidget(LbTime);

    auto *fields = new QGridLayout;
    auto *supplier = new QHBoxLayout;
    supplier->addWidget(Text1);
    supplier->addWidget(Text2, 1);
    fields->addWidget(frame::Form::captionLabel(Text1), 0, 0);
    fields->addLayout(supplier, 0, 1);
    fields->addWidget(frame::Form::captionLabel(Text4), 0, 2);
    fields->addWidget(Text4, 0, 3);
    fields->addWidget(frame::Form::captionLabel(Text3), 1, 0);
    fields->addWidget(Text3, 1, 1);
    fields->addWidget(frame::Form::captionLabel(Text5), 1, 2);
    fields->addWidget(Text5, 1, 3);
    // The test is on the pointer rather than on the kind, so the layout follows whichever controls
    // were really created; the same holds for Label4 and PG below.
    if (Text7) {
        fields->addWidget(frame::Form::captionLabel(Text7), 2, 2);
        fields->addWidget(Text7, 2, 3);
    }
    fields->setColumnStretch(1, 1);

    auto *bottom = new QHBoxLayout;
    if (Label4) bottom->addWidget(Label4);
    if (PG) bottom->addWidget(PG);
    bottom->addStretch();
    bottom->addWidget(Label2);
    bottom->addWidget(Label3);
    bottom->addSpacing(24);
    bottom->addWidget(Command3);
    bottom->addWidget(Command1);

    auto *layout = new QVBoxLayout(frm0);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addWidget(DG1, 1);
    layout->addLayout(bottom);
    // The frame stands in the middle of the window.
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(frm0, 40);
    outer->addStretch();
    frame::Form::tabOrder({Text4, Command3, Command1});
    resize(1100, 600);

    connect(Command3, &QPushButton::clicked, this, &PurchaseViewerScreen::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &PurchaseViewerScreen::closeScreen);
    // editingFinished comes on Enter as well as on leaving the box, but not after setText, so a
    // supplier code filled in by showHeader does not set off a second read of the name.
    connect(Text1, &QLineEdit::editingFinished, this, &PurchaseViewerScreen::Text1_LostFocus);
}

// The viewer must not be null, as it is started at once. It has to be handed over after this
// constructor has run, because the controls it works on are created there. The focus is set after
// the start, so the user begins in the card number box.
void PurchaseViewerScreen::startViewer(frame::DocumentViewer *viewer) {
    m_viewer = viewer;
    m_viewer->start();
    Text4->setFocus();
}

// print() is the derived screen's own, and it runs inside the guard so that each member's print is
// covered in the same way.
void PurchaseViewerScreen::Command3_Click() { frame::guard([&] { print(); }); }

void PurchaseViewerScreen::Text1_LostFocus() {
    bool numeric = false;
    const qint64 sid = Text1->text().trimmed().toLongLong(&numeric);
    // Empty text or text such as "12a" is no number and leaves the name shown as it was, while "
    // 15 " is trimmed and looked up as 15.
    if (!numeric) return;
    frame::guardField(Text1, [&] { Text2->setText(PurchaseViews::supplierNameAndAddress(sid)); });
}

// Only the balance and the total are reset here; the supplier, date and reference boxes keep their
// text until showHeader or the viewer replaces it.
void PurchaseViewerScreen::resetBoxes() {
    Text3->setText(QStringLiteral("0"));
    // A number without a document shows no total of the one shown before.
    Label3->setText(QStringLiteral("0.00"));
}

void PurchaseViewerScreen::showHeader(const DocumentHeader &h, bool withDateAndReference) {
    // A read that found nothing leaves its box as it was.
    const auto put = [](QLineEdit *box, const QVariant &value) {
        // The null test covers Text7, which the return viewer lacks, so both viewers can pass
        // their header through the same code.
        if (box && value.isValid()) box->setText(frame::valueText(value));
    };
    put(Text1, h.supplier);
    put(Text2, h.supplierName);
    // The balance goes through Money instead of put, so it is shown in the same form as the total.
    if (h.balance.isValid()) Text3->setText(db::Money::fromVariant(h.balance).toString());
    // Without the flag, the date and reference boxes are left untouched even when the header
    // carries values for them.
    if (withDateAndReference) {
        if (h.date.isValid()) Text5->setText(frame::viewerDate(db::toDate(h.date)));
        put(Text7, h.reference);
    }
}

void PurchaseViewerScreen::showTotal(db::Money total) {
    Label2->setText(QStringLiteral("Total :   (Rs)"));
    Label3->setText(total.toString());
}

void PurchaseViewerScreen::formatColumn(int col, int decimals) {
    // Starts at 1, so row 0 is never parsed as money. Each cell is read from its text and written
    // back, so with 0 decimals the grid no longer holds the fraction, and code needing the exact
    // amount must read it before this call.
    for (int r = 1; r < DG1->Rows(); ++r)
        DG1->setTextMatrix(r, col, db::Money::fromString(DG1->TextMatrix(r, col)).toString(decimals));
}

}  // namespace purchasing
