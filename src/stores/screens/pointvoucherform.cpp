/*
 * Builds the controls of a point voucher on a screen passed in and keeps them in the form's own
 * members, for other code to work with. The controls come first, then the nested layouts that hold
 * them, then the tab order and the field conventions. The texts decide the captions, whether there
 * is a box for loose units and whether Print is visible. The exit button is the only one connected
 * here.
 */
#include "stores/screens/pointvoucherform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "stores/storedcolumns.h"

namespace stores {

namespace {

// Divides the entry row's twips into whole pixels: 7440 gives 496 and 1530 gives 102.
constexpr int TwipsPerPixel = 15;

// The size is raised from the label's current one, so larger is a difference in points and not a
// final size.
QLabel *boldLabel(QLabel *label, int larger = 0) {
    QFont f = label->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + larger);
    label->setFont(f);
    return label;
}

}  // namespace

// Expects a form not yet built and a screen without a layout. The later tests of units rely on it
// being null on entry, as it is assigned only when the texts ask for loose units.
void PointVoucherForm::build(frame::Screen *screen, const PointVoucherTexts &texts) {
    frame::Form form(screen);
    title = boldLabel(form.label("lblTitle", texts.title), 6);
    today = form.label("lblDate", {}, QStringLiteral("Today"));
    time = form.label("lblTime", {}, QStringLiteral("Time"));
    point = form.comboBox("Combo1", texts.pointCaption);
    number = form.lineEdit("txtIssNo", texts.numberCaption);
    number->setReadOnly(true);
    date = form.lineEdit("txtDate", "Date:");
    savedState = boldLabel(form.label("lblStatus", QStringLiteral("S"), QStringLiteral("Status")), 4);

    lineNumber = form.lineEdit("txtSno", frame::Caption::unlabelled(QStringLiteral("S.No")));
    code = form.lineEdit("txtCode", frame::Caption::unlabelled(QStringLiteral("Code")));
    name = form.lineEdit("txtName", frame::Caption::unlabelled(QStringLiteral("Item Name")));
    name->setReadOnly(true);
    batch = form.lineEdit("txtBatch", frame::Caption::unlabelled(QStringLiteral("Batch")));
    packs = form.lineEdit("txtQty", frame::Caption::unlabelled(QStringLiteral("Qty")));
    code->setToolTip(QStringLiteral("Edit Item  Ctl+F,  Delete Item  Ctl+Del"));
    // Used twice, for the widths below and for the order of the entry row, so both always hold the
    // same boxes.
    QList<QPair<QLineEdit *, int>> widths{{lineNumber, 600}, {code, 2070}, {name, 7800}, {batch, 2480}, {packs, 1620}};
    if (texts.looseUnits) {
        units = form.lineEdit("txtUnits", frame::Caption::unlabelled(QStringLiteral("Units")));
        // The whole list is replaced because other boxes shrink to make room: the name goes from
        // 520 to 496 pixels, the batch from 165 to 138 and the packs from 108 to 96. That frees 63
        // of the 102 pixels the units box takes.
        widths = {{lineNumber, 600}, {code, 2070}, {name, 7440}, {batch, 2070}, {packs, 1440}, {units, 1530}};
    }
    for (const auto &[box, twips] : widths) box->setFixedWidth(twips / TwipsPerPixel);
    // A return's typed lines keep the code and batch as an issue's do, as wide.
    frame::storeInto({{code, stored::IssueLineCode}, {batch, stored::IssueLineBatch}});
    // The units box is passed separately, as it does not exist in every voucher.
    frame::storesNoText({date, lineNumber, packs});
    if (units) frame::storesNoText({units});

    lines = form.gridView("MSFG", frame::Caption::unlabelled(QStringLiteral("Lines")));
    lines->setToolTip(QStringLiteral("Edit Item (Double Click), Delete Item (Select Item and Delete)"));

    searchFrame = form.frame("Frame4", QStringLiteral("Search"));
    frame::Form search = form.within(searchFrame);
    searchText = search.lineEdit("Text6", "Name:");
    frame::storesNoText({searchText});
    searchResult = search.gridView("DGp2", frame::Caption::unlabelled(QStringLiteral("Search result")));
    auto *searchLayout = new QVBoxLayout(searchFrame);
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, searchText);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(searchResult);
    // Out of the layout's reckoning while hidden, so the lines grid gets its height.
    searchFrame->hide();

    retail = form.label("lblRetail", QStringLiteral("Retail : "));
    stockPacks = form.label("lblQty", QStringLiteral("Qty : "));
    auto *statusBar = new QHBoxLayout;
    // Panel1 becomes batchPanels[0]. The panels are appended, so a second build would add seven
    // more to the list. Each is also tied to the stored batch number it displays.
    for (int i = 1; i <= 7; ++i) {
        QLabel *panel = form.label(QStringLiteral("Panel%1").arg(i), {}, QStringLiteral("Batch %1").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(90);
        batchPanels << panel;
        statusBar->addWidget(panel, 1);
        frame::showsStored({{panel, stored::BatchNumber}});
    }
    auto *totalCaption = form.label("lblTotalCaption", QStringLiteral("Total Items:"));
    lineCount = form.label("lblTotal", QStringLiteral("0"), QStringLiteral("Total Items"));

    save = form.button("cmdSave", QStringLiteral("&Save  (F5)"));
    print = form.button("cmdPrint", QStringLiteral("&Pint    (F4)"));
    // The button is created even when the voucher does not print, so the layout and the tab order
    // need no null test; hidden, it leaves no gap in the row.
    print->setVisible(texts.printButton);
    clear = form.button("cmdClear", QStringLiteral("&Clear"));
    restore = form.button("cmdRestore", QStringLiteral("&Restore Unsaved"));
    exit = form.button("cmdExit", QStringLiteral("&Exit "));

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(today);
    top->addSpacing(12);
    top->addWidget(time);

    auto *header = new QHBoxLayout;
    // The cast to QWidget lets a combo box and two line edits share one list, and a box without a
    // caption label is added alone.
    for (QWidget *box : {static_cast<QWidget *>(point), static_cast<QWidget *>(number), static_cast<QWidget *>(date)}) {
        if (QWidget *caption = frame::Form::captionLabel(box)) header->addWidget(caption);
        header->addWidget(box);
        header->addSpacing(10);
    }
    header->addStretch();
    header->addWidget(savedState);

    auto *entry = new QHBoxLayout;
    entry->setSpacing(0);
    for (const auto &[box, twips] : widths) entry->addWidget(box);
    entry->addStretch();

    auto *labels = new QHBoxLayout;
    labels->addWidget(retail);
    labels->addSpacing(20);
    labels->addWidget(stockPacks);
    labels->addStretch();
    labels->addWidget(totalCaption);
    labels->addWidget(lineCount);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(restore);
    buttons->addStretch();
    for (QPushButton *b : {save, print, clear, exit}) buttons->addWidget(b);

    auto *layout = new QVBoxLayout(screen);
    layout->addLayout(top);
    layout->addLayout(header);
    layout->addLayout(entry);
    // Takes all the spare height, being the only stretched item in the column.
    layout->addWidget(lines, 1);
    layout->addWidget(searchFrame);
    layout->addLayout(labels);
    layout->addLayout(statusBar);
    layout->addLayout(buttons);
    // A braced list cannot leave an element out, so without loose units the packs box stands in
    // the units position and is named twice in a row.
    frame::Form::tabOrder({point, date, code, batch, packs, units ? units : packs, save, print, clear, restore, exit});
    screen->resize(1000, 640);
    // The screen is the receiver, so Qt drops the connection when the screen is destroyed.
    QObject::connect(exit, &QPushButton::clicked, screen, &frame::Screen::closeScreen);

    // The batch leads on to the packs and the date back to the point list. Packs and line number
    // are declared as counts and give no key filter of their own.
    frame::applyFieldConventions(screen, {{.field = date, .filter = frame::KeyFilter::TextSafe, .next = point},
                                        {.field = batch, .filter = frame::KeyFilter::TextSafe, .kind = frame::Kind::Code, .next = packs, .highlight = true},
                                        {.field = packs, .kind = frame::Kind::Count, .highlight = true},
                                        {.field = lineNumber, .kind = frame::Kind::Count}});
    // A second call, made only when the units box exists; it is a count like the packs.
    if (units) frame::applyFieldConventions(screen, {{.field = units, .kind = frame::Kind::Count, .highlight = true}});
}

}  // namespace stores
