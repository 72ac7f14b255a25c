/*
 * Keeps the employee register: loads, saves, activates and deletes employees, along with their
 * pictures and attached departments. m_loaded is the employee the fields show, 0 for none, while
 * m_employee holds the read of the record behind the number in Text1, which store calls take to
 * notice changes made at another desk. Text1_KeyPress() goes through load() to show(), or to
 * reset() for a number nobody has. Refusals that may leave the screen stale go through refused(),
 * which gives the message and then refreshes. The first presented() sets the starting state.
 */
#include "staff/screens/frmEmp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/filehelpers.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/stafflists.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/screens/frmESearch.h"
#include "staff/screens/frmStaffBasic.h"
#include "staff/screens/picklists.h"
#include "frame/widgets/refusalbox.h"
#include "staff/screens/staffphoto.h"
#include "staff/staffbasics.h"
#include "staff/masters.h"

namespace staff {

using frame::Right;

namespace {

bool may(Right right) { return frame::hasRight(right); }

// A stored code the list no longer holds shows as no entry rather than as another's.
void showCode(QComboBox *list, qint64 code) {
    if (!selectCode(list, code)) list->setCurrentIndex(-1);
}

// Whether another desk changed or deleted the employee since the screen read him. Asked of the
// register's row itself: a refusal of a picture or a department names him only as a record it
// names, so what it says another desk did is not always about him.
bool changedSinceRead(const frame::RecordRead &read) {
    // Without a read there is nothing to compare, which counts as unchanged.
    return !read.isEmpty() && read.compare(db::mainConnection()).state != frame::RecordState::Unchanged;
}

}  // namespace

// The filling is left to presented(), because reset() may give messages, open another screen and
// close this one.
frmEmp::frmEmp(QWidget *parent) : Screen(QStringLiteral("frmEmp"), QStringLiteral("Employee Registration"), parent, Qt::Window) {
    buildControls();
    connectHandlers();
    frame::watchNumberBox(Text1, m_employee);
    // The register takes every key as typed: no Enter-move, no focus colour, no key filter.
}

// Fills the screen the first time it is presented. m_opened keeps a later call from wiping what
// the user has typed.
void frmEmp::presented() {
    if (m_opened) return;
    m_opened = true;
    frame::guardLoad([this] { ClearAll(); });
}

// Only under frame::guard: text that is no number names no employee, never 0 or its leading digits.
qint64 frmEmp::shownNumber() const { return frame::recordNumberIn(Text1); }

// Drops the answer of reset(), for callers that do nothing more afterwards.
void frmEmp::ClearAll() { reset(); }

// Prepares the screen for a new employee. False means that a basic list is empty and this window
// has been told to close, so a caller must stop there rather than go on filling fields.
bool frmEmp::reset() {
    for (QLineEdit *box : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12, Text13}) box->clear();
    m_loaded = 0;
    const qint64 expected = m_store.expectedNumber();
    frame::setNumberBox(Text1, QString::number(expected));
    // The number is only a proposal. Recorded as offered, it gives Delete nobody to act on, and
    // the save may come back with a different one.
    m_employee.offer({expected});
    const QDate today = ui::Clock::today();
    // 300 months are 25 years, so the birth date starts at that of someone who turns 25 today.
    DTB->setDate(today.addMonths(-300));
    DTH->setDate(today);
    DTDep->setDate(today);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentText(QStringLiteral("10"));
    Text14->setText(QStringLiteral("0"));
    Image1->clear();
    Image2->clear();
    // Otherwise a picture stored for the next employee would be checked against the picture read
    // for the last one.
    for (frame::RecordRead &read : m_pictureRead) read = {};
    m_highest = m_store.highestNumber();

    struct Missing {
        StaffMaster master;
        const char *text, *title;
        int tabNextTime;  // -1: the departments screen
    };
    // Tested in this order, and the first empty list ends the reset: its message is shown, the
    // screen that fills it is opened and this one closes. A tab of 0 opens frmStaffBasic without
    // asking for a tab; 1 and 3 also name the tab for its next opening.
    static const Missing checks[] = {{StaffMaster::Departments, "Enter Departments please.", "Departments", -1},
                                     {StaffMaster::Categories, "Enter StaffCateg please.", "StaffCateg", 0},  // table-ok: the message names the list as the user knows it
                                     {StaffMaster::DutyTypes, "Enter DutyType please.", "Duty Type", 1},
                                     {StaffMaster::Designations, "Enter Designations please.", "Designations", 3}};
    for (const Missing &m : checks) {
        if (!isEmpty(m.master)) continue;
        ui::message(QString::fromLatin1(m.text), QString::fromLatin1(m.title), ui::Icon::Critical);
        if (m.tabNextTime < 0) {
            frame::openScreen(QStringLiteral("frmDepartment"));
        } else {
            frame::OpenOptions modal;
            modal.modal = true;
            frame::openScreen(QStringLiteral("frmStaffBasic"), modal);
            if (m.tabNextTime > 0) frmStaffBasic::openNextTimeOn(m.tabNextTime);
        }
        closeScreen();
        return false;
    }

    {
        // Blocked so that unticking runs no handler. consultantChanged() is called by hand below,
        // and so runs even if the box was already off.
        const QSignalBlocker block(mmCC);
        mmCC->setChecked(false);
    }
    consultantChanged();
    refill(Combo3, EmployeeStore::departments());
    refill(Combo4, frame::staffCategories());
    // Must follow the refill of Combo4, whose current category decides the staff types and,
    // through them, the designations.
    fillStaffTypes();
    refill(Combo7, EmployeeStore::dutyTypes());
    fillAttachments();
    // Buttons 1 to 11 stay off until a load or a save has put a stored employee on the screen.
    for (int n = 1; n <= 11; ++n) WB[n]->setEnabled(false);
    WB[12]->setEnabled(may(Right::StaffSave));
    WB[13]->setEnabled(may(Right::StaffReport));
    WB[15]->setEnabled(may(Right::StaffDelete));
    return true;
}

// The category decides the staff types and the type decides the designations, so a refill at one
// level has to refill the levels below it.
void frmEmp::fillStaffTypes() {
    refill(Combo5, frame::staffTypesOf(frame::ComboCode(Combo4->currentText())));
    fillDesignations();
}

void frmEmp::fillDesignations() { refill(Combo6, frame::designationsOfType(frame::ComboCode(Combo5->currentText()))); }

// Works from the top down. The staff types are listed for the category just selected and the
// designations for the type just selected, so a lower code can be found only once its parent is
// shown.
void frmEmp::showMasters(qint64 department, qint64 category, qint64 staffType, qint64 designation, qint64 dutyType) {
    showCode(Combo3, department);
    showCode(Combo4, category);
    fillStaffTypes();
    showCode(Combo5, staffType);
    fillDesignations();
    showCode(Combo6, designation);
    showCode(Combo7, dutyType);
}

// Refreshes the lists but keeps the choices: the codes are noted before the refills and selected
// again afterwards. A list with no selection counts as 0, and a code deleted meanwhile ends as no
// entry.
void frmEmp::refillLists() {
    const auto code = [](const QComboBox *list) { return list->currentIndex() < 0 ? 0 : frame::ComboCode(list->currentText()); };
    const qint64 department = code(Combo3), category = code(Combo4), staffType = code(Combo5), designation = code(Combo6),
                 dutyType = code(Combo7);
    refill(Combo3, EmployeeStore::departments());
    refill(Combo4, frame::staffCategories());
    refill(Combo7, EmployeeStore::dutyTypes());
    showMasters(department, category, staffType, designation, dutyType);
    fillAttachments();
}

// Only a change to the employee's own record loads him again, which replaces what was typed.
// Otherwise the lists alone are refreshed and the typed fields stay.
void frmEmp::showStored() {
    if (m_loaded > 0 && changedSinceRead(m_employee.read())) {
        load(m_loaded);
        return;
    }
    refillLists();
}

// Afterwards m_loaded may be 0, when the reload found the employee gone, so a caller must test it
// before fetching anything more for him.
void frmEmp::refused(const frame::Refusal &refusal) {
    frame::showRefusal(refusal, this);
    showStored();
}

// The department's number is in column 1 of MSDp but in column 2 of MSAD, where the employee's
// number comes first. WB1_Click() and WB2_Click() read these positions, so a change to either
// query's columns must be followed there.
void frmEmp::fillAttachments() {
    const qint64 eid = m_loaded;
    frame::FillGrid(EmployeeStore::unattachedDepartments(eid), MSDp);
    frame::FillGrid(EmployeeStore::attachedDepartments(eid), MSAD);
    MSDp->setColWidths(1, {600, 2400});
    MSAD->setColWidths(1, {0, 600, 2400});  // the employee's number hidden
}

void frmEmp::Text1_KeyPress() {
    frame::guardLoad([this] {
        if (Text1->text().trimmed().isEmpty()) {
            // An empty box gives a fresh screen, but with 0 in place of the offered number.
            // m_employee is cleared so that this 0 stands for nobody.
            if (!reset()) return;
            frame::setNumberBox(Text1, QStringLiteral("0"));
            m_employee.clear();
            return;
        }
        load(shownNumber());
    });
}

// The search window calls this with the picked number, which then takes the same path as a number
// typed and entered.
void frmEmp::loadPicked(qint64 eid) {
    frame::setNumberBox(Text1, QString::number(eid));
    raise();
    activateWindow();
    Text1_KeyPress();
}

// The record is read before the employee's fields. A change made between the two leaves the read
// older than the record, so a later save can notice it; the other order would hide it.
void frmEmp::load(qint64 eid) {
    frame::RecordRead read = frame::RecordRead::of(m_store.record(eid));
    const std::optional<Employee> e = m_store.load(eid);
    if (!e) {
        // The number typed stays, read as free: it names no employee of this screen.
        if (!reset()) return;
        // reset() has put its own offered number in the box and in m_employee, so both are set
        // again after it.
        frame::setNumberBox(Text1, QString::number(eid));
        m_employee.loaded(std::move(read));
        return;
    }
    show(*e);
    m_employee.loaded(std::move(read));
}

void frmEmp::show(const Employee &e) {
    // Set first, because the pictures and the attachments below are fetched by m_loaded.
    m_loaded = e.eid;
    frame::setNumberBox(Text1, QString::number(e.eid));
    Text2->setText(e.name);
    Text3->setText(e.fatherName);
    Text4->setText(e.cnic);
    Combo1->setCurrentText(e.gender);
    if (e.birth.isValid()) DTB->setDate(e.birth);
    Text5->setText(e.mobile);
    Text6->setText(e.contact);
    Text7->setText(e.academic);
    Text8->setText(e.professional);
    Text9->setText(e.specialization);
    Text10->setText(e.address);
    // Empty remarks appear as a single dot, here and in the two remarks boxes further down.
    Text11->setText(e.remarks.isEmpty() ? QStringLiteral(".") : e.remarks);
    Combo2->setCurrentText(e.payScale);
    if (e.hired.isValid()) DTH->setDate(e.hired);
    showMasters(e.department, e.category, e.staffType, e.designation, e.dutyType);
    Text12->setText(e.dutyRemarks.isEmpty() ? QStringLiteral(".") : e.dutyRemarks);
    frame::showAmount(Text14, e.fee);
    {
        // Blocked so that no handler of the box runs: consultantChanged() would write 0 over the
        // fee just shown whenever the box goes off. The caption, the fee box and WB[20] are set by
        // hand instead.
        const QSignalBlocker block(mmCC);
        mmCC->setChecked(e.consultant);
    }
    mmCC->setText(e.consultant ? QStringLiteral("Yes") : QStringLiteral("No"));
    Text14->setVisible(e.consultant);
    frame::Form::captionLabel(Text14)->setVisible(e.consultant);
    WB[20]->setVisible(e.consultant);
    mmC1->setChecked(e.active);
    statusChanged();
    if (e.departed.isValid()) DTDep->setDate(e.departed);
    Text13->setText(e.departureRemarks.isEmpty() ? QStringLiteral(".") : e.departureRemarks);
    showPictures();
    fillAttachments();
    // Comes last because statusChanged() has already set WB[11], and the state after a load is the
    // one that must stand.
    setLoadedButtons(e.active);
}

void frmEmp::showPictures() {
    showPicture(StaffPicture::Photo);
    showPicture(StaffPicture::Card);
}

// Needs m_loaded and the name in Text2 to be set. The read that comes with the picture is kept for
// each kind, so that a later replacement or deletion is checked against the picture that was on
// the screen.
void frmEmp::showPicture(StaffPicture which) {
    const ShownPicture shown = StaffPictureStore().shown(m_loaded, which, Text2->text());
    m_pictureRead[int(which)] = shown.read;
    showStaffPicture(which == StaffPicture::Photo ? Image1 : Image2, shown.bytes, which);
}

// After a load or an activation: an inactive employee keeps only activation and deletion.
void frmEmp::setLoadedButtons(bool active) {
    for (int n = 1; n <= 10; ++n) WB[n]->setEnabled(active);
    WB[12]->setEnabled(active && may(Right::StaffSave));
    // Printing follows the report right, as after a reset.
    WB[13]->setEnabled(active && may(Right::StaffReport));
    WB[20]->setEnabled(active && may(Right::StaffSave));
    WB[11]->setEnabled(true);
}

// An empty grid still has its heading row, so 3 unattached departments make 4 rows and more than 1
// means there is something to act on. All five buttons also need both rights and a ticked
// consultant box.
void frmEmp::setDepartmentButtons() {
    const bool allowed = may(Right::StaffSave) && may(Right::StaffDelete) && mmCC->isChecked();
    const bool unattached = MSDp->Rows() > 1, attached = MSAD->Rows() > 1;
    WB[1]->setEnabled(allowed && unattached);
    WB[4]->setEnabled(allowed && unattached);
    WB[20]->setEnabled(allowed && unattached);
    WB[2]->setEnabled(allowed && attached);
    WB[3]->setEnabled(allowed && attached);
}

// The departure date and remarks can be edited only while the box says the employee is off.
void frmEmp::statusChanged() {
    const bool active = mmC1->isChecked();
    mmC1->setText(active ? QStringLiteral("Employee is Active") : QStringLiteral("Employee is OFF"));
    DTDep->setEnabled(!active);
    Text13->setEnabled(!active);
    WB[11]->setEnabled(may(Right::StaffSave) && may(Right::StaffEdit));
}

// Unticking sets the fee to 0, so that no earlier amount stays behind in the hidden box.
void frmEmp::consultantChanged() {
    const bool consultant = mmCC->isChecked();
    mmCC->setText(consultant ? QStringLiteral("Yes") : QStringLiteral("No"));
    Text14->setVisible(consultant);
    if (QLabel *label = frame::Form::captionLabel(Text14)) label->setVisible(consultant);
    WB[20]->setVisible(consultant);
    if (consultant) setDepartmentButtons();
    else Text14->setText(QStringLiteral("0"));
}

// Collects the fields as they stand; checks and default values are left to WB12_Click().
Employee frmEmp::typed() const {
    Employee e;
    // The number comes from the load and not from Text1, so a number typed but not entered does
    // not turn the save to another employee. It is 0 for one not stored yet.
    e.eid = m_loaded;
    e.name = Text2->text();
    e.fatherName = Text3->text();
    e.cnic = Text4->text();
    e.gender = Combo1->currentText();
    e.birth = DTB->date();
    e.mobile = Text5->text();
    e.contact = Text6->text();
    e.academic = Text7->text();
    e.professional = Text8->text();
    e.specialization = Text9->text();
    e.address = Text10->text();
    e.remarks = Text11->text();
    e.department = frame::ComboCode(Combo3->currentText());
    e.payScale = Combo2->currentText();
    e.hired = DTH->date();
    e.category = frame::ComboCode(Combo4->currentText());
    e.staffType = frame::ComboCode(Combo5->currentText());
    e.designation = frame::ComboCode(Combo6->currentText());
    e.dutyType = frame::ComboCode(Combo7->currentText());
    e.departmentName = entryName(Combo3->currentText());
    e.categoryName = entryName(Combo4->currentText());
    e.staffTypeName = entryName(Combo5->currentText());
    e.designationName = entryName(Combo6->currentText());
    e.dutyTypeName = entryName(Combo7->currentText());
    e.dutyRemarks = Text12->text();
    e.consultant = mmCC->isChecked();
    e.read = m_employee.target({m_loaded}).read;
    // The fee is read only for a consultant, so text in the hidden box cannot stop another
    // employee's save.
    e.fee = e.consultant ? frame::amountIn(Text14) : db::Money();
    return e;
}

// Stores a new or a loaded employee and then makes the stored one the screen's own, with a fresh
// read and his buttons on.
void frmEmp::WB12_Click() {
    frame::guard([this] {
        // For refusals by the checks made before the save, when the screen is not stale and the
        // typed fields must stay. The store's own refusal goes to refused(), which also refreshes.
        auto refuse = [this](const frame::Refusal &r) { frame::showRefusal(r, this, ui::Icon::Warning); };
        Employee e = typed();
        // The names are asked for before the blanks are filled, the lists after.
        if (e.name.trimmed().isEmpty() || e.fatherName.trimmed().isEmpty()) return refuse(*EmployeeStore::refusal(e));
        // The blanks show the values they are stored with.
        EmployeeStore::fillDefaults(e);
        Text4->setText(e.cnic);
        Text5->setText(e.mobile);
        Text6->setText(e.contact);
        for (auto [box, value] : {std::pair{Text7, e.academic}, {Text8, e.professional}, {Text9, e.specialization},
                                  {Text10, e.address}, {Text11, e.remarks}, {Text12, e.dutyRemarks}})
            box->setText(value);
        if (!mmCC->isChecked()) Text14->setText(QStringLiteral("0"));
        if (const std::optional<frame::Refusal> r = EmployeeStore::refusal(e)) return refuse(*r);
        const frame::SaveOutcome<qint64> outcome = m_store.save(e);
        if (const frame::Refusal *refusal = outcome.refusal()) return refused(*refusal);
        // The number the database gave is the employee from now on (another desk may have
        // taken the one that was shown).
        const qint64 eid = *outcome.saved();
        m_loaded = eid;
        // Read again after the save, so that the next one is compared with what this one stored
        // and does not take the screen's own change for another desk's.
        frame::RecordRead read = frame::RecordRead::of(m_store.record(eid));
        frame::setNumberBox(Text1, QString::number(eid));
        m_employee.loaded(std::move(read));
        // The new number may be the highest, and WB19_Click() steps no further than m_highest.
        m_highest = m_store.highestNumber();
        for (int n : {1, 2, 3, 4, 5, 8, 9}) WB[n]->setEnabled(may(Right::StaffSave));
        WB[7]->setEnabled(may(Right::StaffDelete));
        WB[10]->setEnabled(may(Right::StaffDelete));
        WB[6]->setEnabled(true);
        fillAttachments();
        // Must come after the loop above and after fillAttachments(): it corrects buttons 1 to 4
        // by the number of rows the grids now hold.
        setDepartmentButtons();
        mmC1->setChecked(true);
        // Called by hand, as setChecked() signals nothing when the box is already ticked.
        statusChanged();
        ui::message(QStringLiteral("Record Saved."), QStringLiteral("Save"), ui::Icon::Information);
    });
}

void frmEmp::WB13_Click() {
    frame::guard([this] {
        // Loaded only to see that the employee still exists; the report is given his number, not
        // the fields on the screen.
        if (!m_store.load(m_loaded)) return;
        frame::ShowReport(EmployeeStore::employeeReport(m_loaded, ui::Clock::today(), frame::session().settings.printHeadingReports));
    });
}

void frmEmp::WB14_Click() {
    frame::guardLoad([this] { ClearAll(); });
}

void frmEmp::WB15_Click() {
    frame::guard([this] {
        // The number the box shows: the employee loaded, by the name shown; a number typed, the
        // employee standing under it; a number offered, read as free, freed by this screen's own
        // delete or typed with no employee under it names none, whoever is registered under it
        // since: said so, and nothing asked.
        const qint64 eid = shownNumber();
        const std::optional<frame::Shown> shown = m_employee.toDelete({eid});
        if (!shown) {
            ui::message(m_employee.nothingToDeleteText({eid}, QStringLiteral("employee")), QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        // Asked only of an employee nothing names; the delete counts again with his row held.
        if (const std::optional<frame::Refusal> attached = m_store.attachedRecords(eid)) return frame::showRefusal(*attached, this);
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        // Never one registered under his number after he was deleted at another desk.
        const frame::MasterRemoval removal = m_store.remove(eid, *shown);
        // Only a refusal that says the record is gone refreshes the screen. The others just give
        // their message and leave the fields as they are.
        if (removal.refusal && removal.refusal->meanwhile == frame::Meanwhile::Gone) return refused(*removal.refusal);
        if (removal.refusal) return frame::showRefusal(*removal.refusal, this);
        // Neither refused nor removed: the message names the record that was shown, and
        // showStored() brings the screen up to date.
        if (!removal.removed) {
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"),
                        ui::Icon::Information);
            return showStored();
        }
        // The screen is emptied before the message. If reset() closes the window over an empty
        // list, no message follows.
        if (!reset()) return;
        ui::message(QStringLiteral("Record Deleted."), QStringLiteral("Delete"), ui::Icon::Information);
    });
}

void frmEmp::WB16_Click() { closeScreen(); }

void frmEmp::WB17_Click() {
    frame::OpenOptions modal;
    modal.modal = true;
    // Without a caller the search would look for a visible register by itself; naming this one
    // sends the pick back here even when others are open.
    if (auto *search = qobject_cast<frmESearch *>(frame::openScreen(QStringLiteral("frmESearch"), modal))) search->setCaller(this);
}

// Steps by number, not by record: 7 leads to 6, and if nobody has 6 the screen is reset with 6
// kept in the box, so the next step reaches 5. It stops at 1, and text that is no number ends in
// the guard.
void frmEmp::WB18_Click() {
    qint64 eid = 0;
    if (!frame::guard([&] { eid = shownNumber(); }) || eid <= 1) return;
    frame::setNumberBox(Text1, QString::number(eid - 1));
    Text1_KeyPress();
}

// With m_highest at 40, 39 leads to 40 and 40 stays. The limit is the one found at the last reset
// or save and is not asked for at each step.
void frmEmp::WB19_Click() {
    qint64 eid = 0;
    if (!frame::guard([&] { eid = shownNumber(); }) || eid >= m_highest) return;
    frame::setNumberBox(Text1, QString::number(eid + 1));
    Text1_KeyPress();
}

void frmEmp::WB20_Click() {
    frame::OpenOptions modal;
    modal.modal = true;
    const qint64 eid = m_loaded;
    auto *details = qobject_cast<frame::Screen *>(frame::openScreen(QStringLiteral("frmDoctorInfo"), modal, {eid}));
    if (!details) return;
    // Its name is written by this screen's own window: taken into the read and shown, so that the
    // register's next save keeps it beside its own change.
    connect(details, &frame::Screen::recordSaved, this, [this, eid] {
        frame::guard([this, eid] {
            // The register may show someone else or nobody by the time the details are saved; the
            // name on the screen is then left alone.
            if (m_loaded != eid || m_employee.read().isEmpty()) return;
            // Only the name is renewed in the read. A whole new read would also take in another
            // desk's changes that the fields here do not show, and the next save could no longer
            // notice them.
            frame::RecordRead read = m_store.withNameAsStored(m_employee.read());
            frame::setNumberBox(Text1, QString::number(eid));
            m_employee.loaded(std::move(read));
            if (const std::optional<Employee> stored = m_store.load(eid)) Text2->setText(stored->name);
        });
    });
}

// The tick box states the wish and this button carries it out: ticked activates, unticked
// de-activates. Both go to the store with the read of the record, so a change made at another desk
// can be refused.
void frmEmp::WB11_Click() {
    frame::guard([this] {
        const qint64 eid = m_loaded;
        if (mmC1->isChecked()) {
            if (ui::questionDefaultNo(QStringLiteral("Do you want to re-activate this employee?"), QStringLiteral("Activate")) !=
                ui::Answer::Yes)
                return;
            if (Text13->text().trimmed().isEmpty()) Text13->setText(QStringLiteral("Activated"));
            if (const auto refusal = m_store.activate(eid, m_employee.read())) return refused(*refusal);
        } else {
            if (ui::questionDefaultNo(QStringLiteral("Do you want to de-activate this employee?"), QStringLiteral("De-Activate")) !=
                ui::Answer::Yes)
                return;
            if (Text13->text().trimmed().isEmpty()) Text13->setText(QStringLiteral("De-Activated"));
            // De-activation hands over the departure date and the remarks, filled in just above if
            // they were blank; activation hands over neither.
            if (const auto refusal = m_store.deactivate(eid, DTDep->date(), Text13->text(), m_employee.read())) return refused(*refusal);
        }
        // The employee acted on is the one shown again, his number in the box.
        frame::RecordRead read = frame::RecordRead::of(m_store.record(eid));
        frame::setNumberBox(Text1, QString::number(eid));
        m_employee.loaded(std::move(read));
        setLoadedButtons(mmC1->isChecked());
    });
}

void frmEmp::WB1_Click() {
    frame::guard([this] {
        const int row = MSDp->Row();
        if (row < 1 || row >= MSDp->Rows()) return;
        // The department's name goes along as the list showed it, and the employee as m_employee
        // knows him, so the store gets more than two bare numbers.
        if (const auto refusal = m_store.attach(m_loaded, m_employee.shown({m_loaded}), MSDp->TextMatrix(row, 1).toLongLong(), frame::Shown::as(MSDp->TextMatrix(row, 2))))
            refused(*refusal);
        else
            fillAttachments();
        // Needed on both paths, because refused() may have filled the grids again too and the
        // buttons follow their row counts.
        setDepartmentButtons();
    });
}

void frmEmp::WB4_Click() {
    // No departments are passed on: the store itself settles which ones to attach, whatever row is
    // selected.
    frame::guard([this] {
        if (const auto refusal = m_store.attachAll(m_loaded, m_employee.shown({m_loaded})))
            refused(*refusal);
        else
            fillAttachments();
        setDepartmentButtons();
    });
}

void frmEmp::WB2_Click() {
    frame::guard([this] {
        // Only the department the user chose in the list: none chosen (the lists filled again
        // since) is said so, and nothing is detached.
        const int row = frame::rowToDelete(MSAD);
        // Row 0 is the heading, so it can serve as the answer for no choice.
        if (row == 0) return;
        m_store.detach(m_loaded, MSAD->TextMatrix(row, 2).toLongLong());
        fillAttachments();
        setDepartmentButtons();
    });
}

void frmEmp::WB3_Click() {
    // Needs no chosen row. The refill comes before the buttons, which are set by the rows left in
    // the grids.
    frame::guard([this] {
        m_store.detachAll(m_loaded);
        fillAttachments();
        setDepartmentButtons();
    });
}

void frmEmp::addPicture(StaffPicture which) {
    frame::guard([this, which] {
        // The number is fixed before the file dialog opens, and the picture is stored under it.
        const qint64 eid = m_loaded;
        // One deleted meanwhile is refused by the store, which says so.
        if (eid == 0) return;
        const QString file = ui::openFileName(QStringLiteral("Open"), {},
                                              which == StaffPicture::Photo ? QStringLiteral("Graphics Files (*.bmp *.ico *.jpg *.gif)")
                                                                           : QStringLiteral("Graphics Files (*.jpg)"));
        if (file.isEmpty()) return;
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            ui::message(QStringLiteral("Error %1 selecting file.\n%2").arg(int(in.error())).arg(in.errorString()));
            return;
        }
        // The file's bytes go in with the read of the picture last shown, so that one stored by
        // another desk since then can be refused rather than overwritten.
        const frame::SaveOutcome<qsizetype> stored = StaffPictureStore().store(eid, which, in.readAll(), m_pictureRead[int(which)], m_employee.shown({eid}));
        if (const frame::Refusal *refusal = stored.refusal()) {
            refused(*refusal);
            // refused() may have left nobody loaded. If the employee is still there, both pictures
            // are fetched again, which also renews their reads for another try.
            if (m_loaded != 0) showPictures();
            return;
        }
        // Shown from the store and not from the file, so the screen has what was stored, and its
        // read is ready for the next change.
        if (stored.isSaved()) showPicture(which);
    });
}

void frmEmp::deletePicture(StaffPicture which) {
    frame::guard([this, which] {
        if (ui::questionDefaultNo(QStringLiteral("Are you sure to delete this picture?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        if (const auto refusal = StaffPictureStore().remove(m_loaded, which, m_pictureRead[int(which)])) {
            refused(*refusal);
            if (m_loaded != 0) showPictures();
            return;
        }
        // Fetching the picture again after the removal also renews its read, so a new one can be
        // stored without loading the employee again.
        showPicture(which);
    });
}

void frmEmp::picRetrieve1(qint64 eid) { exportPicture(eid, StaffPicture::Photo); }

void frmEmp::picRetrieve2(qint64 eid) { exportPicture(eid, StaffPicture::Card); }

// Works from the number passed in and uses no field of the screen, so the employee need not be the
// one loaded.
void frmEmp::exportPicture(qint64 eid, StaffPicture which) {
    frame::guard([eid, which] {
        QString path;
        {
            // The inner block ends the wait cursor before the message comes up.
            const frame::WaitCursor busy;
            path = StaffPictureStore().exportTo(frame::DesktopPath(), eid, which);
        }
        if (!path.isEmpty()) ui::message(QStringLiteral("Downloaded to : ") + path, {}, ui::Icon::None);
    });
}

}  // namespace staff
