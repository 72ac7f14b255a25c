/*
 * Keeps the list of departments, with one department in the boxes above a grid of all those the
 * store lists. m_department records what the boxes stand for: a number offered for a new
 * department after ClearAll, or a stored record after showDepartment or a successful save. Save
 * asks it for the target to write, so whatever changes the boxes must tell it too. Edit and Delete
 * start from the grid's current row, and the grid is filled again after a change or when a listed
 * department proves to be gone.
 */
#include "reception/screens/frmDepartment.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/fieldrows.h"
#include "reception/storedcolumns.h"

namespace reception {

using frame::Right;

frmDepartment::frmDepartment(QWidget *parent)
    : Screen(QStringLiteral("frmDepartment"), QStringLiteral("Departments"), parent, Qt::Window) {
    frame::Form form(this);
    QGroupBox *box = form.frame("Frame1", QString());
    frame::Form inBox = form.within(box);
    Text1 = inBox.lineEdit("Text1", "Department ID:");
    Text2 = inBox.lineEdit("Text2", "Department Name:");
    frame::storeInto({{Text2, stored::DepartmentName}});
    frame::storesNoText({Text1});  // the department's number
    // Ties Text1 to m_department; the code here writes the box through setNumberBox alone and
    // never with a plain setText.
    frame::watchNumberBox(Text1, m_department);
    WanButton1 = inBox.button("WanButton1", "Save");
    WanButton2 = inBox.button("WanButton2", "Clear");
    QFormLayout *fields = fieldRows({Text1, Text2});
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->addLayout(fields);
    boxLayout->addLayout(frame::Form::buttonRow({WanButton1, WanButton2}));

    MSD = form.grid("MSD", frame::Caption::unlabelled("Departments"));
    WanButton6 = form.button("WanButton6", "Edit");
    WanButton3 = form.button("WanButton3", "Delete");
    WanButton4 = form.button("WanButton4", "Print");
    WanButton5 = form.button("WanButton5", "Close");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(MSD, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton6, WanButton3, WanButton4, WanButton5}));
    resize(660, 595);  // 9870 by 8925 twips

    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count, .next = Text2},
                                        {.field = Text2, .filter = frame::KeyFilter::TextSafe, .next = WanButton1}});
    connect(WanButton1, &QPushButton::clicked, this, &frmDepartment::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmDepartment::WanButton2_Click);
    connect(WanButton3, &QPushButton::clicked, this, &frmDepartment::WanButton3_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmDepartment::WanButton4_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmDepartment::WanButton5_Click);
    connect(WanButton6, &QPushButton::clicked, this, &frmDepartment::WanButton6_Click);

    // Comes last because ClearAll sets the buttons and FillDepartmentGrid fills the grid, so all
    // of them must exist by now.
    frame::guardLoad([this] {
        ClearAll();
        FillDepartmentGrid();
    });
}

void frmDepartment::ClearAll() {
    // Both boxes are emptied before the store is asked for a number, so if that read fails no old
    // number is left standing beside an empty name.
    frame::setNumberBox(Text1, QString());
    Text2->clear();
    const qint64 expected = m_store.expectedNumber();
    // The number is offered to m_department before it is shown, so the box never displays one that
    // m_department has not been told of.
    m_department.offer({expected});
    frame::setNumberBox(Text1, QString::number(expected));
    // The buttons follow the user's rights alone, not whether a row is chosen; the Edit and Delete
    // handlers therefore check the row themselves.
    WanButton1->setEnabled(frame::hasRight(Right::MasterRecordsSave));
    WanButton3->setEnabled(frame::hasRight(Right::MasterRecordsDelete));
    WanButton6->setEnabled(frame::hasRight(Right::MasterRecordsEdit));
    WanButton4->setEnabled(frame::hasRight(Right::MasterRecordsReport));
}

// Column 1 holds the number and column 2 the name. selectedDepartment and WanButton3_Click read
// the cells by these positions, so a change to the columns of codesAndNames has to be followed
// there.
void frmDepartment::FillDepartmentGrid() {
    frame::FillGrid(DepartmentStore::codesAndNames(), MSD);
    MSD->setColWidth(1, 1000);
    MSD->setColWidth(2, 7240);
}

void frmDepartment::WanButton1_Click() {
    frame::guard([this] {
        const qint64 depId = frame::countIn(Text1);
        // The typed number passes through m_department, which knows whether the boxes hold an
        // offered number or a loaded record. The edit right goes along so that the store can take
        // it into account.
        const auto result = m_store.save(m_department.target({depId}), Text2->text(), frame::hasRight(Right::MasterRecordsEdit));
        // When the name is blank the boxes and the grid stay as they are; the user gets just the
        // message, with the cursor back in the name.
        if (result.refusal) {
            // Nothing was written: a department another desk changed meanwhile is shown as stored;
            // one it deleted, or made anew under the number, leaves the boxes to a new one.
            if (!Text2->text().trimmed().isEmpty()) {
                // Any other refusal reloads the typed number, and showDepartment itself falls back
                // to ClearAll if that record cannot be found.
                if (result.refusal->meanwhile == frame::Meanwhile::Gone) ClearAll();
                else showDepartment(depId);
                FillDepartmentGrid();
            }
            ui::message(result.refusal->text, result.refusal->title, ui::Icon::Warning);
            Text2->setFocus();
            return;
        }
        // The number comes from the store's result, not from the box. From here on the boxes stand
        // for the saved record, so another Save works from this read and no longer from an offered
        // number.
        m_department.loaded(frame::RecordRead::of(DepartmentStore::record(result.depId)));
        frame::setNumberBox(Text1, QString::number(result.depId));
        FillDepartmentGrid();
    });
}

void frmDepartment::WanButton2_Click() {
    frame::guard([this] { ClearAll(); });
}

qint64 frmDepartment::selectedDepartment() const {
    const int row = MSD->Row();
    // Row 0 is the heading. The result 0 means no department, and a cell that is not a number also
    // converts to 0.
    if (row < 1 || row >= MSD->Rows()) return 0;
    return MSD->TextMatrix(row, 1).toLongLong();
}

// The department as stored now, read before it is shown; a cleared screen when it is gone.
bool frmDepartment::showDepartment(qint64 depId) {
    // Taken before the name, so a rename between the two reads leaves m_department with the older
    // state, never with one the user has not been shown.
    frame::RecordRead read = frame::RecordRead::of(DepartmentStore::record(depId));
    const std::optional<QString> name = m_store.name(depId);
    if (!name) {
        ClearAll();
        return false;
    }
    m_department.loaded(std::move(read));
    frame::setNumberBox(Text1, QString::number(depId));
    Text2->setText(*name);
    return true;
}

void frmDepartment::WanButton6_Click() {
    const qint64 depId = selectedDepartment();
    if (depId == 0) return;
    frame::guard([&] {
        // showDepartment has already cleared the boxes in this case; filling the grid again drops
        // the row that no longer exists.
        if (!showDepartment(depId)) FillDepartmentGrid();  // deleted at another desk since it was listed
    });
}

void frmDepartment::WanButton3_Click() {
    // The row the user chose in the list; none: said so, nothing asked.
    const int row = frame::rowToDelete(MSD);
    if (row == 0) return;
    const qint64 depId = MSD->TextMatrix(row, 1).toLongLong();
    frame::guard([&] {
        // Asked before the question, so the user does not confirm a delete that would be refused
        // at once.
        if (const std::optional<Refusal> used = m_store.inUse(depId)) {
            ui::message(used->text, used->title, ui::Icon::Critical);
            return;
        }
        // The number and the listed name are both taken before the question, because a callback
        // given to it refills the grid, after which the same row could hold another department.
        const frame::Shown shown = frame::Shown::as(MSD->TextMatrix(row, 2));
        if (!frame::askToDeleteRow(MSD, row, QStringLiteral("Do you want to delete this record?"),
                                   {[&] { return m_store.gone(depId, shown); }, [this] { FillDepartmentGrid(); }}))
            return;
        // The uses are counted again with the row held: one named meanwhile refuses the delete, and
        // so does a department made under the number after the one listed was deleted.
        if (const std::optional<Refusal> refusal = m_store.remove(depId, shown)) {
            ui::message(refusal->text, refusal->title, ui::Icon::Critical);
            // Only a department that is gone makes the list outdated; after any other refusal the
            // row is still right and stays.
            if (refusal->meanwhile == frame::Meanwhile::Gone) FillDepartmentGrid();
            return;
        }
        FillDepartmentGrid();
    });
}

void frmDepartment::WanButton4_Click() {
    // The screen is closed before the report is shown, and the lambda captures nothing. Keep it
    // that way, so that the report does not depend on a screen already closed.
    closeScreen();
    frame::guard([] {
        frame::ShowReport(DepartmentStore::departmentsReport(ui::Clock::today(), frame::session().settings.printHeadingReports));
    });
}

void frmDepartment::WanButton5_Click() { closeScreen(); }

}  // namespace reception
