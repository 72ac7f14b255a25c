/*
 * Runs the laboratory order of the stay on screen: tests are looked up by code, added to a grid of
 * lines, discounted or removed, then saved. StayLabPolicy holds the order and its lines under the
 * reception's rules and writes results back to the tab's widgets, while the tab turns clicks and
 * keys into calls on the policy. A found test passes from the pick list through takeTest() into
 * the entry row, Add_Click() makes it a line, and a save ends in orderSaved(). The two share
 * m_listSaved, which tells whether the lines have unsaved changes, and m_voucherToken, which a
 * save may fill.
 */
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

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/admissionstore.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "reception/screens/laboratorypolicy.h"
#include "platform/ui/ui.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// The pick list's columns after its counter: SNO, Code, Name, Price.
constexpr int ListCode = 2, ListName = 3, ListPrice = 4;

}  // namespace

// The stay's laboratory order on the reception's laboratory policy: the tests found in the tab's
// own pick list, each announced to the laboratory at once; the title of "Account Head:"; the
// order's header naming the patient or the donor, its alerts written under the number shown; a
// discount typed on a line of the open session only while the charge controls are on; the order
// saved whenever asked (its header takes the entry row's amounts and the donor as they are).
class StayLabPolicy final : public reception::LaboratoryPolicy {
public:
    // The base class is built before m_tab is set, so parts() and entry() are static and read the
    // tab passed in. They copy its widget pointers, which must therefore exist by now.
    explicit StayLabPolicy(AdmissionLabTab &tab)
        : LaboratoryPolicy(tab, parts(tab),
                           entry(tab)),
          m_tab(tab) {
        // The policy's own picker is never allowed here: takeTest() hands it the test chosen in
        // the tab's pick list instead.
        picker().setAllowed([] { return false; });
        // The rule reads m_enabled and the right when it is called, so setChargeControls() has
        // nothing more to do to lock or free the discounts on the grid.
        lines().setLocked([this](const reception::ChargeLine &line) { return ofClosedSession(line) || !discountsTyped(); });
        QObject::connect(&lines(), &frame::LinesModel::lineReplaced, &tab, [this] {
            if (!m_counting) m_tab.m_listSaved = false;
        });
    }

    // A count is no change of the list: a receipt may print again.
    void testsCounted(const QList<int> &serials) {
        // The lineReplaced handler runs directly inside testsPrinted(), so lines replaced by the
        // count find this flag set and leave m_listSaved as it was.
        m_counting = true;
        testsPrinted(serials);
        m_counting = false;
    }

    // The entry row stays as typed while lines are loaded and saved: only "Clear" empties it.
    void clearEntry() override {}
    // A value returned here is a refusal, nullopt lets the order pass. For a blank PR number the
    // refusal is a default one, given no text of its own.
    std::optional<frame::ShownRefusal> check(const reception::ChargeDocument &) override {
        if (prNo().trimmed().isEmpty()) return frame::ShownRefusal{};
        return std::nullopt;
    }
    void linesChanged() override {
        m_tab.total->setText(total().toString(0));
        m_tab.receipt->showPrintable(lines().lineCount() > 0);
    }

protected:
    // Built anew on each call, so the PR number, consultant and donor choice are those of that
    // moment. The voucher token may still be empty; orderSaved() then keeps the one the save
    // returns.
    reception::ChargeDocument visitDocument() const override {
        reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Laboratory, prNo(),
                                                                m_tab.m_voucherToken, m_tab.m_desk.consultant());
        reception::LabOrderHeader order;
        order.donor = m_tab.forDonor->isChecked();
        const QString donorName = m_tab.donors->currentText().trimmed();
        // With the donor option on but the donor box blank, the order carries the patient's name
        // while its donor flag stays true.
        order.patientName = order.donor && !donorName.isEmpty() ? donorName : m_tab.m_desk.patientName();
        order.alertOrder = orderNumber();
        order.shortResultKeys = true;
        d.order = order;
        return d;
    }
    // The account number is read from the first five characters of the title, so it must be padded
    // or fill them: "12345 Lab" gives 12345 and "120   Lab" gives 120, but "12 - Lab" leaves "12
    // -", which is no number and gives 0. An empty title gives 0 too.
    int account() const override { return m_tab.accountHead->text().left(5).trimmed().toInt(); }
    bool announceAtOnce() const override { return true; }
    // The token is kept before labNo is looked at, so it also survives a save that leaves no
    // order; that case ends without a message and without reading the ledger again.
    void orderSaved(const reception::SavedCharges &saved) override {
        m_tab.keepVoucherToken(saved.voucherToken);
        if (saved.labNo == 0) return;  // the order lost its last test
        m_tab.ListLabNumbers();
        ui::message(QStringLiteral("Record Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_tab.m_desk.ledgerChanged();
        // Set last, after ledgerChanged(), so that a line replaced while the screen reads its
        // ledger again cannot leave the saved list marked as changed.
        m_tab.m_listSaved = true;
    }

private:
    QString prNo() const { return m_tab.m_desk.visit().prNo; }
    bool discountsTyped() const { return m_tab.m_enabled && hasRight(Right::AdmissionSave); }

public:
    // The entry row as the tab built it.
    static reception::TestEntry entry(const AdmissionLabTab &tab) {
        return {tab.testCode, tab.lookUpButton, tab.testName, tab.price, tab.discount, tab.net, tab.addButton, tab.clearButton, tab.labNumber};
    }

private:
    // The code box given to both the picker and the desk is the hidden entryCode, not the visible
    // testCode, whose Enter key eventFilter() handles. The save button is set by the tab, in
    // setChargeControls() and Delete_Click().
    static reception::ChargeDeskParts parts(AdmissionLabTab &tab) {
        return {.desk = reception::ChargeDesk::Admission,
                .kind = reception::ChargeKind::Laboratory,
                .columns = reception::laboratoryColumns(QStringLiteral("Extra Lanrge Disc")),
                .picker = frame::PickerControls().code(tab.entryCode),
                .controls = frame::DeskControls().code(tab.entryCode).grid(tab.lines),
                .settings = reception::chargeTabSettings(reception::SaveButton::SetByTab)};
    }

    AdmissionLabTab &m_tab;
    // True only while testsCounted() runs.
    bool m_counting = false;
};

AdmissionLabTab::AdmissionLabTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("AdmissionLabTab"));
    build();
    // Comes after build(), because the policy's constructor takes the widget pointers that build()
    // fills; before it they are null.
    m_policy = std::make_unique<StayLabPolicy>(*this);
}

// Defined here and not in the header, where StayLabPolicy is only declared: unique_ptr needs the
// full class to delete it. The policy goes before the child widgets, which QWidget's destructor
// deletes afterwards.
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
    labNumber = f.lineEdit("txtLabNo", "Lab #");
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
    total->setAlignment(Qt::AlignRight);
    // entry() copies the pointers as they stand, so the entry row's fields and buttons must all be
    // created above this line.
    const reception::TestEntry row = StayLabPolicy::entry(*this);
    reception::layOutLabTab(*this, {.head = head, .entry = &row, .pickList = testList, .lines = lines, .orders = labNumbers, .total = total,
                                    .linesShare = 5, .bottomButtons = {saveButton, deleteButton, receipt}});

    // A push button answers Space by itself but not Enter in a plain widget, so the buttons are
    // watched here along with the code box and the pick list.
    for (QWidget *w : std::initializer_list<QWidget *>{testCode, testList, addButton, clearButton, newOrderButton}) w->installEventFilter(this);
    frame::applyFieldConventions(this, {{.field = testName, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = discount, .filter = frame::KeyFilter::DigitsOnly}});

    connect(lookUpButton, &QPushButton::clicked, this, &AdmissionLabTab::LookUp);
    connect(addButton, &QPushButton::clicked, this, &AdmissionLabTab::Add_Click);
    connect(clearButton, &QPushButton::clicked, this, &AdmissionLabTab::Clear_Click);
    connect(deleteButton, &QPushButton::clicked, this, &AdmissionLabTab::Delete_Click);
    connect(newOrderButton, &QPushButton::clicked, this, &AdmissionLabTab::NewOrder_Click);
    connect(saveButton, &QPushButton::clicked, this, &AdmissionLabTab::Save_Click);
    // clicked is not sent when code calls setChecked(), so whoever switches the option in code
    // must call TestFor_Click() as well, as RefreshLabGrid() does.
    connect(forPatient, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(forDonor, &QRadioButton::clicked, this, &AdmissionLabTab::TestFor_Click);
    connect(labNumbers, &QListWidget::itemDoubleClicked, this, [this] { LabList_DblClick(); });
    connect(testList, &QTableWidget::cellDoubleClicked, this, [this] { PickList_Take(); });
}

// Returning true swallows the key. Enter in the code box is swallowed even when the box is blank.
// In the pick list Enter takes the row, Escape closes the list, and Up and Down go on to the grid;
// any other key is swallowed and moves the focus to "Add" or "Clear".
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

int AdmissionLabTab::labNo() const { return m_policy->orderNumber(); }
bool AdmissionLabTab::isNewOrder() const { return m_policy->orderIsNew(); }

// Brings the tab back to a state without a stay. The account head is read again because account()
// takes the order's account number from its text.
void AdmissionLabTab::reset() {
    m_policy->startOrder(reception::ChargePolicy::WorkRowsCopied::Yes);  // the reset alone leaves the work rows
    // Follows startOrder(), so a line replaced while the new order starts cannot leave the empty
    // list marked as changed.
    m_listSaved = true;
    m_lastLabNo = 0;
    m_voucherToken.clear();
    Clear_Click();
    hidePickList();
    labNumbers->clear();
    accountHead->setText(AdmissionStore().sectionHead());
}

void AdmissionLabTab::orderLoaded(int labNo) {
    m_policy->loadOrder(labNo, reception::ChargePolicy::WorkRowsCopied::No);
    // The PR number's laboratory token when it has one; none: the first save draws it.
    m_voucherToken = AdmissionAccount(frame::session().computerName).laboratoryToken(m_desk.visit().prNo);
}

// Unlike NewOrder_Click() this leaves the entry row as typed and does not itself mark the list
// unsaved.
void AdmissionLabTab::newOrder() { m_policy->startOrder(); }

// An empty token is ignored, so a save that returns none cannot wipe the one in hand. Only reset()
// and orderLoaded() can empty it.
void AdmissionLabTab::keepVoucherToken(const QString &token) {
    if (!token.isEmpty()) m_voucherToken = token;
}

// Replaces the whole list, including a stored donor that RefreshLabGrid() added, so it has to run
// before that method for the order's donor to stay selected.
void AdmissionLabTab::showDonors(const QStringList &names) {
    donors->clear();
    donors->addItems(names);
}

QString AdmissionLabTab::donorName() const { return forDonor->isChecked() ? donors->currentText() : QString(); }

QList<int> AdmissionLabTab::chosenSerials() const { return m_policy->chosenSerials(); }

void AdmissionLabTab::linesPrinted(const QList<int> &serials) { m_policy->testsCounted(serials); }

int AdmissionLabTab::lineCount() const { return m_policy->lines().lineCount(); }

void AdmissionLabTab::setChargeControls(bool enabled) {
    // Kept because the grid's lock and Delete_Click() need it later.
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{testCode, lookUpButton, testName, price, addButton, clearButton, deleteButton,
                                                       newOrderButton, forPatient, forDonor})
        w->setEnabled(enabled);
    // For a Sehat card stay the discount box stays off even when the other controls are on and the
    // user has the right.
    discount->setEnabled(enabled && !m_desk.isSehatCard() && hasRight(Right::AdmissionDiscount));
    // The order's save is the laboratory's, under the reception's right, as at the reception.
    saveButton->setEnabled(enabled && hasRight(Right::ReceptionSave));
}

void AdmissionLabTab::hidePickList() {
    testList->Clear();
    testList->hide();
}

// "Clear" is the fallback because a disabled button cannot take the focus.
void AdmissionLabTab::focusAfterPick() { (addButton->isEnabled() ? addButton : clearButton)->setFocus(); }

// The test of pick-list row `row` into the entry row, the pick list put away.
void AdmissionLabTab::takeTest(int row) {
    frame::PickedItem test;
    test.code = testList->TextMatrix(row, ListCode);
    test.name = testList->TextMatrix(row, ListName);
    test.values.insert(QStringLiteral("price"), testList->TextMatrix(row, ListPrice));
    // Clears the grid, so the code, name and price must be copied out before this; read afterwards
    // they would be blank.
    hidePickList();
    m_policy->itemPicked(test);
}

// One match goes straight into the entry row, several open the pick list, and none closes it and
// returns to the code box.
void AdmissionLabTab::LookUp() {
    frame::guardField(testCode, [this] {
        const QString typed = testCode->text().trimmed();
        if (typed.isEmpty()) return;
        frame::FillGrid(reception::testSearch(typed), testList);
        // Row 0 is the heading, so 1 row means nothing found, 2 rows mean one test, in row 1, and
        // 5 rows mean four tests to choose from.
        const int found = testList->Rows() - 1;
        if (found == 0) {
            hidePickList();
            testCode->setFocus();
            return;
        }
        if (found == 1) {
            takeTest(1);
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
        // Leaves out the heading and a row past the end: with 4 rows, only 1 to 3 are tests.
        if (row < 1 || row >= testList->Rows()) return;
        takeTest(row);
    });
}

// The amounts go back to "0" rather than blank. reset() calls this too, possibly with the controls
// off, hence the check before the focus is moved.
void AdmissionLabTab::Clear_Click() {
    testCode->clear();
    testName->clear();
    for (QLineEdit *box : {price, discount, net}) box->setText(QStringLiteral("0"));
    if (testCode->isEnabled()) testCode->setFocus();
}

// A line the policy does not complete changes nothing here. After a good one the entry row keeps
// its text, as clearEntry() does nothing; the focus goes to "Clear", where Enter empties the row
// and leads back to the code box for the next test.
void AdmissionLabTab::Add_Click() {
    frame::guardField(testCode, [this] {
        if (!m_policy->completeLine(0)) return;
        m_listSaved = false;
        clearButton->setFocus();
    });
}

void AdmissionLabTab::Delete_Click() {
    frame::guard([this] {
        // The grid counts its heading as row 0 and numberAtRow() counts from the first line, so
        // grid row 1 becomes 0. When nothing is removed, the saved state stays as it was.
        if (!m_policy->removeTest(m_policy->lines().numberAtRow(lines->Row() - 1))) return;
        m_listSaved = false;
        saveButton->setEnabled(m_enabled && hasRight(Right::ReceptionSave));
    });
}

void AdmissionLabTab::NewOrder_Click() {
    frame::guard([this] {
        m_policy->startOrder();
        Clear_Click();
        m_listSaved = false;
    });
}

void AdmissionLabTab::Save_Click() { m_policy->desk().Save(); }

void AdmissionLabTab::TestFor_Click() { donors->setEnabled(forDonor->isChecked()); }

// Sets the option and donor box from the stored order. An order without lines is not looked up and
// takes the default TestFor.
void AdmissionLabTab::RefreshLabGrid() {
    frame::guard([this] {
        const AdmissionAccount::TestFor testFor = lineCount() == 0 ? AdmissionAccount::TestFor{}
                                                                   : AdmissionAccount(frame::session().computerName).testFor(m_desk.visit().prNo, labNo());
        (testFor.donor ? forDonor : forPatient)->setChecked(true);
        if (testFor.donor) {
            // A stored donor may be missing from the list showDonors() filled; without adding the
            // name, findText() would give -1 and the box would show no donor.
            if (donors->findText(testFor.donorName) < 0) donors->addItem(testFor.donorName);
            donors->setCurrentIndex(donors->findText(testFor.donorName));
        }
        TestFor_Click();
    });
}

// The last number counts as the newest, so the account must return them in rising order: 101 and
// 105 fill two rows and make m_lastLabNo 105. With no numbers it becomes 0 and the box stays
// empty.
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
        // Goes through the screen and not straight to orderLoaded(), so that the PR number's other
        // work lines are loaded along with the order.
        m_desk.loadAccount(item->text().toInt());
    });
}

}  // namespace inpatient
