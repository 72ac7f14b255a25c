/*
 * Builds the catalogue screen from six tabs and keeps them in step with one another. The screen
 * itself holds the user's rights and the default account, while the tabs hold the boxes and grids,
 * so many methods here pass a call on to one of them. A test's layout letter decides which tab
 * loads it. After a tab has written, wrote makes the others read again; after a refused save,
 * showRefusedTest decides whether the typed text stays or the stored test replaces it.
 */
#include "laboratory/screens/frmTestEntry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/data/dataaccess.h"
#include "frame/data/rowset.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "laboratory/cataloguestore.h"
#include "laboratory/screens/pricereporttab.h"
#include "laboratory/screens/printordertab.h"
#include "frame/widgets/refusalbox.h"
#include "laboratory/screens/singlelinetab.h"
#include "laboratory/screens/testentrylists.h"
#include "laboratory/screens/testgroupstab.h"
#include "laboratory/screens/testlisttab.h"
#include "laboratory/screens/testsheettab.h"

namespace laboratory {

namespace {

// The page arrives without a parent; the holder becomes its parent and so deletes it. It comes
// back as its own type, so the constructor needs no cast.
template <typename T>
T *addTab(QTabWidget *tabs, const QString &caption, T *page) {
    QWidget *holder = frame::Form::tab(tabs, caption);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    page->setParent(holder);
    layout->addWidget(page);
    return page;
}

}  // namespace

frmTestEntry::frmTestEntry(QWidget *parent) : Screen(QStringLiteral("frmTestEntry"), QStringLiteral("Test Entry"), parent) {
    frame::Form form(this);
    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Test Entry"));
    // The tabs are added in the order of the Tab enum, because showTab and currentTab cast between
    // its values and the tab index: TestListPage is 2 and so must be the third one added.
    m_sheet = addTab(SSTab1, QStringLiteral("Single Page Test"), new TestSheetTab(*this, nullptr));
    m_single = addTab(SSTab1, QStringLiteral("Snigle Line Test"), new SingleLineTab(*this, nullptr));
    m_list = addTab(SSTab1, QStringLiteral("Test List"), new TestListTab(*this, nullptr));
    m_groups = addTab(SSTab1, QStringLiteral("Test Headings"), new TestGroupsTab(*this, nullptr));
    m_order = addTab(SSTab1, QStringLiteral("Test Print Order"), new PrintOrderTab(*this, nullptr));
    m_report = addTab(SSTab1, QStringLiteral("Report"), new PriceReportTab(nullptr));
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(frame::Form::buttonRow({cmdClose}));
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });

    Form_Load();
}

frmTestEntry::~frmTestEntry() = default;

void frmTestEntry::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void frmTestEntry::SetUp() {
    m_rights = {.save = frame::hasRight(frame::Right::LaboratoryTestSave),
                .edit = frame::hasRight(frame::Right::LaboratoryTestEdit),
                .remove = frame::hasRight(frame::Right::LaboratoryTestDelete),
                .report = frame::hasRight(frame::Right::LaboratoryTestReport)};
    ClearAll();
    m_sheet->applyRights(m_rights);
    m_single->applyRights(m_rights);
    m_list->applyRights(m_rights);
    m_groups->applyRights(m_rights);
    m_order->applyRights(m_rights);
    m_report->applyRights(m_rights);
    m_report->fillGroupNames();
    RefreshTestList();
    RefreshPrintOrder();
}

// Next starts at 1, so a failed number read still lets both test tabs reset. The default account
// is read before those resets because the tabs start from it.
void frmTestEntry::ClearAll() {
    frame::ClearTextBoxes(this);
    CatalogueStore store;
    qint64 next = 1;
    frame::guard([&] { next = store.nextTestNumber(); });
    frame::guard([&] { readDefaultAccount(); });
    frame::guard([&] { m_sheet->reset(next); });
    frame::guard([&] { m_single->reset(next); });
    frame::guard([&] { m_groups->reset(); });
    if (currentTab() == SinglePageTab) m_sheet->focusCode();
    if (currentTab() == SingleLineTestTab) m_single->focusCode();
}

void frmTestEntry::readDefaultAccount() {
    const frame::Row account = frame::ReadRow(CatalogueStore::accountTitles(), 2);
    // A blank first field gives an empty default; without the check, toLongLong would turn it into
    // 0 and build an entry for account 0.
    m_defaultAccount =
        account[0].toString().trimmed().isEmpty() ? QString() : accountEntry(account[0].toLongLong(), account[1].toString().trimmed());
}

// One guard covers all the steps, unlike ClearAll: a step that throws skips the ones after it.
void frmTestEntry::refreshLists() {
    frame::guard([&] {
        readDefaultAccount();
        m_sheet->refillGroups();
        m_single->refillGroups();
        m_groups->refillGroups();
    });
}

void frmTestEntry::wrote(const QWidget *by, const QStringList &tests, bool groups) {
    frame::guard([&] {
        // The group lists of every tab (and the headings tab's own grids).
        if (groups) refreshLists();
        // A change of groups alone ends here, with no test to take again.
        if (tests.isEmpty()) return;
        for (const QString &code : tests) {
            // The tab that wrote is passed over. For example, wrote(m_single, {"CBC"}) makes the
            // sheet tab retake CBC, the print order is retaken once, and the headings grids and
            // the test list are read again.
            if (by != m_sheet) m_sheet->retake(code);
            if (by != m_single) m_single->retake(code);
        }
        if (by != m_order) m_order->retake();
        // Lists that hold no read of their own, read again as they stand.
        if (by != m_groups) {
            m_groups->RefreshGroupTests();
            m_groups->RefreshOtherTests();
        }
        if (by != m_list) m_list->RefreshTestList();
    });
}

void frmTestEntry::showRefusedTest(const frame::Refusal &refused, const QString &code, const TestBoxes &boxes) {
    frame::showRefusal(refused, this);
    switch (refused.meanwhile) {
    case frame::Meanwhile::Nothing:
        // A rule of the save itself: what is typed stays for the user to mend.
        return;
    case frame::Meanwhile::NamedGone:
        // A group or title the lists offered: they are read again, what is typed stays.
        refreshLists();
        // refreshLists has just read the default account again, so a refused account box gets the
        // current default. Another refused field keeps its text.
        if (refused.field == boxes.account)
            if (auto *account = findChild<QLineEdit *>(boxes.account)) account->setText(m_defaultAccount);
        return;
    case frame::Meanwhile::Changed:
    case frame::Meanwhile::Closed:
    case frame::Meanwhile::Gone:
        // The code is captured by copy, since the caller's string may be gone when the queued call
        // runs. With the screen as context, Qt drops the call if the screen is destroyed first.
        QMetaObject::invokeMethod(this, [this, code] { frame::guard([&] { LoadTest(code); }); }, Qt::QueuedConnection);
        return;
    }
}

void frmTestEntry::fillGroupList(QComboBox *combo) { frame::FillCombo(CatalogueStore::groups(), combo, true, false); }

void frmTestEntry::resetSingleLineGroup() {
    m_single->resetGroup();
}

// An unknown code clears the screen without changing the tab. C and D go to the single-line tab,
// any other letter to the sheet tab.
void frmTestEntry::LoadTest(const QString &code) {
    CatalogueStore store;
    if (!store.exists(code)) {
        ClearAll();
        return;
    }
    const QString layout = store.layoutOf(code);
    if (layout == QLatin1String("C") || layout == QLatin1String("D")) {
        LoadSingleLineTest(code);
        showTab(SingleLineTestTab);
    } else {
        LoadMultiTest(code);
        showTab(SinglePageTab);
    }
}

// The letter is trimmed and upper-cased first, so " b " counts as B and opens tab 0; anything but
// A or B goes to tab 1. The tab's own Enter handler does the loading, so the code must be in its
// box before that call.
void frmTestEntry::openTest(const QString &code, const QString &layout) {
    const QString letter = layout.trimmed().toUpper();
    if (letter == QLatin1String("A") || letter == QLatin1String("B")) {
        m_sheet->setCode(code.trimmed());
        m_sheet->txtCode_Enter();
        showTab(SinglePageTab);
    } else {
        m_single->setCode(code.trimmed());
        m_single->txtCode2_Enter();
        showTab(SingleLineTestTab);
    }
}

void frmTestEntry::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    frame::guard([&] { LoadTest(arguments.first().toString().trimmed()); });
}

void frmTestEntry::LoadMultiTest(const QString &code) { m_sheet->LoadMultiTest(code); }
void frmTestEntry::LoadSingleLineTest(const QString &code) { m_single->LoadSingleLineTest(code); }
void frmTestEntry::LoadHeadings(const QString &code) { m_sheet->LoadHeadings(code); }
void frmTestEntry::LoadLines(const QString &code, qint64 heading) { m_sheet->LoadLines(code, heading); }
void frmTestEntry::RefreshTestList() { m_list->RefreshTestList(); }
void frmTestEntry::RefreshGroups() { m_groups->RefreshGroups(); }
void frmTestEntry::RefreshGroupTests() { m_groups->RefreshGroupTests(); }
void frmTestEntry::RefreshOtherTests() { m_groups->RefreshOtherTests(); }
void frmTestEntry::RefreshPrintOrder() { m_order->RefreshPrintOrder(); }

void frmTestEntry::showTab(Tab tab) { SSTab1->setCurrentIndex(tab); }

frmTestEntry::Tab frmTestEntry::currentTab() const { return static_cast<Tab>(SSTab1->currentIndex()); }

void frmTestEntry::FillGroupedGrid(const db::Statement &statement, frame::FlexGrid *grid) {
    frame::FillGrid(frame::readRowSet(statement), grid);
    // The first field shows once, on the first row of its run of equal values.
    QString previous;
    for (int r = 1; r < grid->Rows(); ++r) {
        grid->setTextMatrix(r, 0, QString::number(r));
        // The value is taken before its cell is blanked. With X, X, X, Y the column shows X,
        // blank, blank, Y; comparing with the cell above instead would show X again on the third
        // row.
        const QString value = grid->TextMatrix(r, 1);
        grid->setTextMatrix(r, 1, r > 1 && value == previous ? QString() : value);
        previous = value;
    }
    grid->setTextMatrix(0, 0, QStringLiteral("S.NO"));
    for (int c = 1; c < grid->Cols(); ++c) grid->setColWidth(c, 1500);
    grid->setColWidth(0, 0);
    grid->setColWidth(1, 600);
}

}  // namespace laboratory
