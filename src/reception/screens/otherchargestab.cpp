#include "reception/screens/otherchargestab.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/visitnumbers.h"
#include "reception/visitprints.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {

const QString OtherChargesHeading = QStringLiteral(
    "Code             Charges Details                                                             Rate                   Disc             "
    "Net Amount       Add");

// Columns of MSExL as FillGrid lays them out (column 0 is the grid's counter).
namespace listed {
enum Column { Serial = 1, Dated, PrNo, Code, Title, Amount, Disc, Net, SecId, Computer, Token, Session, Prints };
}

db::Money typedAmount(const QLineEdit *box) { return db::Money::fromString(box->text().trimmed().isEmpty() ? QStringLiteral("0") : box->text().trimmed()); }

}  // namespace

OtherChargesTab::OtherChargesTab(ChargeTabHost host, QWidget *parent)
    : QWidget(parent), m_host(std::move(host)), m_store(frame::session().computerName) {
    setObjectName(QStringLiteral("OtherCharges"));
    build();
}

void OtherChargesTab::build() {
    frame::Form f(this);
    Heading = f.label("Label36", OtherChargesHeading, QStringLiteral("Entry row columns"));
    Text32 = f.lineEdit("Text32", frame::Caption::unlabelled(QStringLiteral("Code")));
    Text28 = f.lineEdit("Text28", frame::Caption::unlabelled(QStringLiteral("Charges Details")));
    Text29 = f.lineEdit("Text29", frame::Caption::unlabelled(QStringLiteral("Rate")));
    Text30 = f.lineEdit("Text30", frame::Caption::unlabelled(QStringLiteral("Disc")));
    Text31 = f.lineEdit("Text31", frame::Caption::unlabelled(QStringLiteral("Net Amount")));
    Text31->setReadOnly(true);
    Text29->setReadOnly(true);
    WB4 = f.button("WB4", QString());
    WB4->setAccessibleName(QStringLiteral("Add"));
    WB4->setText(QStringLiteral("+"));
    WB4->setAutoDefault(true);
    WB5 = f.button("WB5", QString());
    WB5->setText(QStringLiteral("x"));
    WB5->setAccessibleName(QStringLiteral("Clear"));
    WB5->setToolTip(QStringLiteral("Clear the above list"));
    MSExp = f.listGrid("MSExp", QStringLiteral("Charges found"));
    MSExp->hide();
    MSExL = f.listGrid("MSExL", QStringLiteral("Other charges of the visit"));
    MSExL->fitColumn(listed::Dated, frame::LongestDayMonthYear);
    MSExL->fitColumn(listed::PrNo, longestPrNumber());
    WB12 = f.button("WB12", "Update");
    WB12->setToolTip(QStringLiteral("Update the selected record"));
    WB9 = f.button("WB9", "Delete");
    WB9->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    Text34 = f.lineEdit("Text34", "TOTAL:");
    Text34->setReadOnly(true);
    WB10 = f.button("WB10", "Save");
    WB10->setToolTip(QStringLiteral("Save the above tasks"));
    WB1 = f.button("WB1", "Print Receipt");
    Option8 = f.option("Option8", "All Charges");
    Option7 = f.option("Option7", "Selected Only");
    Option8->setChecked(true);
    LbRNDt1E = f.label("LbRNDt1E", QString(), QStringLiteral("Line token"));
    LbRNDt1E->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    auto *entry = new QHBoxLayout;
    entry->addWidget(Text32, 1);
    entry->addWidget(Text28, 6);
    entry->addWidget(Text29, 2);
    entry->addWidget(Text30, 2);
    entry->addWidget(Text31, 2);
    entry->addWidget(WB4);
    entry->addWidget(WB5);
    layout->addLayout(entry);
    layout->addWidget(MSExp, 1);
    layout->addWidget(MSExL, 2);
    auto *bottom = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Option8), static_cast<QWidget *>(Option7), static_cast<QWidget *>(WB1)}) bottom->addWidget(w);
    bottom->addStretch();
    for (QWidget *w : {static_cast<QWidget *>(WB12), static_cast<QWidget *>(WB9), static_cast<QWidget *>(WB10)}) bottom->addWidget(w);
    bottom->addWidget(frame::Form::captionLabel(Text34));
    bottom->addWidget(Text34);
    layout->addLayout(bottom);

    // Before the conventions: this filter sees only the keys the digit filter lets through.
    for (QWidget *w : {static_cast<QWidget *>(Text29), static_cast<QWidget *>(Text30), static_cast<QWidget *>(MSExp)}) w->installEventFilter(this);
    using frame::KeyFilter;
    frame::applyFieldConventions(this, {{.field = Text32, .filter = KeyFilter::TextSafe},
                                        {.field = Text28, .filter = KeyFilter::TextSafe},
                                        {.field = Text29, .filter = KeyFilter::DigitsOnly},
                                        {.field = Text30, .filter = KeyFilter::DigitsOnly}});

    connect(Text32, &QLineEdit::returnPressed, this, &OtherChargesTab::Text32_KeyPress);
    connect(Text29, &QLineEdit::textChanged, this, &OtherChargesTab::showNet);
    connect(Text30, &QLineEdit::textChanged, this, &OtherChargesTab::showNet);
    connect(WB4, &QPushButton::clicked, this, &OtherChargesTab::WB4_Click);
    connect(WB5, &QPushButton::clicked, this, &OtherChargesTab::WB5_Click);
    connect(WB12, &QPushButton::clicked, this, &OtherChargesTab::WB12_Click);
    connect(MSExL, &QTableWidget::cellDoubleClicked, this, &OtherChargesTab::WB12_Click);
    connect(WB9, &QPushButton::clicked, this, &OtherChargesTab::WB9_Click);
    connect(WB10, &QPushButton::clicked, this, &OtherChargesTab::WB10_Click);
    connect(WB1, &QPushButton::clicked, this, &OtherChargesTab::WB1_Click);
}

bool OtherChargesTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == MSExp && enter) {
        MSExp_KeyPress();
        return true;
    }
    if (watched == Text29 && enter) {
        if (Text29->text().trimmed().isEmpty()) Text29->setText(QStringLiteral("0"));
        Text30->setFocus();
        return true;
    }
    if (watched == Text30 && enter) {
        if (Text30->text().trimmed().isEmpty()) Text30->setText(QStringLiteral("0"));
        if (WB4->isEnabled()) WB4->setFocus();
        return true;
    }
    if (key == Qt::Key_Left && (watched == Text29 || watched == Text30)) {
        (watched == Text30 ? Text29 : Text32)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OtherChargesTab::reset() {
    m_saved = true;
    m_editing = false;
    clearEntry();
    LbRNDt1E->clear();
    MSExp->hide();
    FillOtherGrid();
}

void OtherChargesTab::setEntryEnabled(bool on, bool readOnly) {
    m_entryEnabled = on && !readOnly;
    const bool save = m_entryEnabled && hasRight(Right::ReceptionSave);
    for (QWidget *w : {static_cast<QWidget *>(WB4), static_cast<QWidget *>(WB5), static_cast<QWidget *>(Text32)}) w->setEnabled(save);
    WB10->setEnabled(save && !m_saved);
    WB9->setEnabled(m_entryEnabled && hasRight(Right::ReceptionDelete));
    WB12->setEnabled(m_entryEnabled && hasRight(Right::ReceptionEdit));
    WB1->setEnabled(hasRight(Right::ReceptionReport));
}

void OtherChargesTab::tabChosen() {
    if (Text32->isEnabled()) Text32->setFocus();
}

void OtherChargesTab::LoadOtherCharges() {
    m_store.LoadOtherCharges(m_host.visit().prNo);
    FillOtherGrid();
}

void OtherChargesTab::FillOtherGrid() {
    frame::FillGrid(m_store.grid(m_host.visit().prNo), MSExL);
    MSExL->setColWidth(0, 0);
    MSExL->setColWidths(1, {600, 1050, 1350, 525, 2900, 915, 700, 885, 0, 0, 0, 0, 0});
    // The total of the lines just read, not read again.
    db::Money total;
    for (int row = 1; row < MSExL->Rows(); ++row) total += db::Money::fromString(MSExL->TextMatrix(row, listed::Net));
    Text34->setText(total.toString(0));
}

void OtherChargesTab::takeCharge(const GeneralCharge &charge) {
    Text32->setText(QString::number(charge.code));
    Text28->setText(charge.name);
    Text29->setText(charge.rate.toString(0));
    Text30->setText(QStringLiteral("0"));
    const bool open = charge.editable && hasRight(Right::ReceptionEdit);
    Text29->setReadOnly(!open);
    (open ? Text29 : Text30)->setFocus();
}

void OtherChargesTab::showNet() { Text31->setText((typedAmount(Text29) - typedAmount(Text30)).toString(0)); }

void OtherChargesTab::Text32_KeyPress() {
    frame::guardField(Text32, [this] {
        if (Text32->text().trimmed().isEmpty()) return;
        const QList<GeneralCharge> found = m_store.find(Text32->text());
        if (found.isEmpty()) {
            Text32->setFocus();
        } else if (found.size() == 1) {
            takeCharge(found.first());
        } else {
            frame::FillGrid(m_store.pickList(Text32->text()), MSExp);
            MSExp->setColWidths(1, {500, 0, 3100, 1650, 840, 600});
            MSExp->show();
            MSExp->setRow(1);
            MSExp->setFocus();
        }
    });
}

void OtherChargesTab::MSExp_KeyPress() {
    frame::guard([this] {
        const int row = MSExp->Row();
        if (row < 1) return;
        takeCharge({MSExp->TextMatrix(row, 1).toInt(), MSExp->TextMatrix(row, 3), db::Money::fromString(MSExp->TextMatrix(row, 5)),
                    MSExp->TextMatrix(row, 6).toInt() == 1});
        MSExp->setRows(1);
        MSExp->hide();
    });
}

int OtherChargesTab::readSession() {
    m_openSession = frame::openSession(frame::CashDesk::Reception);
    frame::session().settings.receptionSession = m_openSession;
    return m_openSession;
}

void OtherChargesTab::changed() {
    m_saved = false;
    WB10->setEnabled(m_entryEnabled && hasRight(Right::ReceptionSave));
}

void OtherChargesTab::WB4_Click() {
    frame::guard([this] {
        const int session = readSession();
        const QString code = Text32->text().trimmed();
        if (code.isEmpty()) return;
        if (!m_store.charge(code.toInt())) {
            ui::message(QStringLiteral("Expenses with given code does not exist."), QStringLiteral("Exp"), ui::Icon::Critical);
            Text32->setFocus();
            return;
        }
        const OtherChargeEntry entry{m_editing ? LbRNDt1E->text() : m_store.newToken(), code.toInt(), Text28->text().trimmed(),
                                     typedAmount(Text29), typedAmount(Text30)};
        if (entry.rate < entry.discount) {
            ui::message(QStringLiteral("Discount should not be greater than total price."), QStringLiteral("Disc???"), ui::Icon::Critical);
            Text30->setFocus();
            return;
        }
        const VisitOnScreen visit = m_host.visit();
        if (!m_editing) {
            LbRNDt1E->setText(entry.token);
            if (m_store.addedOn(visit.prNo, entry.code, ui::Clock::today()) &&
                ui::question(QStringLiteral("The Same expenses already added today. Do you want to add another one also?"),
                             QStringLiteral("Duplicated")) != ui::Answer::Yes)
                return;
        }
        m_store.storeLine(visit.prNo, entry, session, ui::Clock::today());
        clearEntry();
        Text32->setFocus();
        m_editing = false;
        changed();
        FillOtherGrid();
    });
}

void OtherChargesTab::clearEntry() {
    for (QLineEdit *box : {Text32, Text28, Text29, Text30, Text31}) box->clear();
    Text29->setReadOnly(true);
}

void OtherChargesTab::WB5_Click() {
    clearEntry();
    Text32->setFocus();
    m_editing = false;
}

void OtherChargesTab::WB12_Click() {
    frame::guard([this] {
        if (!hasRight(Right::ReceptionEdit) || MSExL->Rows() <= 1) return;
        const int row = qMax(1, MSExL->Row());
        if (MSExL->TextMatrix(row, listed::Session).toInt() != readSession()) {
            ui::message(QStringLiteral("Record of Previous session cannot be updated."), QStringLiteral("Previous Session"), ui::Icon::Critical);
            return;
        }
        const std::optional<OtherChargeLine> line = m_store.line(m_host.visit().prNo, MSExL->TextMatrix(row, listed::Serial).toInt());
        if (!line) return;
        Text32->setText(QString::number(line->entry.code));
        Text28->setText(line->entry.name);
        Text29->setText(line->entry.rate.toString(0));
        Text30->setText(line->entry.discount.toString(0));
        const std::optional<GeneralCharge> charge = m_store.charge(line->entry.code);
        Text29->setReadOnly(!(charge && charge->editable && hasRight(Right::ReceptionEdit)));
        LbRNDt1E->setText(line->entry.token);
        m_editing = true;
        changed();
    });
}

void OtherChargesTab::WB9_Click() {
    frame::guard([this] {
        if (MSExL->Rows() <= 1) return;
        const int row = qMax(1, MSExL->Row());
        // Voiding a line of a closed session would change that session's cash.
        if (MSExL->TextMatrix(row, listed::Session).toInt() != readSession()) {
            ui::message(QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected record?"), QStringLiteral("Delete"), ui::Icon::Question) !=
            ui::Answer::Yes)
            return;
        m_store.deleteLine(m_host.visit().prNo, MSExL->TextMatrix(row, listed::Serial).toInt());
        FillOtherGrid();
        changed();
    });
}

void OtherChargesTab::WB10_Click() {
    frame::guard([this] {
        if (m_saved) return;
        const VisitOnScreen visit = m_host.visit();
        if (visit.sno == 0) return;
        const MaybeRefusal refused = m_store.save(visit.prNo, visit.consultant, frame::SaveContext::fromSession());
        if (refused) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        ui::message(QStringLiteral("Saved"), QStringLiteral("Save"), ui::Icon::Information);
        if (m_host.accountsChanged) m_host.accountsChanged();
        m_saved = true;
        WB10->setEnabled(false);
    });
}

void OtherChargesTab::WB1_Click() {
    frame::guard([this] {
        if (!m_saved) {
            ui::message(QStringLiteral("Save the record and then try to print."), QStringLiteral("Save??"), ui::Icon::Critical);
            return;
        }
        if (MSExL->Rows() <= 1) return;
        VisitPrints prints(frame::session().computerName);
        if (const auto receipt = prints.otherChargeReceipt(m_host.visit().sno, frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*receipt);
    });
}

}  // namespace reception
