/*
 * Shows one laboratory order and takes its results, with the number in txtLabNo deciding which
 * order that is. The lines grid keeps each line's key in its cells, and choosing a line fills the
 * details, result and remarks. m_reads holds, per test, the read that a save is checked against;
 * keptSave replaces it after a save and reloads the order after a refusal. The event filter turns
 * keys and focus changes into these calls, and a timer watches for waiting alerts.
 */
#include "laboratory/screens/frmTestLabMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/ticker.h"
#include "frame/widgets/useredits.h"
#include "frame/widgets/refusalbox.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

using R = frame::Right;

// Columns of the lines grid (0 is the row number).
constexpr int LLabNo = 1, LTsno = 2, LCode = 3, LHsno = 5, LDsno = 7, LResult = 10, LRemarks = 12, LPrt = 13, LRnsno = 14, LToken = 15;
// The timer asks every second while alerts wait, which also sets the pace of the blinking, and
// every ten seconds while there are none.
constexpr int AlertWaitingMs = 1000, NoAlertMs = 10000;
const QColor AlertBlue(0, 0, 192);

// Tells a real line from a heading or blank row: " 12 " passes, an empty cell or "12a" does not.
// The toInt calls in keyOfRow would quietly turn those into 0.
bool isNumber(const QString &text) {
    bool ok = false;
    text.trimmed().toLongLong(&ok);
    return ok;
}

QString dayText(const QDate &d) { return d.isValid() ? QLocale(QLocale::English).toString(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }

}  // namespace

void frmTestLabMain::Form_Load() {
    frame::guardLoad([&] {
        m_store.purgeOldAlerts(ui::Clock::today());
        m_newest = m_store.newestOrder();
        txtLabNo->setText(QString::number(m_newest));
        LoadOrder(m_newest);
        applyRights();
    });
}

void frmTestLabMain::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    txtLabNo->setText(QString::number(arguments.first().toInt()));
    LoadOrder(arguments.first().toInt());
}

void frmTestLabMain::applyRights() {
    const bool entry = frame::hasRight(R::LaboratoryResultEntry);
    for (QWidget *w : {static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(cmdSaveResult), static_cast<QWidget *>(cmdSaveRemarks),
                       static_cast<QWidget *>(cmdPrevious), static_cast<QWidget *>(cmdNext), static_cast<QWidget *>(txtResult)})
        w->setEnabled(entry);
    const bool report = frame::hasRight(R::LaboratoryTestReport);
    for (QPushButton *b : {cmdReport, cmdSamples, cmdSearch}) b->setEnabled(report);
}

// The order the box names for going about the orders; one it cannot take names none (0). What
// is written reads the box with countIn, which says why.
int frmTestLabMain::labNo() const {
    const frame::Reading<qint64> typed = frame::readCount(txtLabNo);
    return typed ? int(*typed) : 0;
}

void frmTestLabMain::LoadOrder(int n) {
    frame::guard([&] { showOrder(n); });
}

// The box must already name order n: the header, tests and numbering use n, but RefreshResultLines
// reads the number from txtLabNo, so callers set the box first. The store calls may throw, so each
// caller wraps this in a guard.
void frmTestLabMain::showOrder(int n) {
    if (const std::optional<ResultEntryHeader> h = m_store.header(n)) {
        txtPRNo->setText(h->prNo);
        txtPName->setText(h->patient);
        txtGenderAge->setText(h->genderAge);
        txtPhysician->setText(h->physician);
        txtRDate->setText(dayText(h->reportDate));
        txtDelDate->setText(dayText(h->deliveryDate));
        m_pid = h->pid;
    }
    txtTests->setText(m_store.testsRequired(n));
    NumberNewLines(n);
    RefreshResultLines();
}

void frmTestLabMain::NumberNewLines(int n) { m_store.NumberNewLines(n); }

void frmTestLabMain::RefreshResultLines() {
    m_selecting = true;
    // What each test's saves will hold the test to, read before the lines are shown.
    m_reads = m_store.readTests(labNo());
    // Lines are asked for by the tests just read, so that their saves find a read in m_reads.
    // Reading the lines first could pair older text with a newer read, and a save could then pass
    // over a change the user never saw.
    frame::FillGrid(m_store.resultLines(labNo(), m_reads.keys()), grdLines);
    // The columns of width 0 (1, 5, 7, 12, 14 and 15) still carry key parts and remarks that
    // keyOfRow and selectLine read. A column added in the middle of the query shifts both these
    // widths and the column constants.
    grdLines->setColWidths(0, {650, 0, 600, 700, 1500, 0, 1200, 0, 1500, 700, 1500, 1200, 0, 450, 0, 0});
    for (int r = 1; r < grdLines->Rows(); ++r) grdLines->setTextMatrix(r, 0, QString::number(r));
    grdLines->setRow(1);
    m_selecting = false;
    selectLine(true);
}

ResultLineKey frmTestLabMain::keyOfRow(int row) const {
    return {grdLines->TextMatrix(row, LLabNo).toInt(), grdLines->TextMatrix(row, LTsno).toInt(), grdLines->TextMatrix(row, LRnsno).toInt(),
            grdLines->TextMatrix(row, LCode),          grdLines->TextMatrix(row, LHsno).toInt(), grdLines->TextMatrix(row, LDsno).toInt(),
            grdLines->TextMatrix(row, LToken)};
}

// With withRemarks false, a row without a line is passed over silently and the remarks box keeps
// its text; with true, the user is told, and a real line puts its remarks in the box.
void frmTestLabMain::selectLine(bool withRemarks) {
    const int row = grdLines->Row();
    if (!isNumber(grdLines->TextMatrix(row, LLabNo))) {
        if (withRemarks) ui::message(QStringLiteral("Test not found."), QStringLiteral("Not Found"), ui::Icon::Critical);
        return;
    }
    frame::guard([&] {
        ShowLineDetails(keyOfRow(row));
        if (withRemarks) frame::setBoxText(txtRemarks, grdLines->TextMatrix(row, LRemarks));
    });
}

void frmTestLabMain::ShowLineDetails(const ResultLineKey &key) {
    frame::FillGrid(m_store.lineDetails(key), grdDetails);
    grdDetails->setColWidths(0, {650, 0, 0, 1500, 0, 0, 0, 1500, 800, 0});
    for (int r = 1; r < grdDetails->Rows(); ++r) grdDetails->setTextMatrix(r, 0, QString::number(r));
    // The result comes from the grid's current row, not from key, so key must belong to that row.
    // Selecting the text lets the next keystroke replace it.
    frame::setBoxText(txtResult, grdLines->TextMatrix(grdLines->Row(), LResult));
    txtResult->selectAll();
}

int frmTestLabMain::rowOf(const ResultLineKey &key) const {
    // The line by what it is: its test's serial may have moved since it was shown.
    for (int r = 1; r < grdLines->Rows(); ++r) {
        if (!isNumber(grdLines->TextMatrix(r, LLabNo))) continue;
        ResultLineKey shown = keyOfRow(r);
        // The shown line borrows the sought serial before the comparison, so the serial cannot
        // decide it: a line saved under serial 3 and now under 2 is still found.
        shown.serial = key.serial;
        if (shown == key) return r;
    }
    // Row 0 is the heading, so 0 is free to mean not found.
    return 0;
}

void frmTestLabMain::selectRow(int row) {
    m_selecting = true;
    grdLines->setRow(row);
    m_selecting = false;
    selectLine(true);
}

bool frmTestLabMain::keptSave(const frame::SaveOutcome<frame::RecordRead> &outcome, const ResultLineKey &key) {
    if (const frame::RecordRead *left = outcome.saved()) {
        // The read belongs to the test, not to the line. Unless it is replaced, the next save on
        // the same test would be held to the state before this one and could be refused.
        m_reads.insert(key.serial, *left);
        return true;
    }
    if (const frame::Refusal *refused = outcome.refusal()) {
        frame::showRefusal(*refused, this);
        // The order as stored now, its header as well as its lines, on the same line while the
        // order still holds it.
        frame::guard([&] {
            showOrder(labNo());
            // The reload has put the selection on the first line, and it stays there when rowOf
            // gives 0.
            if (const int row = rowOf(key)) selectRow(row);
        });
    }
    return false;
}

void frmTestLabMain::saveResult() {
    if (!frame::hasRight(R::LaboratoryResultEntry)) return;
    const int row = grdLines->Row();
    if (row < 1 || !isNumber(grdLines->TextMatrix(row, LLabNo))) return;
    const ResultLineKey key = keyOfRow(row);
    frame::SaveOutcome<frame::RecordRead> outcome;
    if (!frame::guard([&] { outcome = m_store.saveResult(key, txtResult->text(), m_reads.value(key.serial)); })) return;
    if (!keptSave(outcome, key)) return;
    grdLines->setTextMatrix(row, LResult, txtResult->text().trimmed());
    if (row >= grdLines->Rows() - 1) return;
    // Making the next line current scrolls it into view once it passes the bottom of the grid.
    selectRow(row + 1);
}

void frmTestLabMain::saveRemarks() {
    if (!frame::hasRight(R::LaboratoryResultEntry)) return;
    const int row = grdLines->Row();
    if (row < 1 || !isNumber(grdLines->TextMatrix(row, LLabNo))) return;
    // The default text goes into the box itself, so the user sees what is being saved.
    if (txtRemarks->text().trimmed().isEmpty()) frame::setBoxText(txtRemarks, BlankTestRemarks);
    const ResultLineKey key = keyOfRow(row);
    frame::SaveOutcome<frame::RecordRead> outcome;
    if (!frame::guard([&] { outcome = m_store.saveRemarks(txtRemarks->text(), m_reads.value(key.serial)); })) return;
    // Remarks are saved for the test, not for one line, so the whole order is read again; this
    // puts the selection back on the first line.
    if (keptSave(outcome, key)) frame::guard([&] { showOrder(labNo()); });
}

void frmTestLabMain::togglePrint(int row) {
    if (row < 1 || !isNumber(grdLines->TextMatrix(row, LLabNo))) return;
    // Y turns to N; any other cell, blank included, turns to Y.
    const bool prints = grdLines->TextMatrix(row, LPrt) != QLatin1String("Y");
    ResultLineKey key = keyOfRow(row);
    frame::SaveOutcome<frame::RecordRead> outcome;
    if (!frame::guard([&] {
            // Read inside the guard, so a box that holds no usable number ends the change before
            // the store is called; labNo() would have passed 0 on.
            key.labNo = int(frame::countIn(txtLabNo));
            outcome = m_store.setPrint(key, prints, m_reads.value(key.serial));
        }))
        return;
    if (keptSave(outcome, keyOfRow(row))) grdLines->setTextMatrix(row, LPrt, prints ? QStringLiteral("Y") : QStringLiteral("N"));
}

void frmTestLabMain::cmdSave_Click() {
    frame::guard([&] { m_store.markDone(int(frame::countIn(txtLabNo))); });
}

void frmTestLabMain::cmdReport_Click() {
    frame::openScreen(QStringLiteral("frmTestRep"), {}, {labNo()});
}

void frmTestLabMain::previousOrder() {
    if (labNo() <= 1) return;
    txtLabNo->setText(QString::number(labNo() - 1));
    LoadOrder(labNo());
}

// The upper end is the newest order found when the screen loaded: with m_newest at 50, 49 goes to
// 50 and 50 stays. A box that cannot be read counts as 0, so the step then opens order 1.
void frmTestLabMain::nextOrder() {
    if (m_newest <= labNo()) return;
    txtLabNo->setText(QString::number(labNo() + 1));
    LoadOrder(labNo());
}

void frmTestLabMain::showSamples() {
    frame::guard([&] {
        if (!m_store.hasSamples(txtPRNo->text())) return;
        frame::FillGrid(m_store.samples(labNo(), txtPRNo->text()), grdSamples);
        grdSamples->show();
        // The grid needs the focus, because eventFilter empties and hides it when the focus
        // leaves.
        grdSamples->setFocus();
    });
}

void frmTestLabMain::openSearch() {
    fraSearch->show();
    txtFind->setFocus();
    frame::guard([&] { frame::FillGrid(m_store.patientSearch(), grdFind); });
}

void frmTestLabMain::refillSearch() {
    frame::guard([&] { frame::FillGrid(m_store.patientSearch(txtFind->text()), grdFind); });
}

void frmTestLabMain::pickSearchRow() {
    const int row = grdFind->Row();
    // Column 8 holds the laboratory number; a row without one just closes the panel. The cell must
    // be read before setRows(1) drops it.
    if (row >= 1 && isNumber(grdFind->TextMatrix(row, 8))) {
        txtLabNo->setText(grdFind->TextMatrix(row, 8).trimmed());
        LoadOrder(labNo());
    }
    grdFind->setRows(1);
    fraSearch->hide();
}

void frmTestLabMain::closeSearch() {
    grdFind->setRows(1);
    // The focus moves before the frame is hidden, so Qt does not have to pick the next widget
    // itself.
    txtLabNo->setFocus();
    fraSearch->hide();
}

void frmTestLabMain::showEarlierOrders() {
    frame::guard([&] {
        grdEarlier->setRows(1);
        frame::FillGrid(m_store.earlierOrders(m_pid), grdEarlier);
        // Rows() counts the heading: one order gives 2 - 1 = 1 and stays hidden, two give 3 - 1 =
        // 2 and show.
        grdEarlier->setVisible(grdEarlier->Rows() - 1 >= 2);
        if (grdEarlier->isVisible()) grdEarlier->setFocus();
    });
}

void frmTestLabMain::showAlerts() {
    grdAlerts->show();
    frame::guard([&] { frame::FillGrid(m_store.alerts(), grdAlerts); });
    grdAlerts->setFocus();
}

void frmTestLabMain::Timer1_Timer() {
    int waiting = 0;
    // A failed count leaves the label and the interval as they were until the next tick.
    if (!frame::guard([&] { waiting = m_store.alertCount(); })) return;
    if (waiting <= 0) {
        lblNew->hide();
        if (Timer1->interval() != NoAlertMs) Timer1->setInterval(NoAlertMs);
        return;
    }
    lblNew->setText(QStringLiteral("New: ") + QString::number(waiting));
    lblNew->show();
    if (Timer1->interval() != AlertWaitingMs) Timer1->setInterval(AlertWaitingMs);
    m_blinkRed = !m_blinkRed;
    QPalette p = lblNew->palette();
    p.setColor(QPalette::WindowText, m_blinkRed ? QColor(Qt::red) : AlertBlue);
    lblNew->setPalette(p);
}

void frmTestLabMain::mousePressEvent(QMouseEvent *event) {
    grdEarlier->hide();
    grdAlerts->hide();
    fraSearch->hide();
    frame::Screen::mousePressEvent(event);
}

bool frmTestLabMain::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Returning true takes the key from the box, so Left and Right step through the orders
        // there and do not move the caret.
        if ((watched == txtLabNo || watched == cmdPrevious || watched == cmdNext) && key == Qt::Key_Left) {
            previousOrder();
            return true;
        }
        if ((watched == txtLabNo || watched == cmdPrevious || watched == cmdNext) && key == Qt::Key_Right) {
            nextOrder();
            return true;
        }
        if (enter && (watched == cmdPrevious || watched == cmdNext)) {
            watched == cmdPrevious ? previousOrder() : nextOrder();
            return true;
        }
        if (enter && (watched == cmdSaveResult || watched == cmdSaveRemarks)) {
            watched == cmdSaveResult ? saveResult() : saveRemarks();
            return true;
        }
        if (watched == grdFind && enter) {
            pickSearchRow();
            return true;
        }
        if ((watched == grdFind || watched == txtFind) && key == Qt::Key_Escape) {
            closeSearch();
            return true;
        }
        if (watched == grdSamples && key == Qt::Key_Escape) {
            grdSamples->setRows(1);
            grdSamples->hide();
            return true;
        }
    } else if (type == QEvent::FocusIn && watched == txtLabNo) {
        txtLabNo->selectAll();
        grdFind->setRows(1);
        fraSearch->hide();
    } else if (type == QEvent::FocusOut && (watched == grdEarlier || watched == grdSamples)) {
        static_cast<frame::FlexGrid *>(watched)->setRows(1);
        static_cast<QWidget *>(watched)->hide();
    } else if (type == QEvent::FocusOut && watched == grdAlerts) {
        // The rows are kept here, as showAlerts fills the grid again each time it opens.
        grdAlerts->hide();
    } else if (type == QEvent::MouseButtonPress && watched == lblNew) {
        showAlerts();
        // The press stops here; passed on, it could reach mousePressEvent, which would hide the
        // alerts just opened.
        return true;
    }
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace laboratory
