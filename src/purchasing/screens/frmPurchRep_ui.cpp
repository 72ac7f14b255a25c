// Construction of frmPurchRep's controls; the handlers are in frmPurchRep.cpp.
#include <QCheckBox>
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
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/listingfilters.h"
#include "frame/widgets/storedlabels.h"
#include "purchasing/screens/frmPurchRep.h"
#include "stores/storedcolumns.h"

namespace purchasing {

using frame::filterFrame;
using frame::optionGroup;

// Runs first in the constructor, which uses the members set here for the Enter order and the
// signals. The work goes from the filters to the grid and totals, then the buttons, and at the end
// nests the layouts: body and buttons in frmmn, frmmn in the window.
void frmPurchRep::buildControls() {
    frmmn = new QWidget(this);
    frmmn->setObjectName(QStringLiteral("frmmn"));
    frame::Form form(frmmn);

    // Has no member of its own; MSG_DblClick finds it by this object name and hides it to widen
    // the grid.
    QWidget *filtersPane = new QWidget(frmmn);
    filtersPane->setObjectName(QStringLiteral("filtersPane"));
    frame::Form filters = form.within(filtersPane);
    Frame2 = filters.frame(QStringLiteral("Frame2"), QStringLiteral("Sale Record"));
    frame::Form inFrame2 = form.within(Frame2);

    Check1 = inFrame2.checkBox(QStringLiteral("Check1"), QStringLiteral("Date"));
    DTP1 = inFrame2.dateEdit(QStringLiteral("DTP1"), QStringLiteral("From:"));
    DTP2 = inFrame2.dateEdit(QStringLiteral("DTP2"), QStringLiteral("To:"));
    // Both ends show alike, with the month as a short name, as in 05-Mar-2024.
    for (QDateEdit *d : {DTP1, DTP2}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    Frame3 = filterFrame(inFrame2, QStringLiteral("Frame3"), QStringLiteral("Date Range"), {DTP1, DTP2});

    // Creates the card, company, supplier and item filters and sets the members passed, which are
    // still null before the call; the lines below already use them.
    frame::listingFilters(inFrame2, {.range = QStringLiteral("Card"), .party = QStringLiteral("Supplier")}, Check2, Text4, Text5, Frame4,
                          Check4, Combo2, Frame6, Check5, Combo3, Frame7, Check7, Text1, Label1, Frame8);
    frame::showsStored({{Label1, stores::stored::ItemName}});  // the item typed
    // Set before the constructor connects textChanged, so this starting text sets off no item
    // lookup.
    Text1->setText(QStringLiteral("00"));

    auto *frame2Grid = new QGridLayout(Frame2);
    int row = 0;
    // These are the same pairs of tick and frame that the constructor joins for switching, so a
    // new filter belongs in both lists.
    for (auto [check, box] : {std::pair<QCheckBox *, QGroupBox *>{Check1, Frame3}, {Check2, Frame4}, {Check4, Frame6}, {Check5, Frame7},
                              {Check7, Frame8}}) {
        frame2Grid->addWidget(check, row, 0, Qt::AlignTop);
        // The row moves on only after the frame is placed, so a tick and its frame share one:
        // Check1 and Frame3 stand in row 0, Check2 and Frame4 in row 1, and so on to Check7 and
        // Frame8 in row 4.
        frame2Grid->addWidget(box, row++, 1);
    }

    Option5 = filters.option(QStringLiteral("Option5"), QStringLiteral("All"));
    Option3 = filters.option(QStringLiteral("Option3"), QStringLiteral("Purchase"));
    Option4 = filters.option(QStringLiteral("Option4"), QStringLiteral("Purch.Return"));
    Frame10 = optionGroup(filters, QStringLiteral("Frame10"), QString(), {Option5, Option3, Option4});
    Option8 = filters.option(QStringLiteral("Option8"), QStringLiteral("All"));
    Option6 = filters.option(QStringLiteral("Option6"), QStringLiteral("General"));
    Option7 = filters.option(QStringLiteral("Option7"), QStringLiteral("Sehat Card"));
    Frame1 = optionGroup(filters, QStringLiteral("Frame1"), QStringLiteral("Stock Type"), {Option8, Option6, Option7});
    Option1 = filters.option(QStringLiteral("Option1"), QStringLiteral("Detailed"));
    Option2 = filters.option(QStringLiteral("Option2"), QStringLiteral("Summarized"));
    // Needs no member, since currentLayout looks only at Option2.
    QGroupBox *layoutBox = optionGroup(filters, QStringLiteral("FrameLayout"), QString(), {Option1, Option2});
    // One choice per group stands from the start, so an untouched screen lists all kinds and all
    // stock types in the detailed layout.
    for (QRadioButton *first : {Option5, Option8, Option1}) first->setChecked(true);

    auto *filtersLayout = new QVBoxLayout(filtersPane);
    filtersLayout->setContentsMargins(0, 0, 0, 0);
    // The two untitled option frames share a row, so that the buttons stay in the frame's area.
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(Frame10);
    kinds->addWidget(layoutBox);
    filtersLayout->addWidget(Frame2);
    filtersLayout->addLayout(kinds);
    filtersLayout->addWidget(Frame1);
    filtersLayout->addStretch();

    MSG = form.grid(QStringLiteral("MSG"), frame::Caption::unlabelled(QStringLiteral("Purchase lines")));
    Label2 = form.label(QStringLiteral("Label2"), QStringLiteral("0.00"), QStringLiteral("Net Amount Total"));
    Label7 = form.label(QStringLiteral("Label7"), QStringLiteral("0.00"), QStringLiteral("Net Profit"));
    Label8 = form.label(QStringLiteral("Label8"), QString(), QStringLiteral("Units"));
    PG = new QProgressBar(frmmn);
    PG->setObjectName(QStringLiteral("PG"));
    PG->setVisible(false);
    auto *totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Net Amount Total :"), frmmn));
    totals->addWidget(Label2);
    totals->addSpacing(24);
    totals->addWidget(new QLabel(QStringLiteral("Net Profit :"), frmmn));
    totals->addWidget(Label7);
    totals->addSpacing(24);
    totals->addWidget(Label8);
    totals->addStretch();
    auto *gridPane = new QVBoxLayout;
    // The grid alone stretches, so extra height goes to the lines and not to the totals.
    gridPane->addWidget(MSG, 1);
    gridPane->addLayout(totals);
    gridPane->addWidget(PG);

    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Show List"));
    Command2 = form.button(QStringLiteral("Command2"), QStringLiteral("Report"));
    Command4 = form.button(QStringLiteral("Command4"), QStringLiteral("Export to Excel"));
    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Close"));

    auto *body = new QHBoxLayout;
    body->addWidget(filtersPane);
    // The grid's side takes the spare width; a hidden widget takes no room in a layout, so hiding
    // filtersPane lets the grid spread over its place.
    body->addLayout(gridPane, 1);
    auto *main = new QVBoxLayout(frmmn);
    main->addLayout(body, 1);
    main->addLayout(frame::Form::buttonRow({Command1, Command2, Command4, Command3}));

    // The main frame stands in the middle of the window, as wide as it needs.
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(frmmn, 40);
    outer->addStretch();
}

}  // namespace purchasing
