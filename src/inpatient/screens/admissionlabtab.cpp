#include "inpatient/screens/admissionlabtab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/admissionstore.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/typedamount.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace labgrid {
// MsLab's columns as the work lines are read.
enum Column { ActNo, Code, Title, Price, Disc, Net, Tsno, Session, Serial, Prints, Token, Batch };
// The pick list's columns after its counter: SNO, Code, Name, Price.
constexpr int ListSno = 1, ListCode = 2, ListName = 3, ListPrice = 4;

}  // namespace labgrid



AdmissionLabTab::AdmissionLabTab(AdmissionScreen &desk, QWidget *parent)
    : QWidget(parent), m_desk(desk), m_lab(frame::session().computerName) {
    setObjectName(QStringLiteral("AdmissionLabTab"));
    build();
}

void AdmissionLabTab::build() {
    frame::Form f(this);
    txtTestCode = f.lineEdit("txtTestCode", "Code:");
    cmdLookUp = f.button("cmdLookUp", QStringLiteral("..."));
    cmdLookUp->setAccessibleName(QStringLiteral("Look up"));
    txtTestName = f.lineEdit("txtTestName", "Test Name:");
    txtPrice = f.lineEdit("txtPrice", "Price:");
    txtTestDisc = f.lineEdit("txtTestDisc", "Disc:");
    txtTestNet = f.lineEdit("txtTestNet", "Net:");
    txtTestNet->setReadOnly(true);
    txtLabNo = f.lineEdit("txtLabNo", "Lab #");
    txtLabNo->setReadOnly(true);
    cmdAddTest = f.button("cmdAddTest", QStringLiteral("Add"));
    cmdClearTest = f.button("cmdClearTest", QStringLiteral("Clear"));
    cmdClearTest->setToolTip(QStringLiteral("Clear the above list"));
    cmdDeleteTest = f.button("cmdDeleteTest", QStringLiteral("Delete"));
    cmdDeleteTest->setToolTip(QStringLiteral("Delete the selected test in list above"));
    cmdNewOrder = f.button("cmdNewOrder", QStringLiteral("New"));
    cmdNewOrder->setToolTip(QStringLiteral("Clear the above list"));
    cmdSaveLab = f.button("cmdSaveLab", QStringLiteral("Save"));
    cmdSaveLab->setToolTip(QStringLiteral("Save the above tasks"));
    optPatient = f.option("optPatient", QStringLiteral("Patient"));
    optDonor = f.option("optDonor", QStringLiteral("Blood Donar"));
    optPatient->setChecked(true);
    MsTestList = f.listGrid(QStringLiteral("MsTestList"), QStringLiteral("Tests found"));
    MsTestList->hide();
    lstLabNo = f.listBox("lstLabNo", frame::Caption::unlabelled(QStringLiteral("Laboratory numbers")));
    MsLab = new reception::ChargeGrid(QStringLiteral("MsLab"), this);
    MsLab->setColumns({{QStringLiteral("ACTNo"), 800}, {QStringLiteral("Code"), 825}, {QStringLiteral("AccTitle"), 4700},
                       {QStringLiteral("Price"), 800, true}, {QStringLiteral("Disc"), 600, false, true}, {QStringLiteral("Net"), 800, true},
                       {QStringLiteral("TSNO")}, {QStringLiteral("SnID")}, {QStringLiteral("SNO")}, {QStringLiteral("Prints")},
                       {QStringLiteral("TmpRNDT")}, {QStringLiteral("Btch")}},
                      {.price = labgrid::Price, .discount = labgrid::Disc, .net = labgrid::Net, .session = labgrid::Session});
    MsLab->setRefusal(QStringLiteral("Extra Large Discount."), QStringLiteral("Extra Lanrge Disc"));
    txtLabTotal = f.lineEdit("txtLabTotal", "TOTAL:");
    txtLabTotal->setReadOnly(true);
    for (QLineEdit *box : {txtPrice, txtTestDisc, txtTestNet, txtLabTotal}) box->setAlignment(Qt::AlignRight);

    Text14 = f.lineEdit("Text14", "Account Head:");
    Text14->setReadOnly(true);
    Combo11 = f.comboBox("Combo11", frame::Caption::unlabelled("Second Blood Donar"));
    Combo11->setEditable(false);
    QLineEdit *accountHead = Text14;
    QLabel *accountCaption = frame::Form::captionLabel(Text14);
    QComboBox *donor = Combo11;
    auto *testFor = new QLabel(QStringLiteral("Test For:"), this);

    auto *head = new QHBoxLayout;
    head->addWidget(accountCaption);
    head->addWidget(accountHead, 2);
    head->addWidget(frame::Form::captionLabel(txtLabNo));
    head->addWidget(txtLabNo);
    head->addWidget(cmdNewOrder);
    head->addWidget(testFor);
    head->addWidget(optPatient);
    head->addWidget(optDonor);
    head->addWidget(donor, 1);
    auto *entry = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{txtTestCode, txtTestName, txtPrice, txtTestDisc, txtTestNet}) {
        entry->addWidget(frame::Form::captionLabel(w));
        entry->addWidget(w, w == txtTestName ? 3 : 1);
        if (w == txtTestCode) entry->addWidget(cmdLookUp);
    }
    entry->addWidget(cmdAddTest);
    entry->addWidget(cmdClearTest);
    auto *lists = new QHBoxLayout;
    lists->addWidget(MsLab, 5);
    lists->addWidget(lstLabNo, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdSaveLab);
    bottom->addWidget(cmdDeleteTest);
    bottom->addWidget(new AdmissionLabReceipt(m_desk, *this, this));
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(txtLabTotal));
    bottom->addWidget(txtLabTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(entry);
    layout->addWidget(MsTestList, 2);
    layout->addLayout(lists, 3);
    layout->addLayout(bottom);

    for (QWidget *w : std::initializer_list<QWidget *>{txtTestCode, MsTestList, cmdAddTest, cmdClearTest, cmdNewOrder}) w->installEventFilter(this);
    frame::applyFieldConventions(this, {{.field = txtTestName, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = txtTestDisc, .filter = frame::KeyFilter::DigitsOnly}});

    connect(cmdLookUp, &QPushButton::clicked, this, &AdmissionLabTab::LookUp);
    connect(cmdAddTest, &QPushButton::clicked, this, &AdmissionLabTab::Add_Click);
    connect(cmdClearTest, &QPushButton::clicked, this, &AdmissionLabTab::Clear_Click);
    connect(cmdDeleteTest, &QPushButton::clicked, this, &AdmissionLabTab::Delete_Click);
    connect(cmdNewOrder, &QPushButton::clicked, this, &AdmissionLabTab::NewOrder_Click);
    connect(cmdSaveLab, &QPushButton::clicked, this, &AdmissionLabTab::Save_Click);
    connect(optPatient, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(optDonor, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(lstLabNo, &QListWidget::itemDoubleClicked, this, [this] { LabList_DblClick(); });
    connect(MsTestList, &QTableWidget::cellDoubleClicked, this, [this] { PickList_Take(); });
    connect(txtTestDisc, &QLineEdit::textChanged, this, [this] { showNet(); });
    connect(txtTestNet, &QLineEdit::textChanged, this, [this] {
        if (txtTestNet->text() != (amountIn(txtPrice) - amountIn(txtTestDisc)).toString(0)) showNet();
    });
    connect(txtPrice, &QLineEdit::textEdited, this, [this] { showNet(); });
    connect(MsLab, &reception::ChargeGrid::totalChanged, this, [this](db::Money total) { txtLabTotal->setText(total.toString(0)); });
    MsLab->storeDiscount = [this](int row, db::Money discount) {
        m_lab.orders().setDiscount(m_desk.visit().prNo, MsLab->value(row, labgrid::Token), discount);
        m_listSaved = false;
    };
}

bool AdmissionLabTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (watched == txtTestCode && enter) {
        if (!txtTestCode->text().trimmed().isEmpty()) LookUp();
        return true;
    }
    if (watched == MsTestList) {
        if (enter) {
            PickList_Take();
        } else if (key == Qt::Key_Escape) {
            hidePickList();
            txtTestCode->setFocus();
        } else if (key != Qt::Key_Up && key != Qt::Key_Down) {
            focusAfterPick();
        } else {
            return QWidget::eventFilter(watched, event);
        }
        return true;
    }
    if (enter && (watched == cmdAddTest || watched == cmdClearTest || watched == cmdNewOrder)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AdmissionLabTab::showLabNumber(int number) {
    m_labNo = number;
    txtLabNo->setText(QString::number(number));
}

void AdmissionLabTab::reset() {
    showLabNumber(m_lab.orders().expectedNumber());
    m_isNewOrder = true;
    m_listSaved = true;
    m_lastLabNo = 0;
    m_voucherToken.clear();
    m_removed.clear();
    Clear_Click();
    hidePickList();
    lstLabNo->clear();
    Text14->setText(AdmissionStore().sectionHead());
}

void AdmissionLabTab::orderLoaded(int labNo) {
    showLabNumber(labNo);
    m_isNewOrder = false;
    m_removed.clear();
    // The PR number's laboratory token when it has one; none: the first save draws it.
    m_voucherToken = AdmissionAccount(frame::session().computerName).laboratoryToken(m_desk.visit().prNo);
}

void AdmissionLabTab::newOrder() {
    showLabNumber(m_lab.orders().expectedNumber());
    m_isNewOrder = true;
    m_removed.clear();
}

void AdmissionLabTab::abandonUnsaved() { m_lab.abandonUnsaved(m_labNo); }

void AdmissionLabTab::keepVoucherToken(const QString &token) {
    if (!token.isEmpty()) m_voucherToken = token;
}

void AdmissionLabTab::showDonors(const QStringList &donors) {
    Combo11->clear();
    Combo11->addItems(donors);
}

QString AdmissionLabTab::donorName() const { return optDonor->isChecked() ? Combo11->currentText() : QString(); }

void AdmissionLabTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{txtTestCode, cmdLookUp, txtTestName, txtPrice, cmdAddTest, cmdClearTest,
                                                       cmdDeleteTest, cmdNewOrder, optPatient, optDonor})
        w->setEnabled(enabled);
    txtTestDisc->setEnabled(enabled && !m_desk.isSehatCard() && hasRight(Right::AdmissionDiscount));
    // The order's save is the laboratory's, under the reception's right, as at the reception.
    cmdSaveLab->setEnabled(enabled && hasRight(Right::ReceptionSave));
    MsLab->setEditingAllowed(enabled && hasRight(Right::AdmissionSave));
}

void AdmissionLabTab::showNet() { txtTestNet->setText((amountIn(txtPrice) - amountIn(txtTestDisc)).toString(0)); }

void AdmissionLabTab::hidePickList() {
    MsTestList->Clear();
    MsTestList->hide();
}

void AdmissionLabTab::focusAfterPick() { (cmdAddTest->isEnabled() ? cmdAddTest : cmdClearTest)->setFocus(); }

void AdmissionLabTab::showTest(int sno, const QString &code, const QString &name, const QString &price) {
    txtTestCode->setText(code);
    txtTestName->setText(name);
    const db::Money p = db::Money::fromString(price.trimmed().isEmpty() ? QStringLiteral("0") : price);
    txtPrice->setText(p.toString(0));
    txtPrice->setReadOnly(p > db::Money());  // a test without a price is priced here
    txtTestDisc->setText(QStringLiteral("0"));
    showNet();
}

void AdmissionLabTab::LookUp() {
    frame::guardField(txtTestCode, [this] {
        const QString typed = txtTestCode->text().trimmed();
        if (typed.isEmpty()) return;
        frame::FillGrid(reception::testSearch(typed), MsTestList);
        const int found = MsTestList->Rows() - 1;
        if (found == 0) {
            hidePickList();
            txtTestCode->setFocus();
            return;
        }
        if (found == 1) {
            showTest(MsTestList->TextMatrix(1, labgrid::ListSno).toInt(), MsTestList->TextMatrix(1, labgrid::ListCode), MsTestList->TextMatrix(1, labgrid::ListName),
                     MsTestList->TextMatrix(1, labgrid::ListPrice));
            hidePickList();
            focusAfterPick();
            return;
        }
        MsTestList->setColWidth(0, 0);
        MsTestList->setColWidths(1, {600, 990, 3565, 735});
        MsTestList->show();
        MsTestList->setFocus();
        MsTestList->setCurrentCell(0, labgrid::ListName);
    });
}

void AdmissionLabTab::PickList_Take() {
    frame::guard([this] {
        const int row = MsTestList->Row();
        if (row < 1 || row >= MsTestList->Rows()) return;
        showTest(MsTestList->TextMatrix(row, labgrid::ListSno).toInt(), MsTestList->TextMatrix(row, labgrid::ListCode), MsTestList->TextMatrix(row, labgrid::ListName),
                 MsTestList->TextMatrix(row, labgrid::ListPrice));
        hidePickList();
        focusAfterPick();
    });
}

void AdmissionLabTab::Clear_Click() {
    txtTestCode->clear();
    txtTestName->clear();
    for (QLineEdit *box : {txtPrice, txtTestDisc, txtTestNet}) box->setText(QStringLiteral("0"));
    if (txtTestCode->isEnabled()) txtTestCode->setFocus();
}

void AdmissionLabTab::Add_Click() {
    frame::guardField(txtTestCode, [this] {
        const QString prNo = m_desk.visit().prNo;
        const QString code = txtTestCode->text().trimmed();
        if (code.isEmpty()) return;
        const std::optional<reception::CatalogueTest> test = reception::catalogueTest(code);
        if (!test) {
            ui::message(QStringLiteral("The Test with Code : ") + code + QStringLiteral("' does not exist. Please enter correct code."),
                        QStringLiteral("Invalid test"), ui::Icon::Critical);
            txtTestCode->setFocus();
            return;
        }
        // No order in hand (none loaded yet): the lines start a new one under the expected number.
        if (txtLabNo->text().trimmed().isEmpty() || m_labNo == 0) {
            showLabNumber(m_lab.orders().expectedNumber());
            m_isNewOrder = true;
        }
        if (amountIn(txtPrice) < amountIn(txtTestDisc)) {
            ui::message(QStringLiteral("Discount should not be greater that total price."), QStringLiteral("Discount??"), ui::Icon::Critical);
            txtTestDisc->setFocus();
            return;
        }
        if (m_lab.orders().hasTest(prNo, code) &&
            ui::questionDefaultNo(QStringLiteral("This test is already entered. Do you want to add another test?"), QStringLiteral("Duplicate"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        LabTestEntry e;
        e.prNo = prNo;
        e.order = m_labNo;
        e.account = Text14->text().left(5).trimmed().toInt();
        e.code = code;
        e.name = txtTestName->text().trimmed();
        e.price = amountIn(txtPrice).roundedToUnits();
        e.discount = amountIn(txtTestDisc);
        e.tsno = test->sno;
        m_lab.add(e, frame::openSession(frame::CashDesk::Admission), ui::Clock::today());
        RefreshLabGrid();
        m_listSaved = false;
        cmdClearTest->setFocus();
    });
}

reception::LabLine AdmissionLabTab::lineAt(int row) const {
    reception::LabLine l;
    l.account = MsLab->value(row, labgrid::ActNo).toInt();
    l.code = MsLab->value(row, labgrid::Code);
    l.name = MsLab->value(row, labgrid::Title);
    l.session = MsLab->value(row, labgrid::Session).toInt();
    l.serial = MsLab->value(row, labgrid::Serial).toInt();
    l.token = MsLab->value(row, labgrid::Token);
    l.saved = MsLab->value(row, labgrid::Batch).toInt() == 1;
    return l;
}

void AdmissionLabTab::Delete_Click() {
    frame::guard([this] {
        const int row = MsLab->currentRow();
        if (row < 0 || row >= MsLab->rowCount()) return;
        const QString prNo = m_desk.visit().prNo;
        const reception::LabLine line = lineAt(row);
        switch (m_lab.removal(prNo, m_labNo, line)) {
        case LabRemoval::OtherSession:
            ui::message(QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        case LabRemoval::ResultEntered:
            ui::message(reception::ResultEnteredText, QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        case LabRemoval::Allowed:
            break;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected test entry?"), QStringLiteral("Delete"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        m_lab.remove(prNo, m_labNo, line);
        if (line.saved) m_removed << line.token;
        RefreshLabGrid();
        m_listSaved = false;
        cmdSaveLab->setEnabled(m_enabled && hasRight(Right::ReceptionSave));
    });
}

void AdmissionLabTab::NewOrder_Click() {
    frame::guard([this] {
        m_lab.abandonUnsaved(m_labNo);
        showLabNumber(m_lab.orders().expectedNumber());
        Clear_Click();
        m_lab.orders().clear();
        m_removed.clear();
        RefreshLabGrid();
        m_listSaved = false;
        m_isNewOrder = true;
    });
}

void AdmissionLabTab::Save_Click() {
    frame::guard([this] {
        LabOrderSave o;
        o.prNo = m_desk.visit().prNo;
        o.order = m_labNo;
        o.isNew = m_isNewOrder || m_labNo == 0;
        o.consultant = m_desk.consultant();
        o.labToken = m_voucherToken;  // blank: the save draws it
        o.price = amountIn(txtPrice);
        o.discount = amountIn(txtTestDisc);
        o.donor = optDonor->isChecked();
        const QString donorName = Combo11->currentText().trimmed();
        o.displayName = o.donor && !donorName.isEmpty() ? donorName : m_desk.patientName();
        o.removedTokens = m_removed;
        const frame::SaveOutcome<reception::SavedCharges> outcome =
            reception::saveCharges(m_lab.document(o), frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        const int order = outcome.saved() ? outcome.saved()->labNo : 0;
        if (order == 0) return;  // nothing was in the list
        keepVoucherToken(outcome.saved()->voucherToken);
        showLabNumber(order);
        m_removed.clear();
        RefreshLabGrid();
        ListLabNumbers();
        ui::message(QStringLiteral("Record Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_isNewOrder = false;
        m_desk.ledgerChanged();
        m_listSaved = true;
    });
}

void AdmissionLabTab::TestFor_Click() { Combo11->setEnabled(optDonor->isChecked()); }

void AdmissionLabTab::RefreshLabGrid() {
    const QString prNo = m_desk.visit().prNo;
    MsLab->setOpenSession(frame::openSession(frame::CashDesk::Admission));
    MsLab->load(m_lab.orders().FillLabGrid(prNo));
    txtLabTotal->setText(MsLab->total().toString(0));
    const AdmissionAccount::TestFor testFor = MsLab->rowCount() == 0 ? AdmissionAccount::TestFor{}
                                                                      : AdmissionAccount(frame::session().computerName).testFor(prNo, m_labNo);
    (testFor.donor ? optDonor : optPatient)->setChecked(true);
    QComboBox *donor = Combo11;
    if (testFor.donor) {
        if (donor->findText(testFor.donorName) < 0) donor->addItem(testFor.donorName);
        donor->setCurrentIndex(donor->findText(testFor.donorName));
    }
    TestFor_Click();
}

void AdmissionLabTab::ListLabNumbers() {
    lstLabNo->clear();
    const QList<int> numbers = AdmissionAccount(frame::session().computerName).labNumbers(m_desk.visit().prNo);
    m_lastLabNo = numbers.isEmpty() ? 0 : numbers.last();
    if (m_lastLabNo > 0)
        for (int n : numbers) lstLabNo->addItem(QString::number(n));
}

void AdmissionLabTab::LabList_DblClick() {
    frame::guard([this] {
        const QListWidgetItem *item = lstLabNo->currentItem();
        if (!item) return;
        m_desk.loadAccount(item->text().toInt());
    });
}

}  // namespace inpatient
