// Construction of frmSale's controls; the handlers are in frmSale.cpp.
#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/listingfilters.h"
#include "frame/widgets/storedlabels.h"
#include "sales/screens/frmSale.h"
#include "stores/storedcolumns.h"

namespace sales {

using frame::filterFrame;
using frame::optionGroup;

namespace {

// The box has no visible label of its own, so the caption is given as its accessible name. Seconds
// are displayed because the range can end on one, as 23:59:59 does.
QTimeEdit *timeBox(QWidget *parent, const QString &name, const QString &caption, const QTime &time) {
    auto *t = new QTimeEdit(time, parent);
    t->setObjectName(name);
    t->setAccessibleName(caption);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace

// Creates the controls first and arranges them afterwards. The constructor calls it once, before
// the connections and SetUp use the member pointers.
void frmSale::buildControls() {
    frmMN = new QWidget(this);
    frmMN->setObjectName(QStringLiteral("frmMN"));
    frame::Form form(frmMN);

    Option6 = form.option(QStringLiteral("Option6"), QStringLiteral("Item wise"));
    Option7 = form.option(QStringLiteral("Option7"), QStringLiteral("Invoice Summary"));
    auto *kindBox = new QWidget(frmMN);
    auto *kindRow = new QHBoxLayout(kindBox);
    // The wrapper adds no margins of its own, so the two options are not indented inside the grid
    // cell.
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->addWidget(Option6);
    kindRow->addWidget(Option7);
    kindRow->addStretch();
    Option1 = form.option(QStringLiteral("Option1"), QStringLiteral("Detailed "));
    Option2 = form.option(QStringLiteral("Option2"), QStringLiteral("Grouped "));
    Frame1 = optionGroup(form, QStringLiteral("Frame1"), QString(), {Option1, Option2});
    Option10 = form.option(QStringLiteral("Option10"), QStringLiteral("General"));
    Option9 = form.option(QStringLiteral("Option9"), QStringLiteral("Sehat Card"));
    Option8 = form.option(QStringLiteral("Option8"), QStringLiteral("All"));
    Frame5 = optionGroup(form, QStringLiteral("Frame5"), QStringLiteral("Stock Type"), {Option10, Option9, Option8});
    Option3 = form.option(QStringLiteral("Option3"), QStringLiteral("Sale"));
    Option4 = form.option(QStringLiteral("Option4"), QStringLiteral("Return"));
    Option5 = form.option(QStringLiteral("Option5"), QStringLiteral("All"));
    Frame10 = optionGroup(form, QStringLiteral("Frame10"), QString(), {Option3, Option4, Option5});
    // Each group of options is exclusive within its own frame; the listing kind has none.
    auto *kindGroup = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default: checking Option7 clears Option6, which lets
    // listingKindChanged decide from Option6 alone.
    kindGroup->addButton(Option6);
    kindGroup->addButton(Option7);
    // One option per group starts checked. Option6 with Option1 makes currentLayout return
    // Detailed, and Option8 and Option5 make currentFilter return All for both stock type and
    // kind. No handler needs to run for this, since the screen starts with the item wise frames in
    // place.
    for (QRadioButton *first : {Option6, Option1, Option8, Option5}) first->setChecked(true);

    Check1 = form.checkBox(QStringLiteral("Check1"), QStringLiteral("Date and Time"));
    DTP1 = form.dateEdit(QStringLiteral("DTP1"), QStringLiteral("From:"));
    DTP2 = form.dateEdit(QStringLiteral("DTP2"), QStringLiteral("To:"));
    for (QDateEdit *d : {DTP1, DTP2}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // The default times cover whole days: with dates of 1 and 17 March, currentFilter gives 1
    // March 00:00:00 to 17 March 23:59:59.
    DTM1 = timeBox(frmMN, QStringLiteral("DTM1"), QStringLiteral("From time"), QTime(0, 0, 0));
    DTM2 = timeBox(frmMN, QStringLiteral("DTM2"), QStringLiteral("To time"), QTime(23, 59, 59));
    // Both time boxes are packed into one widget because they are handed to filterFrame as a
    // single argument after the dates.
    auto *times = new QWidget(frmMN);
    auto *timesRow = new QHBoxLayout(times);
    timesRow->setContentsMargins(0, 0, 0, 0);
    timesRow->addWidget(DTM1);
    timesRow->addWidget(DTM2);
    Frame3 = filterFrame(form, QStringLiteral("Frame3"), QStringLiteral("Date Range"), {DTP1, DTP2}, times);

    // The members passed here are still null and are filled by this call. It must stay ahead of
    // the code below that uses them, starting with Label1 and then the two grids.
    frame::listingFilters(form, {.range = QStringLiteral("Invoice"), .party = QStringLiteral("Doctor")}, Check2, Text4, Text5, Frame4, Check4,
                          Combo2, Frame6, Check5, Combo3, Frame7, Check7, Text1, Label1, Frame8);
    frame::showsStored({{Label1, stores::stored::ItemName}});  // the item typed

    // Two columns, so that the grid keeps the height of the frame: the kinds of listing and
    // the invoice range on the left, the other filters on the right.
    auto *left = new QGridLayout;
    // The counter moves on after each full row. The first four widgets take rows 0 to 3; Check2
    // leaves it at 4, so that Frame4 lands beside it, and it ends at 5.
    int row = 0;
    left->addWidget(kindBox, row++, 0, 1, 2);
    left->addWidget(Frame1, row++, 0, 1, 2);
    left->addWidget(Frame5, row++, 0, 1, 2);
    left->addWidget(Frame10, row++, 0, 1, 2);
    // The tick is aligned to the top, level with the start of its frame rather than centred
    // against a taller one.
    left->addWidget(Check2, row, 0, Qt::AlignTop);
    left->addWidget(Frame4, row++, 1);
    // The empty row after the last one takes the spare height, which keeps the rows above packed
    // together.
    left->setRowStretch(row, 1);
    auto *right = new QGridLayout;
    row = 0;
    // The pairs are the same as in tickClicked, so each tick stands beside the frame it switches;
    // change both together. Only the first pair spells out its type, from which the list's element
    // type is deduced.
    for (auto [check, box] : {std::pair<QCheckBox *, QGroupBox *>{Check1, Frame3}, {Check4, Frame6}, {Check5, Frame7}, {Check7, Frame8}}) {
        right->addWidget(check, row, 0, Qt::AlignTop);
        right->addWidget(box, row++, 1);
    }
    right->setRowStretch(row, 1);
    // Layouts made without a parent get their owner when they are added to another layout, so each
    // of these has to be added somewhere.
    auto *filters = new QHBoxLayout;
    filters->addLayout(left);
    filters->addSpacing(12);
    filters->addLayout(right);

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Show List"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Report"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Export to Excel"));
    WanButton1 = form.button(QStringLiteral("WanButton1"), QStringLiteral("Company wise Summary"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Close"));

    // The grid and the totals stand outside the centred frame, under it.
    frame::Form outside(this);
    MSG = outside.grid(QStringLiteral("MSG"), frame::Caption::unlabelled(QStringLiteral("Sale lines")));
    Label2 = outside.label(QStringLiteral("Label2"), QStringLiteral("0.00"), QStringLiteral("Net Amount Total :"));
    Label7 = outside.label(QStringLiteral("Label7"), QStringLiteral("0.00"), QStringLiteral("Net Profit"));
    Label8 = outside.label(QStringLiteral("Label8"), QString(), QStringLiteral("Units"));
    // This caption stays local because no handler changes it; Label6 is a member because
    // Command1_Click rewrites its text for each layout.
    auto *label3 = new QLabel(QStringLiteral("Net Amount Total :"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setBuddy(Label2);
    Label6 = new QLabel(QStringLiteral("Net Profit :"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setBuddy(Label7);
    PG = new QProgressBar(this);
    PG->setObjectName(QStringLiteral("PG"));
    // Starts hidden; Command4_Click hands it to FlexExcel together with the grid.
    PG->setVisible(false);

    auto *frameLayout = new QVBoxLayout(frmMN);
    frameLayout->addLayout(filters);
    frameLayout->addLayout(frame::Form::buttonRow({Command1, Command2, Command4, WanButton1, Command3}));

    auto *totals = new QHBoxLayout;
    totals->addWidget(label3);
    totals->addWidget(Label2);
    totals->addSpacing(24);
    totals->addWidget(Label6);
    totals->addWidget(Label7);
    totals->addSpacing(24);
    totals->addWidget(Label8);
    totals->addStretch();

    // Equal stretches on both sides keep the panel centred when the screen is wider than it.
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(frmMN);
    top->addStretch();
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    // The grid alone has a stretch factor, so extra height goes to it and not to the filters or
    // totals.
    main->addWidget(MSG, 1);
    main->addLayout(totals);
    main->addWidget(PG);
    resize(1100, 760);
}

}  // namespace sales
