/*
 * Shows how long the laboratory's chemicals will last, and the formula of a chosen test, on two
 * tabs. The constructor builds the controls, connects them and then runs the load, which posts
 * pending consumption, fills the days and tests grids and shows the first test's formula. From
 * then on the current row of the tests grid drives the second tab: a click fills the formula grid
 * for it, and the edit button opens the formula screen with its code. FormulaStore supplies the
 * contents of the grids and the report.
 */
#include "laboratory/screens/frmDaysFChem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/ledger/savecontext.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "laboratory/dailychemicals.h"
#include "laboratory/formulastore.h"
#include "platform/ui/clock.h"

namespace laboratory {

frmDaysFChem::frmDaysFChem() : Screen(QStringLiteral("frmDaysFChem"), QStringLiteral("Chemical Ledger")) {
    frame::Form form(this);
    SST = form.tabs("SST", QStringLiteral("Chemical Ledger"));
    QWidget *days = frame::Form::tab(SST, QStringLiteral("Days Count"));
    QWidget *formulae = frame::Form::tab(SST, QStringLiteral("Formulae"));

    frame::Form onDays = form.within(days);
    auto *heading = onDays.label("Label1", QStringLiteral("List of chemical for lab test will be used approximately for given days"));
    grdDays = onDays.grid("grdDays", frame::Caption::unlabelled(QStringLiteral("Days Count")));
    cmdRefresh = onDays.button("cmdRefresh", QStringLiteral("Refresh"));
    cmdReport = onDays.button("cmdReport", QStringLiteral("Report"));
    auto *daysButtons = new QHBoxLayout;
    daysButtons->addStretch();
    daysButtons->addWidget(cmdRefresh);
    daysButtons->addWidget(cmdReport);
    auto *daysLayout = new QVBoxLayout(days);
    daysLayout->addWidget(heading);
    daysLayout->addWidget(grdDays, 1);
    daysLayout->addLayout(daysButtons);

    frame::Form onFormulae = form.within(formulae);
    grdTests = onFormulae.grid("grdTests", frame::Caption::unlabelled(QStringLiteral("Tests")));
    grdFormula = onFormulae.grid("grdFormula", frame::Caption::unlabelled(QStringLiteral("Formula")));
    cmdEdit = onFormulae.button("cmdEdit", QStringLiteral("Edit Formula"));
    cmdEdit->setToolTip(QStringLiteral("Update the selected record"));
    auto *grids = new QHBoxLayout;
    // The stretch factors split the width 2 to 5, so of 700 pixels to share the tests would get
    // 200 and the wider formula grid 500, minimum sizes permitting.
    grids->addWidget(grdTests, 2);
    grids->addWidget(grdFormula, 5);
    auto *formulaButtons = new QHBoxLayout;
    formulaButtons->addStretch();
    formulaButtons->addWidget(cmdEdit);
    auto *formulaLayout = new QVBoxLayout(formulae);
    formulaLayout->addLayout(grids, 1);
    formulaLayout->addLayout(formulaButtons);

    cmdClose = form.button("cmdClose", QStringLiteral("Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SST, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    connect(cmdClose, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { frame::guard([this] { Command3_Click(); }); });
    connect(cmdReport, &QPushButton::clicked, this, [this] { frame::guard([this] { Command2_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { frame::guard([this] { Command4_Click(); }); });
    connect(grdTests, &QTableWidget::cellClicked, this, [this] { frame::guard([this] { ShowFormula(); }); });
    // The load runs last because it fills the grids created above.
    frame::guardLoad([this] { FormLoad(); });
}

// An exception from the posting ends the load at that point, so the load does not go on to fill
// the days grid from stock that still lacks the consumption.
void frmDaysFChem::FormLoad() {
    // The stock shown counts every test charged until now.
    PostDailyChemicalConsumption(frame::SaveContext::fromSession(), db::mainConnection());
    FillDays();
    frame::FillGrid(FormulaStore::testsWithFormula(), grdTests);
    grdTests->setColWidths(0, {0, 800, 3100});
    // Choosing the row in code is not a mouse click, so cellClicked does not bring the formula up;
    // it is shown by the call that follows.
    grdTests->setRow(1);
    ShowFormula();
}

void frmDaysFChem::FillDays() {
    frame::FillGrid(FormulaStore::daysOfStock(), grdDays);
    grdDays->setColWidths(0, {570, 975, 4320, 555, 600, 585, 675, 800, 555, 825, 855, 1050, 990, 1020});
}

void frmDaysFChem::ShowFormula() {
    const int row = grdTests->Row();
    // Row 0 is not a test row. With Rows() at 4, rows 1 to 3 give the code in column 1; another
    // row, or a grid without tests, gives an empty code, and the formula grid is filled for that
    // instead of keeping the previous test's lines.
    const QString test = row >= 1 && row < grdTests->Rows() ? grdTests->TextMatrix(row, 1) : QString();
    frame::FillGrid(FormulaStore().formulaRows(test), grdFormula);
    grdFormula->setColWidths(0, {0, 700, 1155, 4125, 1020, 930, 1215, 1020});
}

void frmDaysFChem::Command3_Click() { FillDays(); }

void frmDaysFChem::Command2_Click() { frame::ShowReport(FormulaStore::daysReport(ui::Clock::today())); }

void frmDaysFChem::Command4_Click() {
    const int row = grdTests->Row();
    // The same bounds as in ShowFormula, but here the call ends, so the formula screen is not
    // opened without a test row.
    if (row < 1 || row >= grdTests->Rows()) return;
    frame::openScreen(QStringLiteral("frmTestChemicals"), {}, {grdTests->TextMatrix(row, 1)});
}

}  // namespace laboratory
