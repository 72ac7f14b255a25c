/*
 * Creates the controls of a point entry screen and arranges them. build() makes each control
 * through a frame::Form and keeps it in the screen's public members, then places them in nested
 * box layouts, and last sets the tab order, the window size and the key conventions. The wording
 * that differs between documents is read from m_texts, which must be filled before build() runs.
 * No signal is connected here.
 */
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "stores/screens/pointentryscreen.h"

namespace stores {

namespace {

// The entry row's widths are given in twips and divided by this in whole numbers: 600 gives 40
// pixels, and 2480 gives 165 with the remainder dropped.
constexpr int TwipsPerPixel = 15;

// Changes a copy of the label's font and sets it back, since font() gives no way to alter it in
// place. A larger of 0 keeps the size. The same label is returned, so a call can wrap
// form.label().
QLabel *boldLabel(QLabel *label, int larger = 0) {
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + larger);
    label->setFont(f);
    return label;
}

}  // namespace

// Meant to run once per screen: it installs the top layout on the screen itself, and a Qt widget
// takes only one.
void PointEntryScreen::build() {
    frame::Form form(this);
    lblTitle = boldLabel(form.label("lblTitle", m_texts.title), 6);
    lblDate = form.label("lblDate", {}, QStringLiteral("Today"));
    lblTime = form.label("lblTime", {}, QStringLiteral("Time"));
    Combo1 = form.comboBox("Combo1", m_texts.pointCaption);
    txtIssNo = form.lineEdit("txtIssNo", "Issue #");
    txtIssNo->setReadOnly(true);
    txtDate = form.lineEdit("txtDate", "Date:");
    lblStatus = boldLabel(form.label("lblStatus", QStringLiteral("S"), QStringLiteral("Status")), 4);

    txtSno = form.lineEdit("txtSno", frame::Caption::unlabelled(QStringLiteral("S.No")));
    txtCode = form.lineEdit("txtCode", frame::Caption::unlabelled(QStringLiteral("Code")));
    txtName = form.lineEdit("txtName", frame::Caption::unlabelled(QStringLiteral("Item Name")));
    txtName->setReadOnly(true);
    txtBatch = form.lineEdit("txtBatch", frame::Caption::unlabelled(QStringLiteral("Batch")));
    txtQty = form.lineEdit("txtQty", frame::Caption::unlabelled(QStringLiteral("Qty")));
    txtCode->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    // This list serves twice: it fixes the widths here and gives the order of the entry row
    // further down, so a new entry box belongs in it. The five widths come to 40 + 138 + 520 + 165
    // + 108 = 971 pixels, within the 1000 the window opens with.
    const QList<QPair<QLineEdit *, int>> widths{{txtSno, 600}, {txtCode, 2070}, {txtName, 7800}, {txtBatch, 2480}, {txtQty, 1620}};
    for (const auto &[box, twips] : widths) box->setFixedWidth(twips / TwipsPerPixel);

    MSFG = form.grid("MSFG", frame::Caption::unlabelled(QStringLiteral("Lines")));
    MSFG->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    Frame4 = form.frame("Frame4", QStringLiteral("Search"));
    frame::Form search = form.within(Frame4);
    Text6 = search.lineEdit("Text6", "Name:");
    DGp2 = search.grid("DGp2", frame::Caption::unlabelled(QStringLiteral("Search result")));
    auto *searchLayout = new QVBoxLayout(Frame4);
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, Text6);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(DGp2);
    // A hidden widget takes no room in a layout, so the lines grid has the space until the search
    // frame is shown.
    Frame4->hide();

    lblRetail = form.label("lblRetail", QStringLiteral("Retail : "));
    lblQty = form.label("lblQty", QStringLiteral("Qty : "));
    auto *statusBar = new QHBoxLayout;
    // The names count from 1 and the list from 0: Panel1 is panels[0] and Panel7 is panels[6].
    // Equal stretch shares the row's width among them.
    for (int i = 1; i <= 7; ++i) {
        QLabel *panel = form.label(QStringLiteral("Panel%1").arg(i), {}, QStringLiteral("Batch %1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(90);
        panels << panel;
        statusBar->addWidget(panel, 1);
    }
    auto *totalCaption = form.label("lblTotalCaption", QStringLiteral("Total Items:"));
    lblTotal = form.label("lblTotal", QStringLiteral("0"), QStringLiteral("Total Items"));

    cmdSave = form.button("cmdSave", QStringLiteral("&Save  (F5)"));
    cmdPrint = form.button("cmdPrint", QStringLiteral("&Pint    (F4)"));
    cmdClear = form.button("cmdClear", QStringLiteral("&Clear"));
    cmdRestore = form.button("cmdRestore", QStringLiteral("&Restore Unsaved"));
    cmdExit = form.button("cmdExit", QStringLiteral("&Exit "));

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitle);
    top->addStretch();
    top->addWidget(lblDate);
    top->addSpacing(12);
    top->addWidget(lblTime);

    auto *header = new QHBoxLayout;
    // The casts give the braced list one element type, which three different widget classes would
    // not.
    for (QWidget *box : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(txtIssNo), static_cast<QWidget *>(txtDate)}) {
        if (QWidget *caption = frame::Form::captionLabel(box)) header->addWidget(caption);
        header->addWidget(box);
        header->addSpacing(10);
    }
    header->addStretch();
    header->addWidget(lblStatus);

    auto *entry = new QHBoxLayout;
    entry->setSpacing(0);
    for (const auto &[box, twips] : widths) entry->addWidget(box);
    entry->addStretch();

    auto *labels = new QHBoxLayout;
    labels->addWidget(lblRetail);
    labels->addSpacing(20);
    labels->addWidget(lblQty);
    labels->addStretch();
    labels->addWidget(totalCaption);
    labels->addWidget(lblTotal);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRestore);
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdPrint, cmdClear, cmdExit}) buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(header);
    layout->addLayout(entry);
    // The only stretch in this column, so extra window height goes to the lines.
    layout->addWidget(MSFG, 1);
    layout->addWidget(Frame4);
    layout->addLayout(labels);
    layout->addLayout(statusBar);
    layout->addLayout(buttons);
    // The read-only number and name boxes and the line number are not in this chain.
    frame::Form::tabOrder({Combo1, txtDate, txtCode, txtBatch, txtQty, cmdSave, cmdPrint, cmdClear, cmdRestore, cmdExit});
    resize(1000, 640);

    // The date leads back to the point list and the batch on to the quantity; the quantity and the
    // line number name no next field here.
    frame::applyFieldConventions(this, {{.field = txtDate, .filter = frame::KeyFilter::TextSafe, .next = Combo1},
                                        {.field = txtBatch, .filter = frame::KeyFilter::TextSafe, .next = txtQty, .highlight = true},
                                        {.field = txtQty, .filter = frame::KeyFilter::DigitsOnly, .highlight = true},
                                        {.field = txtSno, .filter = frame::KeyFilter::DigitsOnly}});
}

}  // namespace stores
