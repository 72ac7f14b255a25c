/*
 * Shows one employee's salary row for a month, recalculates its figures while boxes are edited and
 * saves a payment or deduction against it. Search, grid pick and stepping all end in
 * LoadMonthSalary, which clears the screen and lets showMonthSalary fill it. That method records
 * the employee, the month and the figures as read, and Save works from these three members, not
 * from the ID and month boxes. An m_loaded of 0 means no row is held: recalculation, preview and
 * Save then return at once. Text2 must be set before m_loaded, because a change of that box resets
 * it to 0.
 */
#include "staff/screens/frmSalaryAdj.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "staff/payrollstore.h"
#include "staff/salarypaymentsave.h"
#include "staff/screens/payrollpaymentmode.h"
#include "staff/screens/staffphoto.h"

namespace staff {

namespace {

// A figure the screen worked out and shows (never typed).
db::Money workedOutFigure(const QLineEdit *box) { return db::Money::fromString(box->text().trimmed()); }
QString units(db::Money m) { return m.toString(0); }

}  // namespace

void frmSalaryAdj::load() {
    ClearAll();
    m_mode->fillBanks();
}

// Puts the month box back to the open month and drops the loaded row. m_read keeps its old
// figures, which does no harm because m_loaded of 0 stops Save from using them. The call to
// enableByRight also turns Save on again after a payment switched it off, for a user who has the
// right.
void frmSalaryAdj::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text1"), QStringLiteral("Text2")});
    Text1->setText(openSalaryMonth());
    Pic1->clear();
    m_loaded = 0;
    m_month.clear();
    enableByRight();
}

void frmSalaryAdj::enableByRight() {
    const bool may = frame::hasRight(frame::Right::StaffSalaryPayments);
    for (QPushButton *b : {Command1, Command2, Command5, Command6}) b->setEnabled(may);
    // Stepping needs departments as well as the right, so this narrows what the loop above set for
    // the two step buttons.
    const bool stepping = may && m_store.hasDepartments();
    Command5->setEnabled(stepping);
    Command6->setEnabled(stepping);
}

void frmSalaryAdj::FindSalaryStaff() {
    frame::guardField(Text2, [this] {
        // The typed text is copied first because it is still needed for the list after ClearAll
        // has run.
        const QString typed = Text2->text();
        const SalaryFind found = m_store.FindSalaryStaff(typed, Text1->text());
        if (found.eid) {
            Text2->setText(QString::number(*found.eid));
            LoadMonthSalary(*found.eid);
        } else if (found.several) {
            ClearAll();
            frame::FillGrid(m_store.searchList(typed), MSS);
            // Column 0 gets no width; column 1 holds the employee ID that MSS_Pick reads back.
            MSS->setColWidths(0, {0, 800, 4000, 2000, 1200});
            MSS->show();
            MSS->setRow(1);
            MSS->setFocus();
        }
    });
}

// Enter, Esc and loss of focus all come here. Once the grid is hidden, a further call returns at
// the first test, so one pick loads one employee once.
void frmSalaryAdj::MSS_Pick() {
    if (!MSS->isVisible()) return;
    const int row = MSS->Row();
    // The ID is taken before Clear empties the grid. Row 0 or a row past the end gives an empty
    // string, which closes the list without loading.
    const QString eid = row >= 1 && row < MSS->Rows() ? MSS->TextMatrix(row, 1) : QString();
    MSS->hide();
    MSS->Clear();
    if (eid.isEmpty()) return;
    Text2->setText(eid);
    frame::guardField(Text2, [&] { LoadMonthSalary(eid.toLongLong()); });
    Text2->setFocus();
}

// Text1 is read after ClearAll has reset it, so this loads the open month whatever month was shown
// before.
void frmSalaryAdj::LoadMonthSalary(qint64 eid) {
    ClearAll();
    showMonthSalary(eid, Text1->text());
}

// Expects a cleared screen, since a part that the store does not return leaves its boxes
// untouched. Particulars and figures are separate: an employee without a row for the month still
// shows his name and contact, but m_loaded stays 0 and Save has nothing to write.
void frmSalaryAdj::showMonthSalary(qint64 eid, const QString &month) {
    Text1->setText(month);
    const LoadedSalary l = m_store.LoadMonthSalary(eid, month);
    if (l.particulars) {
        Text3->setText(l.particulars->name);
        Text21->setText(l.particulars->designation);
        Text13->setText(l.particulars->category);
        Text19->setText(l.particulars->bps);
        Text20->setText(l.particulars->contact);
        try {
            showStaffPicture(Pic1, eid, StaffPicture::Photo);
        } catch (const std::exception &) {
            Pic1->clear();  // a picture that cannot be read leaves the frame empty
        }
    }
    if (!l.figures) return;
    Text2->setText(QString::number(eid));
    showFigures(*l.figures);
    frame::showAmount(Text17, l.figures->paid);
    Text18->setText(units(l.figures->balance));
    Text22->setText(units(l.advanceBalance));
    // Set after Text2, whose change handler has just put m_loaded back to 0; in the other order
    // Save would ignore the row on screen.
    m_loaded = eid;
    m_month = month;
    m_read = *l.figures;
}

// Paid and balance are left to showMonthSalary, which fills them beside these.
void frmSalaryAdj::showFigures(const SalaryFigures &f) {
    Text4->setText(QString::number(f.days));
    frame::showAmount(Text5, f.pay);
    frame::showAmount(Text14, f.grossPay);
    frame::showAmount(Text6, f.prevC);
    frame::showAmount(Text7, f.pother);
    frame::showAmount(Text8, f.dadv);
    frame::showAmount(Text9, f.dop);
    frame::showAmount(Text11, f.dother);
    Text12->setText(units(f.total));
    Text15->setText(units(f.prevT));
    Text16->setText(units(f.grandTotal));
}

// Builds the whole row from the boxes, the counterpart of showFigures and the lines after it. It
// throws on an entry that is refused, so a caller either runs under a guard, as Save does, or goes
// through shownFigures.
SalaryFigures frmSalaryAdj::typedFigures() const {
    SalaryFigures f;
    f.days = int(frame::countIn(Text4));
    f.grossPay = workedOutFigure(Text14);
    f.pay = frame::amountIn(Text5);
    f.prevC = frame::amountIn(Text6);
    f.pother = frame::amountIn(Text7);
    f.dadv = frame::amountIn(Text8);
    f.dop = frame::amountIn(Text9);
    f.dother = frame::amountIn(Text11);
    f.total = workedOutFigure(Text12);
    f.prevT = workedOutFigure(Text15);
    f.grandTotal = workedOutFigure(Text16);
    f.paid = frame::amountIn(Text17);
    f.balance = workedOutFigure(Text18);
    return f;
}

// The figures for what the screen works out as the boxes change: none while a box holds what
// it cannot store (Save names it).
std::optional<SalaryFigures> frmSalaryAdj::shownFigures() const {
    try {
        return typedFigures();
    } catch (const frame::RefusedEntry &) {
        return std::nullopt;
    }
}

void frmSalaryAdj::RecalcMonthSalary() {
    if (m_loaded == 0) return;
    const std::optional<SalaryFigures> typed = shownFigures();
    if (!typed) return;
    // The qualifier is needed: inside the class the plain name would find this method, not the
    // free function that does the sum.
    const SalaryFigures f = staff::RecalcMonthSalary(*typed);
    Text5->setText(units(f.pay));
    Text12->setText(units(f.total));
    Text16->setText(units(f.grandTotal));
    Text18->setText(units(f.balance));
}

void frmSalaryAdj::daysLeft() {
    // An unreadable count passes as 0 here, and RecalcMonthSalary then leaves the figures alone
    // because shownFigures returns nothing.
    if (frame::readCount(Text4).value.value_or(0) > MostDays) {
        ui::message(TooManyDaysMessage, QStringLiteral("Days"), ui::Icon::Critical);
        Text4->setText(QString::number(MostDays));
        return;
    }
    RecalcMonthSalary();
}

void frmSalaryAdj::previewAmount() {
    if (m_loaded == 0) return;
    const std::optional<SalaryFigures> typed = shownFigures();
    const frame::Reading<db::Money> amount = frame::readAmount(Text23);
    // The balance is blanked when a figure or the amount cannot be read, so no balance from an
    // earlier entry stays beside a bad one.
    Text18->setText(typed && amount ? units(previewBalance(*typed, *amount, Option2->isChecked())) : QString());
}

void frmSalaryAdj::Option1_Click() {
    m_mode->showSecondOption(QStringLiteral("Bank Cheque"), true);
    previewAmount();
}

void frmSalaryAdj::Option2_Click() {
    m_mode->showSecondOption(QStringLiteral("Credit"), false);
    previewAmount();
}

void frmSalaryAdj::Command1_Click() {
    // Nothing loaded (a reset, a search that found nobody): nothing to write.
    if (m_loaded == 0) return;
    frame::guard([this] {
        const bool deduction = Option2->isChecked();
        const bool other = m_mode->byBank();
        // Employee, month and the figures as read come from the members set at load, so the save
        // is bound to the row that was read.
        SalarySave s;
        s.eid = m_loaded;
        s.month = m_month;
        s.loaded = m_read;
        s.typed = typedFigures();
        // The cap is applied again here so that it does not depend on Text4 having lost focus
        // first.
        s.typed.days = std::min(s.typed.days, MostDays);
        s.amount = frame::amountIn(Text23);
        // byBank() only tells that the second option is chosen; its meaning follows the kind. With
        // Deduction chosen it means credit, with Payments it means bank, and only the latter sends
        // a bank number other than 0.
        s.mode = deduction ? (other ? PayrollEntry::SalaryDeductionCredit : PayrollEntry::SalaryDeductionCash)
                           : (other ? PayrollEntry::SalaryPaymentBank : PayrollEntry::SalaryPaymentCash);
        s.bank = !deduction && other ? m_mode->bankNumber() : 0;
        s.bankName = m_mode->bankName();
        const frame::SaveOutcome<SalaryFigures> outcome = saveSalaryPayment(s, frame::SaveContext::fromSession(), db::mainConnection());
        // Saved or refused, the month is shown as it is now stored, with the advance it recovers.
        ClearAll();
        // Uses the copies in s, because ClearAll has just reset m_loaded and m_month.
        showMonthSalary(s.eid, s.month);
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            m_mode->fillBanks();
            return;
        }
        // Must follow ClearAll, which would enable the button again. After a save with an amount a
        // second click cannot post it twice; a save of figures alone, with amount 0, leaves Save
        // on.
        if (!s.amount.isZero()) Command1->setEnabled(false);
        ui::message(QStringLiteral("Salary Editting Saved"), QStringLiteral("Save"), ui::Icon::Information);
    });
}

void frmSalaryAdj::Command2_Click() {
    frame::guard([this] {
        const QString number = Text2->text().trimmed();
        // The slip goes by the number in the box, not by m_loaded, so the employee is checked
        // here. Text that is no number converts to 0.
        const qint64 eid = number.toLongLong();
        if (!m_store.employeeExists(eid)) {
            ui::message(QStringLiteral("Employee does not exist with ID=") + number, QStringLiteral("Employee"), ui::Icon::Critical);
            return;
        }
        // The lambda limits the wait cursor to gathering the data; it is gone before the report
        // opens.
        const reports::ReportRequest slip = [&] {
            const frame::WaitCursor busy;
            return m_store.slip(eid, Text1->text(), Text22->text(), ui::Clock::today());
        }();
        frame::ShowReport(slip);
    });
}

void frmSalaryAdj::Command3_Click() {
    frame::guard([this] {
        ClearAll();
        Command1->setEnabled(frame::hasRight(frame::Right::StaffSalaryPayments));
    });
    Text2->setFocus();
}

void frmSalaryAdj::Command4_Click() { closeScreen(); }

// With no neighbour in that direction the screen stays as it is.
void frmSalaryAdj::step(int direction) {
    frame::guardField(Text2, [&] {
        const std::optional<qint64> next = m_store.stepEmployee(frame::recordNumberIn(Text2), direction, Text1->text());
        if (!next) return;
        Text2->setText(QString::number(*next));
        LoadMonthSalary(*next);
    });
}

void frmSalaryAdj::Command5_Click() { step(-1); }
void frmSalaryAdj::Command6_Click() { step(1); }

// Enter and Esc are consumed in the grid, and both take the current row. Focus events are only
// observed and go on to the base class.
bool frmSalaryAdj::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text4 && event->type() == QEvent::FocusOut) daysLeft();
    if (watched == MSS) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (frame::isEnterKey(key) || key == Qt::Key_Escape) {
                MSS_Pick();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            MSS_Pick();
        }
    }
    return Screen::eventFilter(watched, event);
}

}  // namespace staff
