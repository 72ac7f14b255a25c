/*
 * Builds the report page of the test entry screen and turns its ticks and selections into price
 * lists. The left side collects layout letters for a plain list; the right side collects group
 * names for a grouped report or a spreadsheet. Both group actions start at chosenGroups() and stop
 * if it returns nothing. The store supplies the queries and layouts, the frame prints or exports
 * them, and the work behind each button runs inside frame::guard.
 */
#include "laboratory/screens/pricereporttab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/screens/frmTestEntry.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace laboratory {

PriceReportTab::PriceReportTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *byType = form.frame(QStringLiteral("Frame7"), QStringLiteral("By Type"));
    frame::Form t = form.within(byType);
    chkA = t.checkBox(QStringLiteral("chkA"), QStringLiteral("Single Test of Single Page"));
    chkB = t.checkBox(QStringLiteral("chkB"), QStringLiteral("Multi Test on Single Page"));
    chkC = t.checkBox(QStringLiteral("chkC"), QStringLiteral("Mixed Single Line"));
    chkD = t.checkBox(QStringLiteral("chkD"), QStringLiteral("Mixed Long Reults"));
    cmdTypeReport = t.button(QStringLiteral("cmdTypeReport"), QStringLiteral("Report"));
    auto *typeLayout = new QVBoxLayout(byType);
    for (QWidget *w : std::initializer_list<QWidget *>{chkA, chkB, chkC, chkD, cmdTypeReport}) typeLayout->addWidget(w);
    typeLayout->addStretch();

    QGroupBox *byHeading = form.frame(QStringLiteral("Frame8"), QStringLiteral("By Heading"));
    frame::Form h = form.within(byHeading);
    lstHeads = h.listBox(QStringLiteral("lstHeads"), frame::Caption::unlabelled(QStringLiteral("Report Headings")));
    // Several headings can be picked with plain clicks, which both the grouped report and the
    // export rely on.
    lstHeads->setSelectionMode(QAbstractItemView::MultiSelection);
    chkAll = h.checkBox(QStringLiteral("chkAll"), QStringLiteral("All"));
    cmdHeadReport = h.button(QStringLiteral("cmdHeadReport"), QStringLiteral("Report"));
    cmdExport = h.button(QStringLiteral("cmdExport"), QStringLiteral("Export to Excel"));
    prgExport = new QProgressBar(byHeading);
    prgExport->setObjectName(QStringLiteral("prgExport"));
    prgExport->setAccessibleName(QStringLiteral("Export progress"));
    // The bar starts hidden and is handed to FlexExcel together with the grid when an export runs.
    prgExport->hide();
    grdExport = h.listGrid(QStringLiteral("grdExport"), QStringLiteral("Export"));
    // Until the first export the grid has a single column of zero width; cmdExport_Click fills it
    // with the chosen groups.
    grdExport->setCols(1);
    grdExport->setColWidth(0, 0);
    auto *headLayout = new QVBoxLayout(byHeading);
    headLayout->addWidget(lstHeads, 1);
    headLayout->addWidget(chkAll);
    headLayout->addLayout(frame::Form::buttonRow({cmdHeadReport, cmdExport}));
    headLayout->addWidget(prgExport);
    headLayout->addWidget(grdExport, 1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(byType);
    layout->addWidget(byHeading, 1);

    connect(cmdTypeReport, &QPushButton::clicked, this, &PriceReportTab::cmdTypeReport_Click);
    connect(cmdHeadReport, &QPushButton::clicked, this, &PriceReportTab::cmdHeadReport_Click);
    connect(cmdExport, &QPushButton::clicked, this, &PriceReportTab::cmdExport_Click);
    // The clicked signal comes from the user's own click, not from setChecked. The tick is copied
    // to the rows in this one direction: deselecting a heading afterwards leaves the box ticked,
    // and the reports go by the selected rows, not by this box.
    connect(chkAll, &QCheckBox::clicked, this, [this](bool ticked) {
        for (int i = 0; i < lstHeads->count(); ++i) lstHeads->item(i)->setSelected(ticked);
    });
}

void PriceReportTab::applyRights(const TestEntryRights &rights) {
    cmdTypeReport->setEnabled(rights.report);
    cmdHeadReport->setEnabled(rights.report);
}

// The rows are plain names, which chosenGroups() later reads back as text to name the groups to
// the store.
void PriceReportTab::fillGroupNames() { frame::FillList(CatalogueStore::groupNames(), lstHeads, false); }

void PriceReportTab::cmdTypeReport_Click() {
    QStringList layouts;
    // Each box stands for one layout letter, added in the order A to D. With chkA and chkC ticked
    // the store gets "A" and "C"; with none ticked it gets an empty list, and no message is shown
    // here.
    for (auto [box, letter] : {std::pair{chkA, "A"}, std::pair{chkB, "B"}, std::pair{chkC, "C"}, std::pair{chkD, "D"}})
        if (box->isChecked()) layouts << QString::fromLatin1(letter);
    frame::guard([&] { frame::ShowReport(CatalogueStore::priceList(layouts, false, ui::Clock::today())); });
}

// Names come back trimmed and in list order, whatever order they were picked in. The empty
// optional means that the user has already been told, so a caller just returns; a returned list
// has at least one name.
std::optional<QStringList> PriceReportTab::chosenGroups() {
    QStringList names;
    for (int i = 0; i < lstHeads->count(); ++i)
        if (lstHeads->item(i)->isSelected()) names << lstHeads->item(i)->text().trimmed();
    if (names.isEmpty()) {
        ui::message(QStringLiteral("No record selected."), QStringLiteral("No Record"), ui::Icon::Critical);
        return std::nullopt;
    }
    return names;
}

void PriceReportTab::cmdHeadReport_Click() {
    const std::optional<QStringList> names = chosenGroups();
    if (!names) return;
    frame::guard([&] {
        // The list is not const because SetPageHeader is given its layout before the same layout
        // is shown. The group and item queries are read together with the relation between them,
        // and that data goes to the report as one piece.
        reports::PriceList list = CatalogueStore::groupedPriceList(*names, ui::Clock::today());
        const report::Data data = frame::readGrouped(list.groups, list.items, list.relate);
        frame::SetPageHeader(list.layout);
        frame::ShowGroupedReport(list.layout, data);
    });
}

void PriceReportTab::cmdExport_Click() {
    const std::optional<QStringList> names = chosenGroups();
    if (!names) return;
    // Set only after the selection is accepted, so the refusal message does not appear under a
    // wait cursor. It lasts until the method returns, covering both the query and the export.
    const frame::WaitCursor wait;
    frame::guard([&] {
        // The grid is the source of the spreadsheet, so it has to be filled before FlexExcel reads
        // it. What was exported stays visible in it afterwards.
        frmTestEntry::FillGroupedGrid(CatalogueStore::groupedExport(*names), grdExport);
        frame::FlexExcel(grdExport, prgExport);
    });
}

}  // namespace laboratory
