#include "inpatient/screens/chargestab.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/ledger/locationcodes.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/typedamount.h"
#include "platform/ui/ui.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

const QString ChargesHeading = QStringLiteral(
    "Code             Charges Details                                                             Rate                   Disc             "
    "Net Amount       Add");

// The pick list's columns after its counter: SNO, AccTID, ExpName, account_title, Amount, Edt.
namespace picked {
enum Column { Serial = 1, Account, Name, Title, Amount, Editable };
}
// The charges list's columns after its counter.
namespace listed {
enum Column { Dated = 1, Details, Amount, Disc, Net, Sno, Account, Session, Loc };
}


}  // namespace

ChargesTab::ChargesTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("ChargesTab"));
    build();
}

void ChargesTab::build() {
    frame::Form f(this);
    Heading = f.label("LbChargesHeading", ChargesHeading, QStringLiteral("Entry row columns"));
    txtCode = f.lineEdit("txtCode", frame::Caption::unlabelled(QStringLiteral("Code")));
    txtName = f.lineEdit("txtName", frame::Caption::unlabelled(QStringLiteral("Charges Details")));
    txtRate = f.lineEdit("txtRate", frame::Caption::unlabelled(QStringLiteral("Rate")));
    txtDisc = f.lineEdit("txtDisc", frame::Caption::unlabelled(QStringLiteral("Disc")));
    txtNet = f.lineEdit("txtNet", frame::Caption::unlabelled(QStringLiteral("Net Amount")));
    txtAccount = f.lineEdit("txtAccount", frame::Caption::unlabelled(QStringLiteral("Account id")));
    txtAccount->hide();
    txtAccount->setText(QStringLiteral("0"));
    txtNet->setReadOnly(true);
    txtRate->setReadOnly(true);
    for (QLineEdit *box : {txtRate, txtDisc, txtNet}) box->setAlignment(Qt::AlignRight);
    cmdAdd = f.button("cmdAdd", QStringLiteral("Add"));
    cmdAdd->setToolTip(QStringLiteral("Add New Patient"));
    cmdClear = f.button("cmdClearCharge", QStringLiteral("Clear"));
    cmdClear->setToolTip(QStringLiteral("Clear the above list"));
    cmdDelete = f.button("cmdDeleteCharge", QStringLiteral("Delete"));
    cmdDelete->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    MsExp = f.listGrid("MsExp", QStringLiteral("Charges found"));
    MsExp->hide();
    MsCharges = f.listGrid("MsCharges", QStringLiteral("Charges of the stay"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    auto *entry = new QHBoxLayout;
    entry->addWidget(txtCode, 1);
    entry->addWidget(txtName, 6);
    entry->addWidget(txtRate, 2);
    entry->addWidget(txtDisc, 2);
    entry->addWidget(txtNet, 2);
    entry->addWidget(cmdAdd);
    entry->addWidget(cmdClear);
    layout->addLayout(entry);
    layout->addWidget(MsExp, 1);
    layout->addWidget(MsCharges, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdDelete);
    layout->addLayout(bottom);

    // Before the conventions: this filter sees only the keys the digit filter lets through.
    for (QWidget *w : std::initializer_list<QWidget *>{txtRate, txtDisc, MsExp, cmdAdd, cmdClear}) w->installEventFilter(this);
    using frame::KeyFilter;
    frame::applyFieldConventions(this, {{.field = txtCode, .filter = KeyFilter::TextSafe},
                                        {.field = txtRate, .filter = KeyFilter::DigitsOnly},
                                        {.field = txtDisc, .filter = KeyFilter::DigitsOnly}});

    connect(txtCode, &QLineEdit::returnPressed, this, &ChargesTab::Code_KeyPress);
    connect(txtRate, &QLineEdit::textChanged, this, &ChargesTab::showNet);
    connect(txtDisc, &QLineEdit::textChanged, this, &ChargesTab::showNet);
    connect(txtDisc, &QLineEdit::editingFinished, this, &ChargesTab::cutDiscountToRate);
    connect(cmdAdd, &QPushButton::clicked, this, &ChargesTab::Add_Click);
    connect(cmdClear, &QPushButton::clicked, this, &ChargesTab::clearEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &ChargesTab::Delete_Click);
    connect(MsExp, &QTableWidget::cellDoubleClicked, this, &ChargesTab::PickList_KeyPress);
}

bool ChargesTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && watched == txtDisc) cutDiscountToRate();
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (watched == MsExp && key != Qt::Key_Up && key != Qt::Key_Down) {
        PickList_KeyPress();
        return true;
    }
    if (watched == txtRate && enter) {
        (m_desk.isSehatCard() ? static_cast<QWidget *>(cmdAdd) : txtDisc)->setFocus();
        return true;
    }
    if (watched == txtDisc && enter) {
        cutDiscountToRate();
        cmdAdd->setFocus();
        return true;
    }
    if (watched == txtDisc && key == Qt::Key_Left) {
        txtCode->setFocus();
        return true;
    }
    if ((watched == cmdAdd || watched == cmdClear) && (enter || key == Qt::Key_Space)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChargesTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{txtCode, txtName, txtRate, cmdAdd, cmdClear, cmdDelete}) w->setEnabled(enabled);
    txtDisc->setEnabled(enabled && !m_desk.isSehatCard() && hasRight(Right::AdmissionDiscount));
}

void ChargesTab::reset() {
    clearEntry();
    FillChargesList();
}

void ChargesTab::clearEntry() {
    txtAccount->setText(QStringLiteral("0"));
    for (QLineEdit *box : {txtCode, txtName, txtRate, txtDisc, txtNet}) box->clear();
    m_chosenSerial = 0;
    txtCode->setFocus();
}

void ChargesTab::showNet() { txtNet->setText((amountIn(txtRate) - amountIn(txtDisc)).toString(0)); }

void ChargesTab::cutDiscountToRate() {
    if (amountIn(txtDisc) > amountIn(txtRate)) txtDisc->setText(amountIn(txtRate).toString(0));
}

void ChargesTab::takeCharge(const reception::GeneralCharge &charge) {
    m_chosenSerial = charge.code;
    txtCode->setText(QString::number(charge.code));
    txtName->setText(charge.name);
    txtRate->setText(charge.rate.toString(0));
    txtDisc->setText(QStringLiteral("0"));
    txtAccount->setText(QString::number(charge.account));
    const bool open = charge.editable && hasRight(Right::AdmissionEdit);
    txtRate->setReadOnly(!open);
    if (open)
        txtRate->setFocus();
    else if (txtDisc->isEnabled())
        txtDisc->setFocus();
    else
        cmdAdd->setFocus();
}

void ChargesTab::Code_KeyPress() {
    frame::guard([this] {
        const QString typed = txtCode->text().trimmed();
        if (typed.isEmpty()) return;
        const QList<reception::GeneralCharge> found = m_list.find(typed);
        if (found.isEmpty()) return;
        if (found.size() == 1) {
            takeCharge(found.first());
            return;
        }
        frame::FillGrid(m_list.pickList(typed), MsExp);
        MsExp->setColWidth(0, 0);
        MsExp->setColWidths(1, {500, 0, 3100, 1650, 840, 600});
        for (int row = 1; row < MsExp->Rows(); ++row) {
            if (QTableWidgetItem *serial = MsExp->item(row - 1, picked::Serial)) serial->setTextAlignment(Qt::AlignCenter);
            if (QTableWidgetItem *amount = MsExp->item(row - 1, picked::Amount)) amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        MsExp->show();
        MsExp->setFocus();
        MsExp->setCurrentCell(0, picked::Name);
    });
}

void ChargesTab::PickList_KeyPress() {
    frame::guard([this] {
        const int row = MsExp->Row();
        if (row < 1 || row >= MsExp->Rows()) return;
        reception::GeneralCharge c;
        c.code = MsExp->TextMatrix(row, picked::Serial).toInt();
        c.account = MsExp->TextMatrix(row, picked::Account).toInt();
        c.name = MsExp->TextMatrix(row, picked::Name);
        c.rate = db::Money::fromString(MsExp->TextMatrix(row, picked::Amount));
        c.editable = MsExp->TextMatrix(row, picked::Editable).toInt() == 1;
        MsExp->Clear();
        MsExp->hide();
        takeCharge(c);
    });
}

void ChargesTab::Add_Click() {
    frame::guard([this] {
        const AdmissionVisit &visit = m_desk.visit();
        const QString typed = txtCode->text().trimmed();
        if (typed.isEmpty()) return;
        const std::optional<reception::GeneralCharge> charge = m_list.charge(typed.toInt());
        if (!charge) {
            ui::message(QStringLiteral("Expenses with given code does not exist."), QStringLiteral("Exp"), ui::Icon::Critical);
            txtCode->setFocus();
            return;
        }
        // A serial typed without Enter takes its own name, rate and account, never those left
        // in the boxes by the charge looked up before.
        if (charge->code != m_chosenSerial) {
            const QString discount = txtDisc->text();
            takeCharge(*charge);
            txtDisc->setText(discount.trimmed().isEmpty() ? QStringLiteral("0") : discount);
        }
        if (amountIn(txtRate) < amountIn(txtDisc)) {
            ui::message(QStringLiteral("Discount should not be greater than total price."), QStringLiteral("Disc???"), ui::Icon::Critical);
            txtDisc->setFocus();
            return;
        }
        if (ui::question(QStringLiteral("Do you want to save the expense?"), QStringLiteral("Expense")) != ui::Answer::Yes) return;
        ChargeEntry e;
        e.prNo = visit.prNo;
        e.serial = charge->code;
        e.name = txtName->text();
        e.account = txtAccount->text().toInt();
        e.rate = amountIn(txtRate);
        e.discount = amountIn(txtDisc);
        e.consultant = m_desk.consultant();
        e.receiptToken = visit.receiptToken;  // blank: the save draws it
        const frame::SaveOutcome<reception::SavedCharges> outcome =
            reception::saveCharges(AdmissionCharges::document(e), frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        if (outcome.saved()) m_desk.keepReceiptToken(outcome.saved()->voucherToken);
        m_desk.ledgerChanged();
        cmdClear->setFocus();
    });
}

void ChargesTab::Delete_Click() {
    frame::guard([this] {
        const int row = MsCharges->Row();
        if (row < 1 || row >= MsCharges->Rows()) return;
        // The session open now, not the one read when the screen was last reset.
        const int open = frame::openSession(frame::CashDesk::Admission);
        if (MsCharges->TextMatrix(row, listed::Session).toInt() != open) {
            ui::message(QStringLiteral("Records of previous session cannot be deleted."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        if (MsCharges->TextMatrix(row, listed::Loc).toInt() != frame::Loc::Admission) {
            ui::message(QStringLiteral("Records of receiption cannot be deleted."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to deletd the selected Charges from the  Patient Account?"),
                                  QStringLiteral("Delete"), ui::Icon::Question) != ui::Answer::Yes)
            return;
        m_charges.remove(MsCharges->TextMatrix(row, listed::Sno).toLongLong());
        m_desk.ledgerChanged();
    });
}

void ChargesTab::FillChargesList() {
    frame::FillGrid(m_charges.chargesList(m_desk.visit().prNo), MsCharges);
    MsCharges->setColWidth(0, 0);
    MsCharges->setColWidths(1, {1200, 4000, 1000, 800, 1000, 0, 0, 0, 0});
}

}  // namespace inpatient
