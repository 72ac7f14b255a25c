/*
 * Runs the sale counter and its return on one screen, with m_counter choosing between them
 * wherever they differ. A patient is loaded first, which sets the patient kind and with it the
 * right to a discount. Lines are typed through SaleLines, which calls back here to recount totals,
 * mark the document unsaved and show item details. Totals are worked from the grid's lines and the
 * discount boxes, and Save builds a SaleDocument from the same sources. eventFilter routes the
 * keys, and ClearAll brings the screen back to a fresh document.
 */
#include "sales/screens/frmInv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/data/receiptstore.h"
#include "frame/data/tokens.h"
#include "frame/printing/receipts.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/scrollfill.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "frame/widgets/ticker.h"
#include "reports/frame/rptInvTherm1.h"
#include "reports/frame/rptInvThermSR.h"
#include "sales/patientkind.h"
#include "sales/saleinvoice.h"
#include "sales/salereturn.h"
#include "sales/screens/salelines.h"

namespace sales {

namespace {

const QString NoneDoctor = QStringLiteral("-1      None");
const QString SavedText = QStringLiteral("Saved");

void colourStatus(QLabel *label, const QString &text, bool saved) {
    label->setText(text);
    label->setStyleSheet(saved ? QStringLiteral("color: #008000") : QStringLiteral("color: red"));
}

}  // namespace

frmInv::frmInv(QWidget *parent) : frmInv(Counter::Sale, parent) {}

// The order matters: SaleLines is handed widgets that buildControls creates, and the handlers use
// both. Form_Load runs last because it clears the counter through m_lines.
frmInv::frmInv(Counter counter, QWidget *parent)
    : frame::Screen(counter == Counter::Sale ? QStringLiteral("frmInv") : QStringLiteral("frmInvR"),
                    counter == Counter::Sale ? QStringLiteral("Invoice Section") : QStringLiteral("Invoice Return"), parent),
      m_counter(counter) {
    buildControls();
    m_lines = new SaleLines(counter, this,
                            {.grid = MSF, .lineNo = txtSno, .code = txtCode, .name = txtName,
                             .boxes = {{txtBatch, ColBatch}, {txtSTP, ColRetail}, {txtQty, ColPacks}, {txtUnit, ColUnits}, {txtStax, ColTax}, {txtDisc, ColDisc}},
                             .searchFrame = Frame4, .searchText = Text6, .searchResult = DGp2, .save = Command2, .clear = Command5,
                             .print = Command3},
                            {txtBatch, txtSTP, txtQty, txtUnit, txtStax, txtDisc, txtNet, Label13},
                            {.patientKind = [this] { return m_kind; },
                             .patientCode = [this] { return Text1->text().trimmed().toLongLong(); },
                             .markNotSaved = [this] { markSaved(false); },
                             .recalcTotal = [this] { RecalcTotal(); },
                             .showItemInfo = [this](const QString &code) { ShowItemInfo(code); }});
    m_lines->setBatchList(List1);
    connectHandlers();
    frame::guardLoad([this] { Form_Load(); });
}

// The saved state lives in SaleLines; the status label merely shows it.
bool frmInv::isClean() const { return m_lines->saved(); }

void frmInv::connectHandlers() {
    frame::applyFieldConventions(this, {{.field = Text9, .filter = frame::KeyFilter::TextSafe},
                                        {.field = Text10, .filter = frame::KeyFilter::Decimal, .next = isReturn() ? txtCode : Text13},
                                        // The amount received stands out: yellow while typed, light yellow after.
                                        {.field = Text13, .filter = frame::KeyFilter::Decimal, .focusColour = QColor(255, 255, 0),
                                         .leftColour = QColor(255, 255, 192)},
                                        {.field = txtBatch}, {.field = txtQty, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = txtUnit, .filter = frame::KeyFilter::DigitsOnly}, {.field = txtDisc}});
    connect(Command2, &QPushButton::clicked, this, [this] { frame::guard([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { frame::guard([this] { Command3_Click(); }); });
    connect(Command11, &QPushButton::clicked, this, [this] { frame::guard([this] { Command11_Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { frame::guard([this] { Command5_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Image3, &QPushButton::clicked, this, [this] { frame::guard([this] { Image3_Click(); }); });
    // toggled also fires when the code changes the tick, as F7, Clear and a Sehat Card patient do,
    // so the frame follows in those cases too.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { frame::guard([this] { LoadFreeDoctorList(); }); });
    connect(Text10, &QLineEdit::textChanged, this, [this] { recomputeNet(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { recomputeNet(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { recomputeNet(); });
    connect(Text13, &QLineEdit::textChanged, this, [this] { Text13_Change(); });
    // textEdited fires for the user's typing and not for setText, so this does not call itself.
    // The cursor is put back because setText moves it to the end, which would disturb typing in
    // the middle of a batch.
    connect(txtBatch, &QLineEdit::textEdited, txtBatch, [this](const QString &t) {
        const int at = txtBatch->cursorPosition();
        txtBatch->setText(t.toUpper());
        txtBatch->setCursorPosition(at);
    });
    // Installed after the grid's own filters, so these keys are the screen's first.
    for (QObject *o : std::initializer_list<QObject *>{Text1, Text2, Text12, Text15, DG, txtCode, txtBatch, txtQty, txtUnit, txtSTP, txtStax, txtDisc,
                                                       Text13, SB1})
        o->installEventFilter(this);
    // Qt runs the filter installed last first, which is why this one comes after SaleLines has
    // been set up. The list and the timer are checked because a screen may be without them.
    if (List1) List1->installEventFilter(this);
    if (Timer3) connect(Timer3, &frame::Ticker::timeout, this, [this] { Timer3_Timer(); });
}

// The return's entry time follows the clock until the return is saved, and so holds the
// time the save stores.
void frmInv::Timer3_Timer() {
    const QString now = ui::Clock::now().toString(QStringLiteral("HH:mm:ss"));
    LbTime->setText(now);
    // The time moves on while the document is unsaved or still has no line. A saved return is
    // clean with its counter past 1, so its time stands still.
    if (!isClean() || m_lines->lineCounter() == 1) Text14->setText(now);
}

// Clears the counter first and then sets what the signed-in user may do.
void frmInv::Form_Load() {
    ClearAll();
    LoadFreeDoctorList();
    Command2->setEnabled(frame::hasRight(frame::Right::PharmacySave));
    Command3->setEnabled(frame::hasRight(frame::Right::PharmacyReport));
    const bool discount = frame::hasRight(frame::Right::PharmacyDiscount);
    Option1->setEnabled(discount);
    Option2->setEnabled(discount);
    Text10->setReadOnly(!discount);
    LbDate->setText(ui::Clock::today().toString(QStringLiteral("MMM dd,yyyy")));
    if (Timer3) {
        // Called once by hand so that the time shows at once and not only after the first tick.
        Timer3_Timer();
        Timer3->start();
    }
}

// Emptying the boxes comes first, so that the defaults set below survive. Text7 and Text3 keep
// their text. The work table's rows are not removed here; Command5_Click does that itself.
void frmInv::ClearAll() {
    frame::ClearTextBoxes(this, {QStringLiteral("Text7"), QStringLiteral("Text3")});
    Text1->setReadOnly(false);
    Text10->setText(QStringLiteral("0"));
    Label16->setText(QStringLiteral("0"));
    Text13->setText(QStringLiteral("0"));
    // Back to the general kind, so that the last patient's limits do not carry over to the next
    // document.
    m_kind = GeneralKind;
    const bool discount = frame::hasRight(frame::Right::PharmacyDiscount);
    Option1->setEnabled(discount);
    Option2->setEnabled(discount);
    for (QLineEdit *box : {Text10, Text11, Text13}) box->setReadOnly(!discount);
    Check1->setEnabled(true);
    Image2->hide();
    Text5->setText(ui::Clock::today().toString(QStringLiteral("dd-MMM-yyyy")));
    Label9->setText(frame::MakeRndt(20, isReturn() ? QStringLiteral("InvR") : QStringLiteral("InvM"), QStringLiteral("AccTransactions")));
    SetGrid();
    Label2->setText(QStringLiteral("Total : (Rs)"));
    Text2->setReadOnly(false);
    Text9->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("0.00"));
    Command2->setEnabled(frame::hasRight(frame::Right::PharmacySave));
    // This number is only the expected one. The save returns the number really given, and
    // Command2_Click shows that in its place.
    Text4->setText(QString::number(isReturn() ? m_store.expectedReturnNumber() : m_store.expectedInvoiceNumber()));
    Text4->setReadOnly(true);
    // With the flag set, a freshly cleared counter can be cleared again or reloaded without the
    // question about unsaved work.
    m_lines->setSaved(true);
    markSaved(true);
    Frame2->hide();
}

void frmInv::SetGrid() {
    m_lines->SetGrid();
    txtUnit->setVisible(true);
    txtSno->setText(QStringLiteral("1"));
    // Recounts from the grid as it now stands, so the totals do not keep figures of the former
    // lines.
    RecalcTotal();
}

void frmInv::InsertRow(int row) { m_lines->InsertRow(row); }

// Changes the label alone. The state that isClean reads is set through m_lines->setSaved.
void frmInv::markSaved(bool saved) { colourStatus(Label6, saved ? SavedText : QStringLiteral("Not Saved"), saved); }

// ---- patient ----

void frmInv::Text1_Enter() {
    // Every visit of a common name can be tens of thousands: the grid reads them as it scrolls.
    frame::FillGridAsScrolled(m_store.patientSearch(Text1->text()), DG);
    DG->setColWidth(0, 0);
    // Row 0 is the heading, so the patients found are one fewer than the rows.
    const int rows = DG->Rows() - 1;
    if (rows > 0) Text2->setReadOnly(true);
    // A single match is loaded without asking; several open the list with the first one current.
    // With no match the boxes stay as they are, and the name stays open for typing if it was.
    if (rows == 1) {
        loadPatient(DG->TextMatrix(1, 1).toLongLong());
    } else if (rows > 1) {
        Frame2->show();
        DG->setRow(1);
        DG->setFocus(Qt::OtherFocusReason);
    }
}

// Fills the patient boxes and moves on to the item code. An empty prNo stands for the patient's
// latest one. An unknown patient changes nothing.
void frmInv::loadPatient(qint64 pid, const QString &prNo) {
    const std::optional<SaleStore::Patient> p = m_store.patient(pid);
    if (!p) return;
    Text1->setText(QString::number(p->pid));
    Text2->setText(p->name);
    Text12->setText(p->address);
    Text15->setText(prNo.isEmpty() ? m_store.latestPrNo(p->pid) : prNo);
    // Must come before recomputeNet, because the kind can put the discount back to zero.
    ApplyPatientKind(Text15->text());
    Text2->setReadOnly(true);
    Frame2->hide();
    recomputeNet();
    txtCode->setFocus(Qt::OtherFocusReason);
}

void frmInv::DG_Pick() {
    // Row 0 is the heading and a negative row is no row, so neither can be picked.
    if (DG->Row() < 1) return;
    loadPatient(DG->TextMatrix(DG->Row(), 1).toLongLong());
}

void frmInv::Text15_Enter() {
    const qint64 pid = m_store.patientOfPrNo(Text15->text());
    // 0 means that no patient goes with this number; the boxes are then left alone. Otherwise the
    // patient's code goes through the same search as a typed one.
    if (pid == 0) return;
    Text1->setText(QString::number(pid));
    Text1_Enter();
}

void frmInv::Image3_Click() {
    Text1->clear();
    Text1_Enter();
}

// Sets everything that hangs on the patient's kind. A number without a visit counts as the general
// kind.
void frmInv::ApplyPatientKind(const QString &prNo) {
    const std::optional<Visit> visit = visitOf(prNo);
    m_kind = visit ? visit->kind : GeneralKind;
    Image2->setVisible(m_kind == SehatCardKind);
    // Relies on the numeric order of the kinds: those below SehatCardKind may have a discount,
    // that one and those above may not. The user's own right is needed as well.
    const bool discount = m_kind < SehatCardKind && frame::hasRight(frame::Right::PharmacyDiscount);
    Option1->setEnabled(discount);
    Option2->setEnabled(discount);
    for (QLineEdit *box : {Text10, Text11, Text13}) box->setReadOnly(!discount);
    // A Sehat Card patient gets no free bill and no discount, so values typed before the patient
    // was known are taken back. Unticking comes together with disabling, as the user could not
    // untick it afterwards.
    if (m_kind == SehatCardKind) {
        Check1->setChecked(false);
        Check1->setEnabled(false);
        Text10->setText(QStringLiteral("0"));
        Text13->setText(QStringLiteral("0"));
    } else {
        Check1->setEnabled(true);
    }
}

// ---- totals ----

InvoiceDiscount frmInv::typedDiscount() const {
    // Anything but the percentage option counts as an amount.
    return {Option2->isChecked() ? DiscountType::Percentage : DiscountType::Amount, db::Money::fromString(Text10->text())};
}

// Worked out anew at each call from the lines' total and the discount boxes, so there is no stored
// net that could fall behind.
InvoiceTotals frmInv::currentTotals() const { return invoiceTotals(m_linesTotal, typedDiscount()); }

void frmInv::RecalcTotal() {
    m_linesTotal = {};
    m_profitTotal = {};
    for (int row = 1; row < MSF->Rows(); ++row) {
        // Rows without a serial number hold no line and are passed over.
        if (MSF->TextMatrix(row, ColSno).trimmed().isEmpty()) continue;
        const SaleLines::GridLine line = m_lines->gridLine(row);
        m_linesTotal += line.net;
        m_profitTotal += line.profit;
    }
    // Only the label is rounded to whole units; m_linesTotal keeps the exact sum, and the net is
    // worked from that.
    Label3->setText(m_linesTotal.roundedToUnits().toString());
    recomputeNet();
}

// The net follows the lines and the discount whenever either changes, patient or not, so the
// figure shown is always the one the save will store.
void frmInv::recomputeNet() {
    const InvoiceTotals t = currentTotals();
    Label16->setText(typedDiscount().type == DiscountType::Percentage ? t.net.toString(0) : t.net.toString());
    ShowInvoiceProfit();
    // The change due depends on the net, so it is refreshed along with it.
    Text13_Change();
}

void frmInv::ShowInvoiceProfit() {
    // The return shows its lines' profit as it stands; the sale its profit less the discount.
    showStatusPanel(SB1, 7, (isReturn() ? m_profitTotal : m_profitTotal - currentTotals().discountAmount()).toString());
}

// Shows the change due on a sale; a return has none. With 500 received on a net of 430 the box
// shows 70, and with 400 it shows -30. Both amounts must be above zero for it to be worked out.
void frmInv::Text13_Change() {
    if (isReturn()) return;
    const db::Money received = db::Money::fromString(Text13->text());
    const db::Money net = currentTotals().net;
    if (received > db::Money() && net > db::Money()) Text11->setText((received - net).roundedToUnits().toString(0));
}

// Moves on to Save only when the document could be saved: a patient code is there, at least one
// line is typed, and the code belongs to a known patient.
void frmInv::Text13_Enter() {
    if (Text1->text().trimmed().isEmpty() || m_lines->lineCount() == 0 || !m_store.patient(Text1->text().trimmed().toLongLong())) return;
    if (Text13->text().trimmed().isEmpty()) Text13->setText(QStringLiteral("0"));
    if (Command2->isEnabled()) Command2->setFocus(Qt::OtherFocusReason);
}

// ---- free bill ----

void frmInv::Check1_Click() { Frame6->setVisible(Check1->isChecked()); }

// Rebuilds the list for the search text. The entry for no doctor comes first with -1 as its data,
// and it is selected when doctors were found. With none found nothing is selected, which
// Command2_Click also saves as -1.
void frmInv::LoadFreeDoctorList() {
    Combo1->clear();
    Combo1->addItem(NoneDoctor, -1);
    frame::Recordset doctors = frame::OpenRecordset(m_store.freeDoctors(Text8->text()));
    bool any = false;
    while (doctors.next()) {
        // The id travels as the entry's data, so a long id is never cut to four characters.
        Combo1->addItem(QStringLiteral("%1      %2").arg(doctors.value(0).toString(), doctors.value(1).toString()), doctors.value(0).toInt());
        any = true;
    }
    Combo1->setCurrentIndex(any ? 0 : -1);
}

// ---- status bars ----

void frmInv::showStatusPanel(QStatusBar *bar, int panel, const QString &text) {
    // Panels are found by object name, such as "SB1Panel7". A panel that does not exist is passed
    // over.
    if (auto *label = bar->findChild<QLabel *>(QStringLiteral("%1Panel%2").arg(bar->objectName()).arg(panel))) label->setText(text);
}

void frmInv::clearStatusBars() {
    for (QStatusBar *bar : {SB1, SB2})
        for (int panel = 1; panel <= 7; ++panel) showStatusPanel(bar, panel, QString());
}

// Fills the first status bar with the item's stock, discount, packing and cost, and the second
// with its batches. An unknown code leaves both as they were.
void frmInv::ShowItemInfo(const QString &code) {
    const std::optional<SaleStore::Item> item = m_store.counterItem(code);
    if (!item) return;
    showStatusPanel(SB1, 3, QStringLiteral("Qty : %1(%2)").arg(item->packs).arg(item->units));
    // The sale shows the mark-up on cost; the return the margin on the trade price.
    const db::Money base = isReturn() ? item->tradePrice : item->cost;
    // With cost 80, retail 100 and trade price 100, the sale shows 20 over 80, which is 25.0, and
    // the return 20 over 100, which is 20.0. A base of zero shows "-" because there is nothing to
    // divide by.
    const db::Money over = isReturn() ? item->tradePrice - item->cost : item->retail - item->cost;
    const QString markup = base.isZero() ? QStringLiteral("-") : QString::number(double(over.cents()) * 100.0 / double(base.cents()), 'f', 1);
    showStatusPanel(SB1, 4, QStringLiteral("Disc : %1 (%2)").arg(item->discount).arg(markup));
    showStatusPanel(SB1, 5, QStringLiteral("Packing:    %1").arg(item->pack));
    showStatusPanel(SB1, 1, QStringLiteral("Cst : %1").arg(item->cost.toString()));
    // The profit is that of the grid's current row, which need not be the item asked about;
    // without a row it shows 0.00.
    const int row = MSF->Row();
    showStatusPanel(SB1, 2, QStringLiteral("Prof : %1").arg(row > 0 ? m_lines->gridLine(row).profit.toString() : QStringLiteral("0.00")));
    // Emptied first, because this item may have fewer batches than the one shown before.
    for (int panel = 1; panel <= 7; ++panel) showStatusPanel(SB2, panel, QString());
    frame::Recordset batches = frame::OpenRecordset(m_store.counterBatches(code));
    // Shows the first seven batches at most, one to a panel. The panel test comes first, so no
    // further record is read once the panels are full.
    for (int panel = 1; panel <= 7 && batches.next(); ++panel)
        showStatusPanel(SB2, panel,
                        QStringLiteral("%1 : %2 (%3)   :%4").arg(batches.value(0).toString(), batches.value(1).toString(), batches.value(2).toString(),
                                                                 db::toDate(batches.value(3)).toString(QStringLiteral("MMM-yy"))));
}

void frmInv::SB1_Click() {
    // While the profit panels are showing, a click just hides them and ends there. The next one
    // goes on to the deposits screen.
    if (m_profitPanelsShown) {
        m_profitPanelsShown = false;
        for (int panel : {6, 7, 2, 1, 4})
            if (auto *label = SB1->findChild<QLabel *>(QStringLiteral("SB1Panel%1").arg(panel))) label->hide();
        return;
    }
    // The security deposits are staff money: only a holder of the staff payments right opens them.
    if (!frame::hasRight(frame::Right::StaffSalaryPayments)) {
        ui::message(QStringLiteral("Permission not granted."), QStringLiteral("User Rights"), ui::Icon::Critical);
        return;
    }
    frame::OpenOptions options;
    options.modal = true;
    frame::openScreen(QStringLiteral("frmSecurity"), options);
}

// ---- buttons ----

void frmInv::Command2_Click() {
    // The checks run from the state of the document to its content, and the question comes last,
    // so the user is not asked to confirm a save that these checks would stop.
    if (isClean()) {
        ui::message(QStringLiteral("Invoice is already saved."), QStringLiteral("Already Saved"), ui::Icon::Critical);
        return;
    }
    if (m_lines->lineCount() == 0) return;
    if (Text1->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Patients Code Please"), QStringLiteral("Patients"), ui::Icon::Critical);
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::question(QStringLiteral("Do you want to save these records?"), QStringLiteral("Accounts")) != ui::Answer::Yes) return;

    SaleDocument d;
    d.pid = Text1->text().trimmed().toLongLong();
    d.prNo = Text15->text();
    d.remarks = Text9->text();
    d.discount = typedDiscount();
    d.received = db::Money::fromString(Text13->text());
    // The doctor's id comes from the entry's data and not from its text; -1 stands for none.
    d.freeId = Combo1->currentIndex() >= 0 ? Combo1->currentData().toInt() : -1;
    // Bottom row first: the first line typed is saved as line 1.
    for (int row = m_lines->lineCount(); row >= 1; --row) {
        // New lines go in on top, so with three lines the rows are read 3, 2, 1 and reach the
        // document in the order they were typed.
        const SaleLines::GridLine g = m_lines->gridLine(row);
        d.lines << SaleLine{g.code, g.name, g.batch, g.retail, g.packs, g.units, g.tax, db::Percent::fromDouble(g.disc), g.cost, g.tradePrice};
    }
    // Only a return takes its time from the screen, as last set by Timer3_Timer.
    if (isReturn()) d.typedAt = QTime::fromString(Text14->text(), QStringLiteral("HH:mm:ss"));
    const frame::SaveContext context = frame::SaveContext::fromSession();
    const frame::SaveOutcome<SavedSale> outcome =
        isReturn() ? SaveSaleReturn(d, context, db::mainConnection()) : SaveSaleInvoice(d, context, db::mainConnection());
    // A refusal leaves the lines and the unsaved state alone, so the clerk can correct the entry
    // and save again. The focus goes to the patient box when that is the field at fault.
    if (const frame::Refusal *refused = outcome.refusal()) {
        ui::message(refused->text, refused->title, ui::Icon::Critical);
        if (refused->field == PatientBox) Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An outcome can be neither refused nor saved; then nothing on the screen is marked as saved.
    if (!outcome.saved()) return;
    const SavedSale &r = *outcome.saved();
    // From here the screen shows what was stored: the token, number and totals returned by the
    // save replace the provisional ones.
    Label9->setText(r.token);
    Text4->setText(QString::number(r.number));
    Label3->setText(r.totals.total.toString());
    Label16->setText(r.totals.net.toString());
    m_lines->setSaved(true);
    markSaved(true);
    // After the save this panel changes from the document's profit to that of the whole day.
    showStatusPanel(SB1, 7, m_store.dayProfit(ui::Clock::today()).toString());
    // Stays off until ClearAll, so the same document cannot be saved twice from here. Several key
    // handlers also read this button to know whether lines may still be entered.
    Command2->setEnabled(false);
    if (Timer3) Timer3->stop();
}

// Prints whichever number stands in Text4. The End key opens that box, so an earlier document can
// be typed in and printed again.
void frmInv::Command3_Click() {
    const int number = Text4->text().trimmed().toInt();
    const frame::ReceiptDocument document = isReturn() ? frame::ReceiptDocument::Return : frame::ReceiptDocument::Sale;
    // A reprint of another document takes that document's own patient kind.
    const int kind = frame::ReceiptStore().visitKind(document, number);
    // The customer's copy goes without amounts for a Sehat Card visit, while the office copy has
    // them for each kind.
    const db::Statement customer = frame::receiptLines(document, number, kind != SehatCardKind);
    const db::Statement office = frame::receiptLines(document, number, true);
    if (isReturn()) frame::PrintReturnReceipt(reports::rptInvThermSR(), customer, office, true, number, kind);
    else frame::PrintSaleReceipt(reports::rptInvTherm1(), customer, office, true, number, kind);
}

// Brings back lines kept in the work table, after asking when the current document is unsaved. The
// number is held aside because ClearAll puts the expected one in its place.
void frmInv::Command11_Click() {
    if (!isClean() && ui::questionDefaultNo(QStringLiteral("The current invoice is not saved. Do you want to load unsaved invoice?"), QStringLiteral("Not Saved")) !=
                          ui::Answer::Yes)
        return;
    const QString number = Text4->text();
    ClearAll();
    Text4->setText(number);
    frame::Recordset first = frame::OpenRecordset(m_lines->workRows()->rows({QStringLiteral("PID")}));
    // With no kept rows there is nothing to bring back, and the counter stays cleared.
    if (!first.next()) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    const qint64 pid = first.value(0).toLongLong();
    Text9->setText(QStringLiteral("0"));
    // The patient comes before the lines because loading sets m_kind, which SaleLines asks for
    // through its callback.
    loadPatient(pid);
    m_lines->restoreWorkLines();
    markSaved(false);
    colourStatus(Label6, QStringLiteral("Not saved"), false);
    Text5->setText(ui::Clock::today().toString(QStringLiteral("dd-MMM-yyyy")));
    Text4->setText(number);
    txtCode->setFocus(Qt::OtherFocusReason);
}

void frmInv::Command5_Click() {
    const QString question = isReturn() ? QStringLiteral("The InvoiceR is not saved. Do you want to refresh?")
                                        : QStringLiteral("The invoice is not saved. Do you want to refresh?");
    // No is the default answer, so a hasty Enter keeps the document and returns to the item code.
    if (!isClean() && ui::questionDefaultNo(question) != ui::Answer::Yes) {
        txtCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    ClearAll();
    // Removes the kept rows as well, so the dropped document cannot be loaded again with
    // Command11.
    m_lines->workRows()->removeAll();
    // A save stops the clock, so a new return has to start it again.
    if (Timer3) Timer3->start();
    Text8->clear();
    if (Combo1->count() > 0) Combo1->setCurrentIndex(0);
    Check1->setChecked(false);
    clearStatusBars();
    Text1->setFocus(Qt::OtherFocusReason);
}

void frmInv::Command1_Click() { closeScreen(); }

// ---- keys ----

bool frmInv::handleFunctionKey(int key) {
    // Returns true for a key it has acted on, which keeps that key from the box it was pressed in.
    switch (key) {
    case Qt::Key_F5:
        frame::guard([this] { Command2_Click(); });
        return true;
    case Qt::Key_F4:
        // The print follows even a refused save, but only for a desk that may print.
        frame::guard([this] { Command2_Click(); });
        if (Command3->isEnabled()) frame::guard([this] { Command3_Click(); });
        return true;
    case Qt::Key_F8:
    case Qt::Key_F12:
        frame::guard([this] { Command5_Click(); });
        return true;
    case Qt::Key_CapsLock:
        frame::guard([this] { SB1_Click(); });
        return true;
    case Qt::Key_End:
        // Opens the document number for typing, for a reprint. ClearAll locks it again.
        Text4->setReadOnly(false);
        Text4->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

// Takes keys in a fixed order: first the boxes that handle their own keys completely, then the
// function keys, then single moves between boxes. Returning true swallows the event; returning
// false lets the box and the other filters have it.
bool frmInv::eventFilter(QObject *watched, QEvent *event) {
    if (watched == SB1 && event->type() == QEvent::MouseButtonPress) {
        frame::guard([this] { SB1_Click(); });
        return true;
    }
    if (watched == DG && event->type() == QEvent::FocusOut) {
        // Leaving the patient list closes it. The event is passed on, since the grid must still
        // handle its own loss of focus.
        Frame2->hide();
        return false;
    }
    // A message box taking the window's focus is not the clerk leaving the box.
    if (watched == txtUnit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_lines->unitsLeft();
        return false;
    }
    // Everything below deals with key presses, so the casts to QKeyEvent that follow are valid.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == DG) {
        if (enter) frame::guard([this] { DG_Pick(); });
        if (key == Qt::Key_Escape) {
            Frame2->hide();
            Text1->setFocus(Qt::OtherFocusReason);
        }
        return enter || key == Qt::Key_Escape;
    }
    // The comma runs the handler first and then returns true, so Enter counts as handled whatever
    // the handler did. The lines below use the same form.
    if (watched == Text15 && enter) return frame::guardField(Text15, [this] { Text15_Enter(); }), true;
    if (watched == Text13) {
        if (enter) return frame::guardField(Text13, [this] { Text13_Enter(); }), true;
        if (key == Qt::Key_Escape || key == Qt::Key_F9) {
            bool ok = false;
            Text13->text().toDouble(&ok);
            // Escape and F9 go on to Save like Enter, but a box that holds no number first takes
            // the lines' total as the amount received.
            if (!ok) Text13->setText(Label3->text());
            frame::guardField(Text13, [this] { Text13_Enter(); });
            return true;
        }
        return false;
    }
    const bool functionKeyBox = watched == Text1 || watched == txtCode || watched == txtQty || watched == txtUnit || watched == txtSTP ||
                                watched == txtDisc;
    if (watched == List1) {
        // Enter takes the batch chosen in the list; Escape keeps what the batch box already holds.
        if (enter && List1->currentItem()) m_lines->batchPicked(List1->currentItem()->text());
        else if (key == Qt::Key_Escape) m_lines->batchPicked(txtBatch->text());
        return enter || key == Qt::Key_Escape;
    }
    // Ctrl+Delete removes a line by its code, on the return only. It has to be caught here, before
    // the box deletes text.
    if (isReturn() && watched == txtCode && key == Qt::Key_Delete && (static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier)) {
        frame::guard([this] { m_lines->deleteLineWithCode(txtCode->text(), QStringLiteral("Do you want to delete this item from the InvoiceR?")); });
        return true;
    }
    if (!isReturn() && functionKeyBox && key == Qt::Key_F7 && (watched == Text1 || watched == txtCode)) {
        // Changes the tick through setChecked, whose toggled signal shows or hides the frame. A
        // disabled box, as for a Sehat Card patient, stays as it is, but the key is still
        // swallowed.
        if (Check1->isEnabled()) Check1->setChecked(!Check1->isChecked());
        return true;
    }
    if (functionKeyBox && handleFunctionKey(key)) return true;
    if (watched == Text1 && enter) return frame::guardField(Text1, [this] { Text1_Enter(); }), true;
    // From the first key other than Enter in the discount box, the patient code is locked.
    // ClearAll opens it again.
    if (watched == txtDisc && !enter) Text1->setReadOnly(true);
    if (watched == txtCode && key == Qt::Key_Up) return Text1->setFocus(Qt::OtherFocusReason), true;
    if (watched == Text2 && key == Qt::Key_Left) return Text1->setFocus(Qt::OtherFocusReason), true;
    if (watched == Text12 && key == Qt::Key_Up) return Text2->setFocus(Qt::OtherFocusReason), true;
    if (watched == Text12 && enter) return Text9->setFocus(Qt::OtherFocusReason), true;
    if (watched == txtSTP && enter) return txtQty->setFocus(Qt::OtherFocusReason), true;
    if (watched == txtStax && enter) return txtDisc->setFocus(Qt::OtherFocusReason), true;
    // Once the document is saved, Save is off, and Enter here is swallowed without entering a
    // batch. The same goes for a user without the right to save.
    if (watched == txtBatch && enter) return frame::guardField(txtBatch, [this] { if (Command2->isEnabled()) m_lines->batchEntered(); }), true;
    if (watched == txtQty && enter) return frame::guardField(txtQty, [this] { m_lines->packsEntered(); }), true;
    // Every key that types (Enter and Backspace among them; Tab only leaves) first checks what
    // the box holds.
    if (watched == txtUnit && !static_cast<QKeyEvent *>(event)->text().isEmpty() && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        // A refused key goes no further. For Enter this check comes before unitsEntered below, so
        // the units are entered only after it lets the key through.
        bool refused = false;
        frame::guardField(txtUnit, [&] { refused = m_lines->unitsKeyRefused(); });
        if (refused) return true;
    }
    if (watched == txtUnit && enter) return frame::guardField(txtUnit, [this] { m_lines->unitsEntered(); }), true;
    if (watched == txtQty && key == Qt::Key_Left) return txtCode->setFocus(Qt::OtherFocusReason), true;
    // Goes back to the units box, or to the packs when the units cannot be typed for this line.
    if (watched == txtDisc && key == Qt::Key_Left) return (txtUnit->isReadOnly() ? txtQty : txtUnit)->setFocus(Qt::OtherFocusReason), true;
    // While Save is off, Enter in the last box stops here. Otherwise it falls through to false and
    // is passed on to the other filters and the box.
    if (watched == txtDisc && enter && !Command2->isEnabled()) return true;
    return false;
}

}  // namespace sales
