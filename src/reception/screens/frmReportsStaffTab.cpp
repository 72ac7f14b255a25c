/*
 * Runs the employee page of the reports: three dependent lists and a status choice make a filter,
 * the filter fills the grid, and the report prints from the filter last used for the grid. The
 * constructor only builds and connects; SetUp has to follow it to fill the lists and apply the
 * user's right. A category choice refills both lower lists and the grid, while a type choice
 * refills only the designations. FillStaffList stores the filter and its texts together, and
 * WanButton2_Click reads those stored copies, so the report does not follow choices made since.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/data/stafflists.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/db/error.h"
#include "reception/screens/frmReportsParts.h"
#include "reception/screens/frmReportsTabs.h"

namespace reception {

using namespace reportparts;

StaffReportTab::StaffReportTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    QGroupBox *Frame1 = form.frame(QStringLiteral("Frame1"), QStringLiteral("Criteria"));
    frame::Form in = form.within(Frame1);
    Combo1 = pickList(in, QStringLiteral("Combo1"), QStringLiteral("Category:"));
    Combo2 = pickList(in, QStringLiteral("Combo2"), QStringLiteral("Type:"));
    Combo3 = pickList(in, QStringLiteral("Combo3"), QStringLiteral("Designation:"));
    Option1 = in.option(QStringLiteral("Option1"), QStringLiteral("On Job"));
    Option2 = in.option(QStringLiteral("Option2"), QStringLiteral("Left"));
    Option3 = in.option(QStringLiteral("Option3"), QStringLiteral("All"));
    // Checked before the toggled signals are connected, so building the page does not read the
    // staff.
    Option3->setChecked(true);  // the list opens on every employee
    WanButton2 = in.button(QStringLiteral("WanButton2"), QStringLiteral("Report"));
    MSEm = form.listGrid(QStringLiteral("MSEm"), QStringLiteral("Employees"));

    auto *grid = new QGridLayout(Frame1);
    int column = 0;
    for (QComboBox *list : {Combo1, Combo2, Combo3}) {
        grid->addWidget(frame::Form::captionLabel(list), 0, column);
        // Combo1 takes column 0 and Combo3 column 2, which is why the status row below spans three
        // columns.
        grid->addWidget(list, 1, column++);
    }
    auto *status = new QHBoxLayout;
    for (QRadioButton *o : {Option1, Option2, Option3}) status->addWidget(o);
    status->addStretch();
    status->addWidget(WanButton2);
    grid->addLayout(status, 2, 0, 1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(MSEm, 1);

    // Choices only: refilling a list does not count as choosing from it.
    connect(Combo1, &QComboBox::activated, this, &StaffReportTab::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &StaffReportTab::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &StaffReportTab::FillStaffList);
    // Moving from one option to another emits toggled twice, off for the old one and on for the
    // new; acting only on the second reads the list once.
    for (QRadioButton *o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this](bool on) { if (on) FillStaffList(); });
    connect(WanButton2, &QPushButton::clicked, this, &StaffReportTab::WanButton2_Click);
}

// Types and designations are read for code 0 here, not for the entry Combo1 shows. The grid is
// filled even where `allowed` is false and is then hidden. A db::Error from the three lists is not
// caught here and reaches the caller.
void StaffReportTab::SetUp(bool allowed) {
    Combo1->clear();
    frame::FillCombo(frame::staffCategories(), Combo1, true, true);
    refill(Combo2, frame::staffTypesOf(0));
    refill(Combo3, frame::designationsOfType(0));
    FillStaffList();
    WanButton2->setEnabled(allowed);
    MSEm->setVisible(allowed);
}

StaffFilter StaffReportTab::staffFilter() const {
    StaffFilter f;
    f.category = entryCode(Combo1);
    f.type = entryCode(Combo2);
    f.designation = entryCode(Combo3);
    // All is the answer whenever neither of the first two options is checked.
    f.status = Option1->isChecked() ? StaffStatus::OnJob : Option2->isChecked() ? StaffStatus::Left : StaffStatus::All;
    return f;
}

StaffChoiceTexts StaffReportTab::staffTexts() const { return {frame::entryName(Combo1->currentText()), frame::entryName(Combo2->currentText()),
                                                                 frame::entryName(Combo3->currentText())}; }

void StaffReportTab::Combo1_Click() {
    try {
        // Types come first: the designations are read for the type that the refilled Combo2 now
        // shows, not for the one chosen before.
        refill(Combo2, frame::staffTypesOf(entryCode(Combo1)));
        refill(Combo3, frame::designationsOfType(entryCode(Combo2)));
    } catch (const db::Error &) {
        // The lists keep what they had; the staff list is rebuilt from them below.
    }
    FillStaffList();
}

void StaffReportTab::Combo2_Click() {
    try {
        refill(Combo3, frame::designationsOfType(entryCode(Combo2)));
    } catch (const db::Error &) {
        // As the category's lists: kept as they were.
    }
}

void StaffReportTab::FillStaffList() {
    m_shownFilter = staffFilter();
    m_shownTexts = staffTexts();
    try {
        frame::FillGrid(PatientReports::staffGrid(m_shownFilter), MSEm);
        MSEm->setColWidths(1, {700, 2500, 2000, 900, 1200, 1500, 2000, 2000, 1500, 1500});
    } catch (const db::Error &) {
        // A list that cannot be read stays empty; the next choice reads it again.
    }
}

void StaffReportTab::WanButton2_Click() {
    frame::guard([this] { frame::ShowReport(PatientReports::staffReport(m_shownFilter, m_shownTexts)); });
}

}  // namespace reception
