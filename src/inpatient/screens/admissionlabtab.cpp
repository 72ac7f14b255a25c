#include "inpatient/screens/admissionlabtab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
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
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/admissionlab.h"
#include "inpatient/admissionstore.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/typedamount.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "inpatient/screens/listedchargepolicy.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// The pick list's columns after its counter: SNO, Code, Name, Price.
constexpr int ListCode = 2, ListName = 3, ListPrice = 4;

reception::LabLine labLineOf(const reception::ChargeLine &line) {
    reception::LabLine l;
    l.serial = line.serial;
    l.account = line.account;
    l.code = line.code;
    l.name = line.details;
    l.price = line.price;
    l.discount = line.discount;
    l.tsno = line.tsno;
    l.session = line.session;
    l.prints = line.prints;
    l.token = line.token;
    l.saved = line.stored;
    return l;
}

}  // namespace

// The stay's laboratory order: tests added from the catalogue (each announced to the laboratory
// at once, so its work row and alert are written as it is added), a discount typed on a line
// of the open session, a test with an entered result or of a closed session not removed, and the
// save of the order whatever changed (its header takes the entry row's amounts and the donor).
class LabPolicy final : public ListedChargePolicy {
public:
    explicit LabPolicy(AdmissionLabTab &tab) : ListedChargePolicy(tab, parts(tab)), m_tab(tab), m_lab(frame::session().computerName) {
        lines().setLocked([this](const reception::ChargeLine &line) { return ofClosedSession(line) || !discountsTyped(); });
        QObject::connect(&lines(), &frame::LinesModel::lineReplaced, &tab, [this](int number) {
            const reception::ChargeLine &line = lines().line(number);
            m_lab.orders().setDiscount(prNo(), line.token, line.discount);
            m_tab.m_listSaved = false;
        });
    }

    AdmissionLab &lab() { return m_lab; }

    void loadWorkRows() {
        std::vector<reception::ChargeLine> loaded;
        for (const reception::LabLine &line : m_lab.orders().lines(prNo())) loaded.push_back(reception::labChargeLine(line, prNo()));
        load(std::move(loaded));
    }

    void addTest(const LabTestEntry &entry) {
        const reception::LabLine added = m_lab.add(entry, frame::openSession(frame::CashDesk::Admission), ui::Clock::today());
        lines().add(reception::labChargeLine(added, prNo()));
    }

    void removeTest(int number) {
        if (number < 1 || !mayRemove(number)) return;
        const reception::LabLine line = labLineOf(lines().line(number));
        if (m_lab.removal(prNo(), m_tab.m_labNo, line) == LabRemoval::ResultEntered) {
            ui::message(reception::ResultEnteredText, QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected test entry?"), QStringLiteral("Delete"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        m_lab.remove(prNo(), m_tab.m_labNo, line);
        desk().deleteLine(number, {});
    }

    reception::ChargeDocument documentHeader() const override {
        reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Laboratory, prNo(),
                                                                m_tab.m_voucherToken, m_tab.m_desk.consultant());
        d.labNo = m_tab.m_labNo;
        reception::LabOrderHeader order;
        order.isNew = m_tab.m_isNewOrder || m_tab.m_labNo == 0;
        order.price = amountIn(m_tab.price);
        order.discount = amountIn(m_tab.discount);
        order.donor = m_tab.forDonor->isChecked();
        const QString donorName = m_tab.donors->currentText().trimmed();
        order.patientName = order.donor && !donorName.isEmpty() ? donorName : m_tab.m_desk.patientName();
        order.alertOrder = m_tab.m_labNo;
        order.shortResultKeys = true;
        d.order = order;
        return d;
    }
    // The order is saved whenever asked: its header takes the entry row and the donor as they are.
    std::optional<frame::ShownRefusal> check(const reception::ChargeDocument &) override {
        if (prNo().trimmed().isEmpty()) return frame::ShownRefusal{};
        return std::nullopt;
    }
    void afterSave(const reception::SavedCharges &saved) override {
        m_tab.keepVoucherToken(saved.voucherToken);
        loadWorkRows();  // renumbered and taken by the order, as the save left them
        if (saved.labNo == 0) return;  // the order lost its last test
        m_tab.showLabNumber(saved.labNo);
        m_tab.ListLabNumbers();
        ui::message(QStringLiteral("Record Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_tab.m_isNewOrder = false;
        m_tab.m_desk.ledgerChanged();
        m_tab.m_listSaved = true;
    }
    void linesChanged() override {
        m_tab.total->setText(total().toString(0));
        m_tab.receipt->showPrintable(lines().lineCount() > 0);
    }

private:
    QString prNo() const { return m_tab.m_desk.visit().prNo; }
    bool discountsTyped() const { return m_tab.m_enabled && hasRight(Right::AdmissionSave); }

    static reception::ChargeDeskParts parts(AdmissionLabTab &tab) {
        using reception::ChargeLine;
        return {.desk = reception::ChargeDesk::Admission,
                .kind = reception::ChargeKind::Laboratory,
                .columns = {frame::fieldColumn("ACTNo", 800, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                            frame::fieldColumn("Code", 825, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::code),
                            frame::fieldColumn("AccTitle", 4700, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                            reception::priceColumn("Price", 800),
                            reception::editableDiscountColumn("Disc", 600, QStringLiteral("Extra Large Discount."),
                                                              QStringLiteral("Extra Lanrge Disc"), Qt::AlignCenter),
                            reception::netColumn("Net", 800),
                            frame::fieldColumn("TSNO", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::tsno),
                            frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                            frame::fieldColumn("SNO", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::serial),
                            frame::fieldColumn("Prints", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::prints),
                            frame::fieldColumn("TmpRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token)},
                .picker = {.code = tab.entryCode},
                .controls = {.code = tab.entryCode, .grid = tab.lines},
                .settings = listedSettings()};
    }

    AdmissionLabTab &m_tab;
    AdmissionLab m_lab;
};

AdmissionLabTab::AdmissionLabTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("AdmissionLabTab"));
    build();
    m_policy = std::make_unique<LabPolicy>(*this);
}

AdmissionLabTab::~AdmissionLabTab() = default;

void AdmissionLabTab::build() {
    frame::Form f(this);
    testCode = f.lineEdit("txtTestCode", "Code:");
    lookUpButton = f.button("cmdLookUp", QStringLiteral("..."));
    lookUpButton->setAccessibleName(QStringLiteral("Look up"));
    testName = f.lineEdit("txtTestName", "Test Name:");
    price = f.lineEdit("txtPrice", "Price:");
    discount = f.lineEdit("txtTestDisc", "Disc:");
    net = f.lineEdit("txtTestNet", "Net:");
    net->setReadOnly(true);
    labNumber = f.lineEdit("txtLabNo", "Lab #");
    labNumber->setReadOnly(true);
    addButton = f.button("cmdAddTest", QStringLiteral("Add"));
    clearButton = f.button("cmdClearTest", QStringLiteral("Clear"));
    clearButton->setToolTip(QStringLiteral("Clear the above list"));
    deleteButton = f.button("cmdDeleteTest", QStringLiteral("Delete"));
    deleteButton->setToolTip(QStringLiteral("Delete the selected test in list above"));
    newOrderButton = f.button("cmdNewOrder", QStringLiteral("New"));
    newOrderButton->setToolTip(QStringLiteral("Clear the above list"));
    saveButton = f.button("cmdSaveLab", QStringLiteral("Save"));
    saveButton->setToolTip(QStringLiteral("Save the above tasks"));
    forPatient = f.option("optPatient", QStringLiteral("Patient"));
    forDonor = f.option("optDonor", QStringLiteral("Blood Donar"));
    forPatient->setChecked(true);
    testList = f.listGrid(QStringLiteral("MsTestList"), QStringLiteral("Tests found"));
    testList->hide();
    labNumbers = f.listBox("lstLabNo", frame::Caption::unlabelled(QStringLiteral("Laboratory numbers")));
    lines = f.gridView("MsLab", frame::Caption::unlabelled(QStringLiteral("Tests of the order")));
    // Several tests may be chosen for the receipt.
    lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    total = f.lineEdit("txtLabTotal", "TOTAL:");
    total->setReadOnly(true);
    for (QLineEdit *box : {price, discount, net, total}) box->setAlignment(Qt::AlignRight);
    accountHead = f.lineEdit("Text14", "Account Head:");
    accountHead->setReadOnly(true);
    donors = f.comboBox("Combo11", frame::Caption::unlabelled("Second Blood Donar"));
    donors->setEditable(false);
    entryCode = new QLineEdit(this);
    entryCode->hide();
    auto *testFor = new QLabel(QStringLiteral("Test For:"), this);
    receipt = new AdmissionLabReceipt(m_desk, *this, this);

    auto *head = new QHBoxLayout;
    head->addWidget(frame::Form::captionLabel(accountHead));
    head->addWidget(accountHead, 2);
    head->addWidget(frame::Form::captionLabel(labNumber));
    head->addWidget(labNumber);
    head->addWidget(newOrderButton);
    head->addWidget(testFor);
    head->addWidget(forPatient);
    head->addWidget(forDonor);
    head->addWidget(donors, 1);
    auto *entry = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{testCode, testName, price, discount, net}) {
        entry->addWidget(frame::Form::captionLabel(w));
        entry->addWidget(w, w == testName ? 3 : 1);
        if (w == testCode) entry->addWidget(lookUpButton);
    }
    entry->addWidget(addButton);
    entry->addWidget(clearButton);
    auto *listed = new QHBoxLayout;
    listed->addWidget(lines, 5);
    listed->addWidget(labNumbers, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(saveButton);
    bottom->addWidget(deleteButton);
    bottom->addWidget(receipt);
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(total));
    bottom->addWidget(total);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(entry);
    layout->addWidget(testList, 2);
    layout->addLayout(listed, 3);
    layout->addLayout(bottom);

    for (QWidget *w : std::initializer_list<QWidget *>{testCode, testList, addButton, clearButton, newOrderButton}) w->installEventFilter(this);
    frame::applyFieldConventions(this, {{.field = testName, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = discount, .filter = frame::KeyFilter::DigitsOnly}});

    connect(lookUpButton, &QPushButton::clicked, this, &AdmissionLabTab::LookUp);
    connect(addButton, &QPushButton::clicked, this, &AdmissionLabTab::Add_Click);
    connect(clearButton, &QPushButton::clicked, this, &AdmissionLabTab::Clear_Click);
    connect(deleteButton, &QPushButton::clicked, this, &AdmissionLabTab::Delete_Click);
    connect(newOrderButton, &QPushButton::clicked, this, &AdmissionLabTab::NewOrder_Click);
    connect(saveButton, &QPushButton::clicked, this, &AdmissionLabTab::Save_Click);
    connect(forPatient, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(forDonor, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(labNumbers, &QListWidget::itemDoubleClicked, this, [this] { LabList_DblClick(); });
    connect(testList, &QTableWidget::cellDoubleClicked, this, [this] { PickList_Take(); });
    connect(discount, &QLineEdit::textChanged, this, [this] { showNet(); });
    connect(net, &QLineEdit::textChanged, this, [this] {
        if (net->text() != (amountIn(price) - amountIn(discount)).toString(0)) showNet();
    });
    connect(price, &QLineEdit::textEdited, this, [this] { showNet(); });
}

bool AdmissionLabTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (watched == testCode && enter) {
        if (!testCode->text().trimmed().isEmpty()) LookUp();
        return true;
    }
    if (watched == testList) {
        if (enter) {
            PickList_Take();
        } else if (key == Qt::Key_Escape) {
            hidePickList();
            testCode->setFocus();
        } else if (key != Qt::Key_Up && key != Qt::Key_Down) {
            focusAfterPick();
        } else {
            return QWidget::eventFilter(watched, event);
        }
        return true;
    }
    if (enter && (watched == addButton || watched == clearButton || watched == newOrderButton)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void AdmissionLabTab::showLabNumber(int number) {
    m_labNo = number;
    labNumber->setText(QString::number(number));
}

void AdmissionLabTab::reset() {
    showLabNumber(m_policy->lab().orders().expectedNumber());
    m_isNewOrder = true;
    m_listSaved = true;
    m_lastLabNo = 0;
    m_voucherToken.clear();
    m_policy->load({});
    Clear_Click();
    hidePickList();
    labNumbers->clear();
    accountHead->setText(AdmissionStore().sectionHead());
}

void AdmissionLabTab::orderLoaded(int labNo) {
    showLabNumber(labNo);
    m_isNewOrder = false;
    // The PR number's laboratory token when it has one; none: the first save draws it.
    m_voucherToken = AdmissionAccount(frame::session().computerName).laboratoryToken(m_desk.visit().prNo);
}

void AdmissionLabTab::newOrder() {
    showLabNumber(m_policy->lab().orders().expectedNumber());
    m_isNewOrder = true;
}

void AdmissionLabTab::abandonUnsaved() { m_policy->lab().abandonUnsaved(m_labNo); }

void AdmissionLabTab::keepVoucherToken(const QString &token) {
    if (!token.isEmpty()) m_voucherToken = token;
}

void AdmissionLabTab::showDonors(const QStringList &names) {
    donors->clear();
    donors->addItems(names);
}

QString AdmissionLabTab::donorName() const { return forDonor->isChecked() ? donors->currentText() : QString(); }

QList<int> AdmissionLabTab::chosenSerials() const {
    const reception::ChargeLines &typed = m_policy->lines();
    QList<int> serials;
    for (const QModelIndex &index : lines->selectionModel()->selectedRows())
        if (const int number = typed.numberAtRow(index.row()); number > 0) serials << typed.line(number).serial;
    if (serials.isEmpty())
        if (const int number = typed.numberAtRow(lines->Row() - 1); number > 0) serials << typed.line(number).serial;
    return serials;
}

int AdmissionLabTab::lineCount() const { return m_policy->lines().lineCount(); }

void AdmissionLabTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{testCode, lookUpButton, testName, price, addButton, clearButton, deleteButton,
                                                       newOrderButton, forPatient, forDonor})
        w->setEnabled(enabled);
    discount->setEnabled(enabled && !m_desk.isSehatCard() && hasRight(Right::AdmissionDiscount));
    // The order's save is the laboratory's, under the reception's right, as at the reception.
    saveButton->setEnabled(enabled && hasRight(Right::ReceptionSave));
}

void AdmissionLabTab::showNet() { net->setText((amountIn(price) - amountIn(discount)).toString(0)); }

void AdmissionLabTab::hidePickList() {
    testList->Clear();
    testList->hide();
}

void AdmissionLabTab::focusAfterPick() { (addButton->isEnabled() ? addButton : clearButton)->setFocus(); }

void AdmissionLabTab::showTest(const QString &code, const QString &name, const QString &typedPrice) {
    testCode->setText(code);
    testName->setText(name);
    const db::Money p = db::Money::fromString(typedPrice.trimmed().isEmpty() ? QStringLiteral("0") : typedPrice);
    price->setText(p.toString(0));
    price->setReadOnly(p > db::Money());  // a test without a price is priced here
    discount->setText(QStringLiteral("0"));
    showNet();
}

void AdmissionLabTab::LookUp() {
    frame::guardField(testCode, [this] {
        const QString typed = testCode->text().trimmed();
        if (typed.isEmpty()) return;
        frame::FillGrid(reception::testSearch(typed), testList);
        const int found = testList->Rows() - 1;
        if (found == 0) {
            hidePickList();
            testCode->setFocus();
            return;
        }
        if (found == 1) {
            showTest(testList->TextMatrix(1, ListCode), testList->TextMatrix(1, ListName), testList->TextMatrix(1, ListPrice));
            hidePickList();
            focusAfterPick();
            return;
        }
        testList->setColWidth(0, 0);
        testList->setColWidths(1, {600, 990, 3565, 735});
        testList->show();
        testList->setFocus();
        testList->setCurrentCell(0, ListName);
    });
}

void AdmissionLabTab::PickList_Take() {
    frame::guard([this] {
        const int row = testList->Row();
        if (row < 1 || row >= testList->Rows()) return;
        showTest(testList->TextMatrix(row, ListCode), testList->TextMatrix(row, ListName), testList->TextMatrix(row, ListPrice));
        hidePickList();
        focusAfterPick();
    });
}

void AdmissionLabTab::Clear_Click() {
    testCode->clear();
    testName->clear();
    for (QLineEdit *box : {price, discount, net}) box->setText(QStringLiteral("0"));
    if (testCode->isEnabled()) testCode->setFocus();
}

void AdmissionLabTab::Add_Click() {
    frame::guardField(testCode, [this] {
        const QString prNo = m_desk.visit().prNo;
        const QString code = testCode->text().trimmed();
        if (code.isEmpty()) return;
        const std::optional<reception::CatalogueTest> test = reception::catalogueTest(code);
        if (!test) {
            ui::message(QStringLiteral("The Test with Code : ") + code + QStringLiteral("' does not exist. Please enter correct code."),
                        QStringLiteral("Invalid test"), ui::Icon::Critical);
            testCode->setFocus();
            return;
        }
        // No order in hand (none loaded yet): the lines start a new one under the expected number.
        if (labNumber->text().trimmed().isEmpty() || m_labNo == 0) {
            showLabNumber(m_policy->lab().orders().expectedNumber());
            m_isNewOrder = true;
        }
        if (amountIn(price) < amountIn(discount)) {
            ui::message(QStringLiteral("Discount should not be greater that total price."), QStringLiteral("Discount??"), ui::Icon::Critical);
            discount->setFocus();
            return;
        }
        const std::vector<reception::ChargeLine> &typed = m_policy->lines().lines();
        const bool twice = std::any_of(typed.begin(), typed.end(), [&](const reception::ChargeLine &l) {
            return l.code.compare(code, Qt::CaseInsensitive) == 0;
        });
        if (twice && ui::questionDefaultNo(QStringLiteral("This test is already entered. Do you want to add another test?"),
                                           QStringLiteral("Duplicate"), ui::Icon::Question) != ui::Answer::Yes)
            return;
        LabTestEntry e;
        e.prNo = prNo;
        e.order = m_labNo;
        e.account = accountHead->text().left(5).trimmed().toInt();
        e.code = code;
        e.name = testName->text().trimmed();
        e.price = amountIn(price).roundedToUnits();
        e.discount = amountIn(discount);
        e.tsno = test->sno;
        m_policy->addTest(e);
        m_listSaved = false;
        clearButton->setFocus();
    });
}

void AdmissionLabTab::Delete_Click() {
    frame::guard([this] {
        const int before = m_policy->lines().lineCount();
        m_policy->removeTest(m_policy->lines().numberAtRow(lines->Row() - 1));
        if (m_policy->lines().lineCount() == before) return;
        m_listSaved = false;
        saveButton->setEnabled(m_enabled && hasRight(Right::ReceptionSave));
    });
}

void AdmissionLabTab::NewOrder_Click() {
    frame::guard([this] {
        m_policy->lab().abandonUnsaved(m_labNo);
        showLabNumber(m_policy->lab().orders().expectedNumber());
        Clear_Click();
        m_policy->lab().orders().clear();
        m_policy->load({});
        m_listSaved = false;
        m_isNewOrder = true;
    });
}

void AdmissionLabTab::Save_Click() { m_policy->desk().Save(); }

void AdmissionLabTab::TestFor_Click() { donors->setEnabled(forDonor->isChecked()); }

void AdmissionLabTab::RefreshLabGrid() {
    frame::guard([this] {
        m_policy->loadWorkRows();
        const AdmissionAccount::TestFor testFor = lineCount() == 0 ? AdmissionAccount::TestFor{}
                                                                   : AdmissionAccount(frame::session().computerName).testFor(m_desk.visit().prNo, m_labNo);
        (testFor.donor ? forDonor : forPatient)->setChecked(true);
        if (testFor.donor) {
            if (donors->findText(testFor.donorName) < 0) donors->addItem(testFor.donorName);
            donors->setCurrentIndex(donors->findText(testFor.donorName));
        }
        TestFor_Click();
    });
}

void AdmissionLabTab::ListLabNumbers() {
    labNumbers->clear();
    const QList<int> numbers = AdmissionAccount(frame::session().computerName).labNumbers(m_desk.visit().prNo);
    m_lastLabNo = numbers.isEmpty() ? 0 : numbers.last();
    if (m_lastLabNo > 0)
        for (int n : numbers) labNumbers->addItem(QString::number(n));
}

void AdmissionLabTab::LabList_DblClick() {
    frame::guard([this] {
        const QListWidgetItem *item = labNumbers->currentItem();
        if (!item) return;
        m_desk.loadAccount(item->text().toInt());
    });
}

}  // namespace inpatient
