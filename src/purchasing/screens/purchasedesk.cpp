#include "purchasing/screens/purchasedesk.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/data/tokens.h"
#include "frame/ledger/recalc.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "purchasing/purchasereports.h"
#include "purchasing/purchasesave.h"
#include "purchasing/screens/purchaselines.h"
#include "stores/itemprices.h"

namespace purchasing {

namespace {

const QString Green = QStringLiteral("color: #008000");
const QString Red = QStringLiteral("color: #ff0000");
constexpr int TokenLength = 20;

bool has(frame::Right right) { return frame::session().has(right); }
bool allowedBy(const std::optional<frame::Right> &right) { return !right || has(*right); }
QString dayText(const QDate &date) { return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy")); }
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

PurchaseDesk::PurchaseDesk(DeskKind kind, QWidget *parent)
    : Screen(kind.objectName, kind.caption, parent), m_kind(std::move(kind)), m_store(m_kind.headerTable) {
    buildControls();
}

PurchaseDesk::~PurchaseDesk() = default;

void PurchaseDesk::finishSetUp(PurchaseLines *lines) {
    m_lines = lines;
    connectHandlers();
    Form_Load();
}

void PurchaseDesk::connectHandlers() {
    frame::applyFieldConventions(this, {
        {.field = Text1},
        {.field = Text4},
        {.field = Text9, .filter = frame::KeyFilter::TextSafe},
    });
    for (QObject *watched : {static_cast<QObject *>(Text1), static_cast<QObject *>(Text9), static_cast<QObject *>(DG),
                             static_cast<QObject *>(Image3), static_cast<QObject *>(LbSec), static_cast<QObject *>(txtCode),
                             static_cast<QObject *>(Command3), static_cast<QObject *>(Command5)})
        watched->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(Command2, &QPushButton::clicked, this, &PurchaseDesk::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &PurchaseDesk::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &PurchaseDesk::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &PurchaseDesk::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &PurchaseDesk::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &PurchaseDesk::Command8_Click);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(0); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(1); });
}

bool PurchaseDesk::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image3) { Image3_Click(); return true; }
        if (watched == LbSec) { LbSec_Click(); return true; }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == Text1) Text1_LostFocus();
        if (watched == Text9 && Text9->text().trimmed().isEmpty()) Text9->setText(QStringLiteral("0"));
        // Leaving the supplier list closes it (a row taken has closed it already).
        if (watched == DG && !Frame2->isHidden()) {
            Frame2->hide();
            Text1->setFocus(Qt::OtherFocusReason);
        }
    }
    if (event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == Text1 && isEnter(key)) { Text1_Enter(); return true; }
    if (watched == Text9 && isEnter(key)) { txtCode->setFocus(Qt::OtherFocusReason); return true; }
    if (watched == DG) {
        if (isEnter(key)) { DG_Enter(); return true; }
        if (key == Qt::Key_Escape) { Frame2->hide(); Text1->setFocus(Qt::OtherFocusReason); return true; }
    }
    if (watched == txtCode && key == Qt::Key_Up) { Text1->setFocus(Qt::OtherFocusReason); return true; }
    // A saved card prints with F4 although it is not saved again.
    if (key == Qt::Key_F4 && !Command2->isEnabled() && (watched == txtCode || watched == Command3 || watched == Command5)) {
        if (Command3->isEnabled()) Command3->click();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void PurchaseDesk::applyRights() {
    Command2->setEnabled(has(frame::Right::StoreSave));
    Command3->setEnabled(has(frame::Right::StoreReport));
    Command6->setEnabled(allowedBy(m_kind.ledgerRight));
    Command7->setEnabled(has(frame::Right::PharmacySupplierAccounts));
    Command8->setEnabled(allowedBy(m_kind.restoreRight));
}

void PurchaseDesk::Form_Load() {
    frame::guardLoad([&] {
        ClearAll();
        if (m_kind.repairItemsOnLoad) m_store.repairItems();
        applyRights();
        LbDate->setText(QLocale::c().toString(ui::Clock::today(), QStringLiteral("MMM dd,yyyy")));
        m_lines->ShowClock();
        Option2->setChecked(true);
        Option_Click(1);
    });
}

void PurchaseDesk::SetGrid() { m_lines->SetGrid(); }

void PurchaseDesk::ClearAll() {
    // On the return desk a step that fails is skipped (its error still shown) and the reset goes
    // on, so the grid and the entry row are emptied even when the card number cannot be read.
    const auto step = [this](const std::function<void()> &work) {
        if (m_kind.resetGoesOnAfterAFailure) frame::guard(work);
        else work();
    };
    frame::ClearTextBoxes(this);
    step([&] { Text4->setText(QString::number(m_store.nextCardNumber())); });
    Text3->setText(QStringLiteral("0"));
    Text5->setText(dayText(ui::Clock::today()));
    step([&] { Label9->setText(frame::MakeRndt(TokenLength, m_kind.headerTable, QStringLiteral("AccTransactions"))); });
    SetGrid();
    m_lines->clearEntryRow();
    m_lines->closeSearch();
    Label3->setText(QStringLiteral("0"));
    // Save follows the right, as the load sets it: Clear never gives a user a Save it lacks.
    Command2->setEnabled(has(frame::Right::StoreSave));
    Command9->setEnabled(false);
    txtExpDate->show();
    if (DTP) DTP->hide();
    Frame2->hide();
    Label1_1->setText(QStringLiteral("Prev. Balance"));
    m_lines->setSaved(true);
    Label6->setText(QStringLiteral("S"));
    Label6->setStyleSheet(Green);
    for (int k = 1; k <= 7; ++k) SB2Panel(k)->clear();
}

void PurchaseDesk::takeSupplier(const SupplierRow &supplier) {
    Text1->setText(QString::number(supplier.sid));
    Text2->setText(supplier.name);
    Text10->setText(supplier.address);
    Text3->setText(frame::RecalcSupplierBalance(supplier.sid).toString(0));
}

void PurchaseDesk::Text1_Enter() {
    frame::guardField(Text1, [&] {
        const QList<SupplierRow> found = m_store.suppliers(Text1->text());
        if (found.size() == 1) {
            takeSupplier(found.first());
            Text9->setFocus(Qt::OtherFocusReason);
        } else if (found.size() > 1) {
            frame::FillGrid(PurchaseDeskStore::supplierSearch(Text1->text()), DG);
            Frame2->show();
            if (DG->Rows() > 1) DG->setRow(1);
            DG->setFocus(Qt::OtherFocusReason);
        }
        Label1_1->setText(QStringLiteral("Prev. Balance"));
    });
}

void PurchaseDesk::Text1_LostFocus() {
    bool numeric = false;
    const int sid = Text1->text().trimmed().toInt(&numeric);
    if (!numeric) return;
    frame::guard([&] {
        if (const std::optional<SupplierRow> s = m_store.supplier(sid)) Text2->setText(s->name + QStringLiteral("  ") + s->address);
    });
}

void PurchaseDesk::Image3_Click() {
    Text1->clear();
    Text1_Enter();
}

void PurchaseDesk::DG_Enter() {
    const int row = DG->Row();
    if (row < 1) return;
    frame::guard([&] {
        takeSupplier({DG->TextMatrix(row, 1).toInt(), DG->TextMatrix(row, 2), DG->TextMatrix(row, 3), {}});
        Frame2->hide();
        txtCode->setFocus(Qt::OtherFocusReason);
    });
}

void PurchaseDesk::Command2_Click() { frame::guard([&] { saveCard(); }); }
void PurchaseDesk::Command3_Click() { frame::guard([&] { printCard(); }); }

void PurchaseDesk::Command5_Click() {
    frame::guard([&] { ClearAll(); });
    Text1->setFocus(Qt::OtherFocusReason);
}

void PurchaseDesk::Command6_Click() {
    const QString code = Text1->text().trimmed();
    if (code.isEmpty()) return;
    frame::guard([&] {
        const int sid = supplierCode(code);
        const db::Money balance = frame::RecalcSupplierBalance(sid);
        frame::ShowReport(supplierLedgerReport(sid, QStringLiteral("Supplier : ") + code + QStringLiteral(" / ") + Text2->text(),
                                               balance, ui::Clock::today()));
    });
}

void PurchaseDesk::Command7_Click() { frame::openScreen(QStringLiteral("frmSuppAcc")); }

void PurchaseDesk::Command8_Click() { frame::guard([&] { restoreCard(); }); }

void PurchaseDesk::LbSec_Click() { ui::message(QString::number(m_lastCard)); }

void PurchaseDesk::Option_Click(int value) { frame::guard([&] { m_store.recordPaymentOption(value); }); }

void PurchaseDesk::enterSavedState(qint64 card, db::Money balance) {
    m_lastCard = card;
    Text4->setText(QString::number(card));
    Command2->setEnabled(false);
    if (Command3->isEnabled()) Command3->setFocus(Qt::OtherFocusReason);
    Command9->setEnabled(has(frame::Right::StoreIssue));
    m_lines->setSaved(true);
    Label6->setText(QStringLiteral("S"));
    Label6->setStyleSheet(Green);
    Text3->setText(balance.toString(0));
    Label1_1->setText(QStringLiteral("New Balance"));
}

void PurchaseDesk::enterRestoredState(qint64 card) {
    m_lastCard = card;
    m_lines->setSaved(false);
    Label6->setText(QStringLiteral("N"));
    Label6->setStyleSheet(Red);
    Text5->setText(dayText(ui::Clock::today()));
}

void PurchaseDesk::restoreWorkLines(const QString &question) {
    if (!lines()->saved() && ui::questionDefaultNo(question, QStringLiteral("Not Saved")) != ui::Answer::Yes) return;
    ClearAll();
    frame::WorkRows *work = lines()->workRows();
    frame::Recordset header = frame::OpenRecordset(work->rows({QStringLiteral("SID"), QStringLiteral("PRCH")}));
    if (!header.next()) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    Text1->setText(frame::valueText(header.value(0)));
    const QString reference = frame::valueText(header.value(1));
    Text1_Enter();
    Text9->setText(reference);
    enterRestoredState(Text4->text().trimmed().toLongLong());
    lines()->restoreWorkLines();
    lines()->showRestoredLines();
    txtCode->setFocus(Qt::OtherFocusReason);
}

bool PurchaseDesk::showRefusal(const frame::Refusal *refusal) {
    if (!refusal) return false;
    ui::message(refusal->text, refusal->title, ui::Icon::Critical);
    if (QWidget *box = refusal->field.isEmpty() ? nullptr : findChild<QWidget *>(refusal->field)) box->setFocus(Qt::OtherFocusReason);
    return true;
}

bool PurchaseDesk::saveConfirmed(const PurchaseCard &card) {
    if (card.lines.isEmpty()) return false;
    if (const auto refusal = purchaseRefusal(card); showRefusal(refusal ? &*refusal : nullptr)) return false;
    return ui::question(QStringLiteral("Do you want to save these records?"), QStringLiteral("Accounts")) == ui::Answer::Yes;
}

void PurchaseDesk::showSaved(const SavedPurchase &saved) {
    Label9->setText(saved.token);
    Label3->setText(saved.posted.toString());
    enterSavedState(saved.card, saved.balance);
}

PurchaseCard PurchaseDesk::card() const {
    return {Text1->text(), Text9->text(), Option1->isChecked() ? PaymentMode::Cash : PaymentMode::Credit, m_lines->cardLines()};
}

CardHeading PurchaseDesk::cardHeading() const {
    return {Text1->text().trimmed(), Text2->text(), Text4->text().trimmed().toLongLong(),
            QLocale::c().toDate(Text5->text().trimmed(), QStringLiteral("dd-MMM-yyyy")), Text9->text().trimmed()};
}

}  // namespace purchasing
