/*
 * Builds the search tab and handles finding tests, showing the sheet of the current one and
 * deleting one. A change of the search text, of the code or name choice or of the type runs
 * RefreshTestList, which asks the store for the matches and refills the upper grid. Moving to
 * another row there, or clicking one, fills the lower grid through showDetail, while a double
 * click hands the row to the screen to open the test. A deletion that went through is reported to
 * the screen after the list is refilled.
 */
#include "laboratory/screens/testlisttab.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/data/masteronscreen.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmTestEntry.h"
#include "laboratory/storedcolumns.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {
// Columns of the tests grid.
constexpr int TestsCode = 2, TestsName = 3, TestsPop = 4;
}  // namespace

TestListTab::TestListTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    frame::Form form(this);
    QGroupBox *by = form.frame(QStringLiteral("Frame5"), QStringLiteral("Search Test by"));
    frame::Form b = form.within(by);
    optCode = b.option(QStringLiteral("optCode"), QStringLiteral("Code"));
    optName = b.option(QStringLiteral("optName"), QStringLiteral("Name"));
    txtSearch = form.lineEdit(QStringLiteral("txtSearch"), frame::Caption::unlabelled(QStringLiteral("Search Test")));
    frame::storesNoText({txtSearch});
    cmbType3 = form.comboBox(QStringLiteral("cmbType3"), QStringLiteral("Type:"));
    cmbType3->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    grdTests = form.listGrid(QStringLiteral("grdTests"), QStringLiteral("Tests"));
    grdDetail = form.listGrid(QStringLiteral("grdDetail"), QStringLiteral("Test Details"));
    cmdDelete = form.button(QStringLiteral("cmdDelete"), QStringLiteral("Delete"));

    auto *byLayout = new QHBoxLayout(by);
    byLayout->addWidget(optCode);
    byLayout->addWidget(optName);
    byLayout->addWidget(txtSearch, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(by, 1);
    top->addWidget(frame::Form::captionLabel(cmbType3));
    top->addWidget(cmbType3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdTests, 2);
    layout->addWidget(grdDetail, 1);
    layout->addLayout(frame::Form::buttonRow({cmdDelete}));

    connect(txtSearch, &QLineEdit::textChanged, this, [this] { frame::guard([&] { RefreshTestList(); }); });
    // The clicked signal comes from the user's choice and not from a change made in code, so the
    // focus goes back to the search box only after a real click.
    for (QRadioButton *o : {optCode, optName})
        connect(o, &QRadioButton::clicked, this, [this] {
            frame::guard([&] { RefreshTestList(); });
            txtSearch->setFocus();
        });
    connect(cmbType3, &QComboBox::currentIndexChanged, this, [this] { frame::guard([&] { RefreshTestList(); }); });
    // This signal also comes when the current cell moves sideways, so the rows are compared and
    // the sheet is not read again for a mere change of column.
    connect(grdTests, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous) showDetail();
    });
    // Clicking the row that is already current gives no change of row, so the handler above does
    // nothing; this one still reads the sheet again.
    connect(grdTests, &QTableWidget::cellClicked, this, [this] { showDetail(); });
    // The signal counts rows from 0 and TextMatrix counts the data from 1: a double click on table
    // row 0 reads TextMatrix row 1.
    connect(grdTests, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        frame::guard([&] { m_screen.openTest(grdTests->TextMatrix(row + 1, TestsCode), grdTests->TextMatrix(row + 1, TestsPop)); });
    });
    connect(cmdDelete, &QPushButton::clicked, this, &TestListTab::cmdDelete_Click);
}

void TestListTab::applyRights(const TestEntryRights &rights) { cmdDelete->setEnabled(rights.remove); }

void TestListTab::RefreshTestList() {
    const TestSearch by = optCode->isChecked() ? TestSearch::Code : optName->isChecked() ? TestSearch::Name : TestSearch::None;
    frame::FillGrid(m_store.testList(by, txtSearch->text(), cmbType3->currentText()), grdTests);
    // The widths run on from column 1, so the code in column 2 gets 1200, the name in column 3
    // gets 4000 and column 4 gets 600.
    grdTests->setColWidths(1, {600, 1200, 4000, 600, 1000});
}

void TestListTab::showDetail() {
    // Below 1 there is no data row to read a code from, and the lower grid keeps what it showed.
    const int row = grdTests->Row();
    if (row < 1) return;
    frame::guard([&] { frame::FillGrid(CatalogueStore::sheet(grdTests->TextMatrix(row, TestsCode)), grdDetail); });
}

void TestListTab::cmdDelete_Click() {
    frame::guard([&] {
        // The row the user chose in the list; none: said so, nothing asked.
        const int row = frame::rowToDelete(grdTests);
        if (row == 0) return;
        const QString code = grdTests->TextMatrix(row, TestsCode).trimmed();
        // A test in use is turned away before the question, so the user is not asked to confirm a
        // deletion that cannot follow.
        if (m_store.inUse(code)) {
            ui::message(TestInUseText, QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        // The test as its row shows it: never one another desk made under the code after the one
        // listed was deleted.
        const frame::Shown shown = frame::Shown::as(grdTests->TextMatrix(row, TestsName));
        if (!frame::askToDeleteRow(grdTests, row, QStringLiteral("Do you want to delete this test record?"),
                                   {[&] { return m_store.testGone(code, shown); }, [this] { RefreshTestList(); }}))
            return;
        // The name shown goes along with the code, and the result has three forms: a refusal with
        // its own text, nothing removed because the record listed is no longer there, or removed.
        // The list is refilled after each of them, but the screen hears only of the last.
        const frame::MasterRemoval removal = m_store.deleteTest(code, shown);
        if (removal.refusal) ui::message(removal.refusal->text, removal.refusal->title, ui::Icon::Critical);
        else if (!removal.removed)
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        const bool deleted = removal.removed;
        RefreshTestList();
        // A tab showing the test shows it gone; a save there makes it anew.
        if (deleted) m_screen.wrote(this, {code});
    });
}

}  // namespace laboratory
