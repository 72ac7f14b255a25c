#pragma once
// "Test Entry": the laboratory's test catalogue in six tabs. Tab 0 edits multi-heading tests
// (layouts A and B) with their headings and lines, tab 1 single-line tests (C and D), tab 2
// lists, searches and deletes tests, tab 3 keeps the report groups and moves tests between
// them, tab 4 sets the print order, tab 5 prints the price lists and exports them.
//
// Later screens open a test through the registry and LoadTest, or through openTest when they
// already know its layout.
#include "frame/core/refusal.h"
#include "frame/widgets/screen.h"
#include "laboratory/cataloguestore.h"
#include "platform/db/statement.h"

class QComboBox;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class TestSheetTab;
class SingleLineTab;
class TestListTab;
class TestGroupsTab;
class PrintOrderTab;
class PriceReportTab;

// The rights of the catalogue's user, read when the screen loads.
struct TestEntryRights {
    bool save = false;
    bool edit = false;
    bool remove = false;
    bool report = false;
};

class frmTestEntry : public frame::Screen {
    Q_OBJECT
public:
    enum Tab { SinglePageTab = 0, SingleLineTestTab, TestListPage, HeadingsTab, PrintOrderPage, ReportTab };

    explicit frmTestEntry(QWidget *parent = nullptr);
    ~frmTestEntry() override;

    // The test of that code on the tab of its layout; a code not in the catalogue resets the
    // screen.
    void LoadTest(const QString &code);
    // As a double-click in a list: the code into the code box of its layout's tab, then Enter.
    void openTest(const QString &code, const QString &layout);
    void LoadMultiTest(const QString &code);
    void LoadSingleLineTest(const QString &code);
    void LoadHeadings(const QString &code);
    void LoadLines(const QString &code, qint64 heading);
    void RefreshTestList();
    void RefreshGroups();
    void RefreshGroupTests();
    void RefreshOtherTests();
    void RefreshPrintOrder();
    // Resets every tab; each step is tried even when one fails.
    void ClearAll();
    // Fills the grid with the statement's rows, numbered, the first column shown only where its
    // value changes.
    static void FillGroupedGrid(const db::Statement &statement, frame::FlexGrid *grid);

    // Opens an argument's test: LoadRecord({code}).
    void LoadRecord(const QVariantList &arguments) override;

    const TestEntryRights &rights() const { return m_rights; }
    void showTab(Tab tab);
    Tab currentTab() const;
    // The group list entries and the account entry both test tabs start from.
    void fillGroupList(QComboBox *combo);
    QString defaultAccount() const { return m_defaultAccount; }
    // The partial clear of tab 0 also puts tab 1's group list back on its first entry.
    void resetSingleLineGroup();
    // After a save found a group or title deleted meanwhile: the group lists and the default
    // account read again, what is typed kept.
    void refreshLists();
    // After a write of the screen's own on one of its tabs (`by`): every other tab holding a read
    // of a record the write touched (the tests of those codes; the report groups when `groups`)
    // takes that read again and shows what the write changed, what was typed elsewhere kept; the
    // lists that show those records are read again. So a save on one tab is never refused as
    // another desk's doing for what another tab of this screen wrote.
    void wrote(const QWidget *by, const QStringList &tests, bool groups = false);
    // A test tab's save refused: the refusal shown; by a rule of the save, what was typed stays;
    // a group or title deleted meanwhile fills the lists again (what was typed stays); the test
    // changed or deleted at another desk shows as stored (the screen cleared when it is gone),
    // once the event in hand is done, so that a grid writing a row has finished with it.
    void showRefusedTest(const frame::Refusal &refused, const QString &code, const TestBoxes &boxes);

private:
    void Form_Load();
    void SetUp();
    void readDefaultAccount();

    TestEntryRights m_rights;
    QString m_defaultAccount;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *cmdClose = nullptr;
    TestSheetTab *m_sheet = nullptr;
    SingleLineTab *m_single = nullptr;
    TestListTab *m_list = nullptr;
    TestGroupsTab *m_groups = nullptr;
    PrintOrderTab *m_order = nullptr;
    PriceReportTab *m_report = nullptr;
};

}  // namespace laboratory
