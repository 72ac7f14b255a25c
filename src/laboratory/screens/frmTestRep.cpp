/*
 * Brings up one laboratory order, lists its printable tests, prints the selected one and moves
 * tests within the listing order. A typed number, a PR number, a step, a search pick and a
 * caller's argument all lead to LoadData233. Where the number changes, Text1 is set before the
 * load, because that change puts the filter back to all tests and the load reads the filter. The
 * load also refreshes m_places, which moveTest hands to the store, and fills the columns, some of
 * zero width, that listedAt reads. The timer keeps m_newest current, the limit for stepping
 * forward.
 */
#include "laboratory/screens/frmTestRep.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/keyfilters.h"
#include "frame/widgets/ticker.h"
#include "laboratory/resultcards.h"
#include "frame/widgets/refusalbox.h"
#include "platform/ui/clock.h"

namespace laboratory {

namespace {

// The tests grid: column 0 the row counter, then the printable-tests columns in this order.
enum TestColumn { ColSno = 1, ColLabNo, ColCode, ColName, ColRType, ColHid, ColHeadName, ColPop, ColOrdSno, ColPrints };
// The search grid's laboratory number.
constexpr int SearchInvNo = 8;
// The key handlers take character codes, in which Enter is 13. Qt's key codes are different
// numbers, so eventFilter tests for Enter with isEnterKey and not with this constant.
constexpr int EnterCode = 13;

// The C locale keeps the month names English whatever the machine is set to: 5 March 2024 becomes
// 05-Mar-2024.
QString shownDate(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }

// "1--Single,  2--Multi": the report types numbered from 1.
QString numbered(const QStringList &types) {
    QStringList parts;
    for (int k = 0; k < types.size(); ++k) parts << QStringLiteral("%1--%2").arg(k + 1).arg(types[k]);
    // With no types the result is empty, and the label then shows just its "Reports : " caption.
    return parts.join(QStringLiteral(",  ")).trimmed();
}

}  // namespace

// The handlers are connected before the load, so the number that Form_Load writes into Text1
// already passes through the textChanged handler.
frmTestRep::frmTestRep(QWidget *parent) : Screen(QStringLiteral("frmTestRep"), QStringLiteral("Test Report"), parent) {
    buildControls();
    connectHandlers();
    frame::guardLoad([this] { Form_Load(); });
}

// Wraps the handlers that load, print or move in frame::guard, so that a failure is dealt with
// there and does not escape into Qt's signal delivery. The key handlers take their code by
// reference, which is why the Return connections keep it in a local variable.
void frmTestRep::connectHandlers() {
    connect(cmdClose, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(cmdReport, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdReport_Click(); }); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdPrev_Click(); }); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdNext_Click(); }); });
    connect(cmdUp, &QPushButton::clicked, this, [this] { frame::guard([this] { moveTest(-1); }); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { frame::guard([this] { moveTest(1); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { frame::guard([this] { cmdSearch_Click(); }); });
    // The grid stays usable without the right to print, so the double click asks the button's
    // state and follows the same right. The row comes from the grid's selection, not from the
    // signal.
    connect(MSF1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdReport->isEnabled()) frame::guard([this] { cmdReport_Click(); });
    });
    for (QRadioButton *option : {Option1, Option2})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // Switching the filter toggles both buttons, one off and one on. Acting only on the
            // one that goes on gives a single reload per switch.
            if (on) frame::guard([this] { reloadBox(); });
        });
    // Whatever changes the number, the next load shows all its tests.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // Checking Option1 also unchecks Option2, so both are silenced. Otherwise their toggled
        // signals would reload the desk in the middle of typing a number.
        const QSignalBlocker quietAll(Option1), quietNew(Option2);
        Option1->setChecked(true);
    });
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        int key = EnterCode;
        frame::guard([this, &key] {
            frame::countIn(Text1);  // a number the box cannot take is named, not looked up
            Text1_KeyPress(key);
        });
    });
    connect(Text2, &QLineEdit::returnPressed, this, [this] {
        int key = EnterCode;
        frame::guard([this, &key] { Text2_KeyPress(key); });
    });
    // The list follows every change of the search text, however it came.
    connect(Text3, &QLineEdit::textChanged, this, [this] { frame::guard([this] { fillSearch(); }); });
    // fillSearch has already selected the first visit found, so one Enter moves to the list and a
    // second one picks that visit.
    connect(Text3, &QLineEdit::returnPressed, this, [this] { MSF2->setFocus(); });
    connect(MSF2, &QTableWidget::cellDoubleClicked, this, [this] { frame::guard([this] { pickSearchRow(); }); });
    connect(Timer1, &frame::Ticker::timeout, this, [this] { frame::guard([this] { Timer1_Timer(); }); });
    for (QObject *watched : {static_cast<QObject *>(Text1), static_cast<QObject *>(Text2), static_cast<QObject *>(Text3),
                             static_cast<QObject *>(MSF2), static_cast<QObject *>(cmdPrev), static_cast<QObject *>(cmdNext)})
        watched->installEventFilter(this);
}

// Runs once from the constructor. Printing and stepping hang on the report right, moving tests on
// the separate edit right. The newest number is read before the box is filled because it is the
// default order, and the timer starts after the first load.
void frmTestRep::Form_Load() {
    m_loadedOn = ui::Clock::today();
    const bool report = frame::hasRight(frame::Right::LaboratoryTestReport);
    const bool edit = frame::hasRight(frame::Right::LaboratoryTestEdit);
    cmdReport->setEnabled(report);
    cmdPrev->setEnabled(report && !m_restricted);
    cmdNext->setEnabled(report && !m_restricted);
    cmdUp->setEnabled(edit);
    cmdDown->setEnabled(edit);
    m_newest = m_store.newestLabNo();
    if (Text1->text().trimmed().isEmpty()) Text1->setText(QString::number(m_newest));
    LoadData233(boxNumber());
    Timer1->start();
}

// The type of the first argument decides: text is taken as a PR number even if it holds digits
// only, and anything else as a laboratory number. So "1234" looks up a patient's first order,
// while 1234 loads order 1234. An empty list leaves the desk as it is.
void frmTestRep::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    const QVariant &first = arguments.first();
    if (first.metaType().id() == QMetaType::QString) {
        // A PR number: the patient history, or the consultant's page with the restriction.
        Text2->setText(first.toString());
        int key = EnterCode;
        frame::guard([this, &key] { Text2_KeyPress(key); });
        // The restriction is applied after the lookup and outside its guard, so it also holds when
        // the PR number has no order.
        if (arguments.size() > 1 && arguments.at(1).toBool()) restrictToPatient();
        return;
    }
    Text1->setText(QString::number(first.toLongLong()));
    frame::guard([this] { LoadData233(boxNumber()); });
}

// No method of this class lifts the restriction again. Disabling the step buttons also stops the
// arrow keys, since eventFilter asks the buttons first. The boxes become read-only, which still
// lets the code set their text.
void frmTestRep::restrictToPatient() {
    m_restricted = true;
    cmdPrev->setEnabled(false);
    cmdNext->setEnabled(false);
    cmdSearch->setEnabled(false);
    Text1->setReadOnly(true);
    Text2->setReadOnly(true);
    hideSearch();
}

// The order the box names for going about the orders; one it cannot take names none (0). Enter
// in the box says why first.
qint64 frmTestRep::boxNumber() const {
    const frame::Reading<qint64> typed = frame::readCount(Text1);
    return typed ? *typed : 0;
}

// Takes the number as an argument and does not touch Text1, so callers set the box themselves, and
// before this call. The filter is read once, so that the grid, the report types and the test names
// answer to the same choice.
void frmTestRep::LoadData233(qint64 labNo) {
    const bool newOnly = Option2->isChecked();
    // What a move of a test will hold the listing places to, read before the grid shows them.
    m_places = frame::RecordRead::of(TestReportStore::listingPlaces(labNo));
    frame::FillGrid(TestReportStore::printableTests(labNo, newOnly), MSF1);
    setTestGridLayout();
    if (const std::optional<OrderHeader> order = m_store.orderHeader(labNo)) showHeader(*order);
    lblReports->setText(QStringLiteral("Reports : ") + numbered(m_store.reportTypes(labNo, newOnly)));
    lblTests->setText(m_store.testNames(labNo, newOnly).join(QStringLiteral(",  ")).trimmed());
}

void frmTestRep::setTestGridLayout() {
    MSF1->setColWidth(0, 600);
    // The widths run from ColSno to ColPrints. Those of width 0 (ColSno, ColHid, ColPop, ColOrdSno
    // and ColPrints) are out of view but must stay in the grid: listedAt reads the serial, layout
    // and listing order from them.
    MSF1->setColWidths(ColSno, {0, 800, 1380, 4650, 1000, 0, 2250, 0, 0, 0});
    for (int col : {ColCode, ColName, ColHeadName}) MSF1->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmTestRep::showHeader(const OrderHeader &order) {
    // The clock is read once, so the date and time shown and m_loadedOn belong to the same moment
    // even around midnight.
    const QDateTime now = ui::Clock::now();
    lblPID->setText(order.pid);
    {
        // The PR number shown is the order's, not a typed one to look up.
        const QSignalBlocker quiet(Text2);
        Text2->setText(order.prNo);
    }
    lblPatient->setText(order.patientName + QStringLiteral(" : ") + order.pid);
    lblPhysician->setText(order.consultant);
    lblDate1->setText(shownDate(order.orderDate));
    lblDate2->setText(shownDate(now.date()) + QStringLiteral(" (") + QLocale::c().toString(now.time(), QStringLiteral("hh:mm:ss AP")) +
                      u')');
    // cmdReport_Click passes this date on with the card request, so a card printed later still
    // carries the day its order was loaded.
    m_loadedOn = now.date();
}

// The code is filtered in place for the caller. Enter on an empty box loads nothing, so clearing
// the box leaves the desk standing.
void frmTestRep::Text1_KeyPress(int &keyAscii) {
    keyAscii = frame::KeyDigitsOnly(keyAscii);
    if (keyAscii == EnterCode && !Text1->text().trimmed().isEmpty()) LoadData233(boxNumber());
}

void frmTestRep::Text2_KeyPress(int &keyAscii) {
    if (keyAscii != EnterCode) return;
    const qint64 labNo = m_store.firstOrderOf(Text2->text());
    // Zero or less stands for no order found. The number box is then emptied, so that it does not
    // name an order belonging to another PR number, and nothing is loaded.
    if (labNo <= 0) {
        Text1->clear();
        return;
    }
    Text1->setText(QString::number(labNo));
    LoadData233(labNo);
}

// Loads the box's number again by the same path as Enter. The text does not change, so the chosen
// filter survives, which the filter buttons and moveTest rely on.
void frmTestRep::reloadBox() {
    int key = EnterCode;
    Text1_KeyPress(key);
}

// Only the limit for cmdNext_Click is refreshed. The box and the grid are left alone, so a tick
// does not disturb someone's typing or selection.
void frmTestRep::Timer1_Timer() { m_newest = m_store.newestLabNo(); }

void frmTestRep::cmdPrev_Click() {
    const qint64 n = boxNumber();
    // Order 1 is the lowest that can be reached. An empty or unreadable box counts as 0 and stops
    // here as well.
    if (n <= 1) return;
    Text1->setText(QString::number(n - 1));
    LoadData233(n - 1);
}

void frmTestRep::cmdNext_Click() {
    const qint64 n = boxNumber();
    // With 9 as the newest number, 8 steps to 9 and 9 stays. The limit can be as old as the last
    // tick of the timer.
    if (m_newest <= n) return;
    Text1->setText(QString::number(n + 1));
    LoadData233(n + 1);
}

// Takes a row in the grid's own numbering, where 0 is the heading. A cell that holds no number is
// read as 0.
ListedTest frmTestRep::listedAt(int row) const {
    ListedTest t;
    t.sno = MSF1->TextMatrix(row, ColSno).toInt();
    t.labNo = MSF1->TextMatrix(row, ColLabNo).toLongLong();
    t.code = MSF1->TextMatrix(row, ColCode);
    t.name = MSF1->TextMatrix(row, ColName);
    t.headName = MSF1->TextMatrix(row, ColHeadName);
    t.layout = MSF1->TextMatrix(row, ColPop).trimmed();
    t.listingOrder = MSF1->TextMatrix(row, ColOrdSno).toInt();
    return t;
}

void frmTestRep::cmdReport_Click() {
    const int row = MSF1->Row();
    // Row 0 is the heading, so a row below 1 means that no test is selected. The count of columns
    // must exceed ColPrints, the last index that a filled grid has.
    if (row < 1 || MSF1->Cols() <= ColPrints) return;
    CardRequest request;
    request.labNo = boxNumber();
    request.selected = listedAt(row);
    // The request carries the other listed tests beside the selected one, in the order shown, so
    // the card can be prepared from the whole list.
    for (int r = 1; r < MSF1->Rows(); ++r) request.listed << listedAt(r);
    request.loadedOn = m_loadedOn;
    request.userName = frame::session().userName;
    std::optional<CardJob> job = prepareResultCard(request);
    // Without a job nothing is read or shown.
    if (!job) return;
    const report::Data data = frame::readGrouped(job->groups, job->lines, job->relate);
    frame::ShowGroupedReport(job->layout, data);
}

// Swaps the selected test's listing place with its neighbour's (step -1 up, +1 down), then
// reloads with the moved test still selected.
void frmTestRep::moveTest(int step) {
    const int row = MSF1->Row();
    const int other = row + step;
    // Stops a move past either end: from row 1 a step up gives 0, the heading, and in a grid of 4
    // rows a step down from row 3 gives 4, which does not exist.
    if (row < 1 || other < 1 || other >= MSF1->Rows() || MSF1->Cols() <= ColPrints) return;
    // Both rows are copied now because the reload below refills the grid.
    const ListedTest moved = listedAt(row), neighbour = listedAt(other);
    // m_places holds the listing places as they were read at the load, which lets the store refuse
    // a swap based on an outdated list. After a refusal the desk is reloaded to show the present
    // places.
    if (const std::optional<frame::Refusal> refused =
            m_store.swapListingPlaces(moved.code, moved.listingOrder, neighbour.code, neighbour.listingOrder, m_places)) {
        frame::showRefusal(*refused, this);
        reloadBox();
        return;
    }
    reloadBox();
    // The moved test now stands in a different row, so it is found again by its serial number and
    // not by its old position.
    for (int r = 1; r < MSF1->Rows(); ++r)
        if (MSF1->TextMatrix(r, ColSno).toInt() == moved.sno) MSF1->setRow(r);
}

void frmTestRep::cmdSearch_Click() {
    fraSearch->show();
    Text3->clear();
    Text3->setFocus();
    // Clearing a box that is already empty sends no textChanged, so the list is filled here
    // explicitly.
    fillSearch();
}

void frmTestRep::fillSearch() {
    frame::FillGrid(m_store.visitsWithOrders(Text3->text()), MSF2);
    MSF2->setColWidth(3, 600);
    MSF2->setColWidth(4, 3000);
    MSF2->setColWidth(5, 800);
    MSF2->setColWidth(SearchInvNo, 600);
    // One row means the heading alone, with no visit to select.
    if (MSF2->Rows() > 1) MSF2->setRow(1);
}

void frmTestRep::pickSearchRow() {
    const int row = MSF2->Row();
    if (MSF2->Rows() <= 1 || row < 1 || MSF2->Cols() <= SearchInvNo) return;
    // The number has to be read before hideSearch, which cuts the grid down to its heading.
    // Setting the text also returns the filter to all tests before the reload.
    Text1->setText(MSF2->TextMatrix(row, SearchInvNo));
    reloadBox();
    hideSearch();
}

void frmTestRep::hideSearch() {
    MSF2->setRows(1);
    fraSearch->hide();
}

bool frmTestRep::eventFilter(QObject *watched, QEvent *event) {
    // Going back to either number box ends the search. The result false lets the box receive its
    // focus event as usual.
    if (event->type() == QEvent::FocusIn && (watched == Text1 || watched == Text2)) {
        if (fraSearch->isVisible()) hideSearch();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == Text1 && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // The arrows step only as far as their buttons may.
        QPushButton *step = key == Qt::Key_Left ? cmdPrev : cmdNext;
        if (step->isEnabled()) frame::guard([this, key] { key == Qt::Key_Left ? cmdPrev_Click() : cmdNext_Click(); });
        // The arrow is consumed even when the button is disabled, so in this box Left and Right do
        // not move the cursor within the number.
        return true;
    }
    // Outside a dialog a push button answers to Space but not to Enter, so Enter is turned into a
    // click here.
    if ((watched == cmdPrev || watched == cmdNext) && frame::isEnterKey(key)) {
        auto *button = static_cast<QPushButton *>(watched);
        if (button->isEnabled()) button->click();
        return true;
    }
    if (watched == MSF2 && frame::isEnterKey(key)) {
        frame::guard([this] { pickSearchRow(); });
        return true;
    }
    // Escape leaves the search without changing the order, and the focus goes back to the number
    // box.
    if ((watched == Text3 || watched == MSF2) && key == Qt::Key_Escape) {
        hideSearch();
        Text1->setFocus();
        return true;
    }
    return false;
}

}  // namespace laboratory
