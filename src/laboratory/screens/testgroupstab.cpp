#include "laboratory/screens/testgroupstab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "laboratory/screens/frmTestEntry.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {
// Columns of the two test grids: SNO, Code, Name, then HID and POP or Price and HID.
constexpr int GCode = 2, GPop = 5;
}  // namespace

TestGroupsTab::TestGroupsTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    frame::Form form(this);
    grdGroups = form.listGrid(QStringLiteral("grdGroups"), QStringLiteral("Test Headings"));
    txtHID = form.lineEdit(QStringLiteral("txtHID"), QStringLiteral("Head ID:"));
    txtHName = form.lineEdit(QStringLiteral("txtHName"), QStringLiteral("H. Name:"));
    cmdNewGroup = form.button(QStringLiteral("cmdNewGroup"), QStringLiteral("New"));
    cmdSaveGroup = form.button(QStringLiteral("cmdSaveGroup"), QStringLiteral("Save"));
    cmdDelGroup = form.button(QStringLiteral("cmdDelGroup"), QStringLiteral("Delete"));
    cmdNewGroup->setToolTip(QStringLiteral("New Heading"));
    cmdSaveGroup->setToolTip(QStringLiteral("Save Heading"));
    cmdDelGroup->setToolTip(QStringLiteral("Delete Heading"));

    QGroupBox *add = form.frame(QStringLiteral("Frame6"), QStringLiteral("Add Test to Heading"));
    frame::Form a = form.within(add);
    cmbHead3 = a.comboBox(QStringLiteral("cmbHead3"), QStringLiteral("Test Heading:"));
    txtGroupFilter = a.lineEdit(QStringLiteral("txtGroupFilter"), frame::Caption::unlabelled(QStringLiteral("Heading's tests by name")));
    grdGroupTests = a.listGrid(QStringLiteral("grdGroupTests"), QStringLiteral("Tests of the heading"));
    txtOtherFilter = a.lineEdit(QStringLiteral("txtOtherFilter"), frame::Caption::unlabelled(QStringLiteral("Other tests by name")));
    grdOtherTests = a.listGrid(QStringLiteral("grdOtherTests"), QStringLiteral("Other tests"));
    grdOtherTests->setToolTip(QStringLiteral("Double Click to add to selected  Head"));
    cmdMove = a.button(QStringLiteral("cmdMove"), QStringLiteral("Add to Heading"));

    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, txtHID);
    frame::Form::addRow(fields, txtHName);
    auto *left = new QVBoxLayout;
    left->addWidget(grdGroups, 1);
    left->addLayout(fields);
    left->addLayout(frame::Form::buttonRow({cmdNewGroup, cmdSaveGroup, cmdDelGroup}));

    auto *addLayout = new QGridLayout(add);
    auto *chosen = new QFormLayout;
    frame::Form::addRow(chosen, cmbHead3);
    addLayout->addLayout(chosen, 0, 0, 1, 3);
    addLayout->addWidget(txtGroupFilter, 1, 0);
    addLayout->addWidget(txtOtherFilter, 1, 2);
    addLayout->addWidget(grdGroupTests, 2, 0);
    addLayout->addWidget(cmdMove, 2, 1, Qt::AlignVCenter);
    addLayout->addWidget(grdOtherTests, 2, 2);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(add, 3);

    frame::applyFieldConventions(this, {{.field = txtHID, .filter = frame::KeyFilter::DigitsOnly, .next = txtHName}});

    connect(cmdNewGroup, &QPushButton::clicked, this, [this] { frame::guard([&] { nextGroupNumber(); }); });
    connect(cmdSaveGroup, &QPushButton::clicked, this, &TestGroupsTab::cmdSaveGroup_Click);
    connect(cmdDelGroup, &QPushButton::clicked, this, &TestGroupsTab::cmdDelGroup_Click);
    connect(grdGroups, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        txtHID->setText(grdGroups->TextMatrix(row + 1, 1));
        txtHName->setText(grdGroups->TextMatrix(row + 1, 2));
    });
    connect(cmbHead3, &QComboBox::currentIndexChanged, this, [this] {
        frame::guard([&] {
            RefreshGroupTests();
            RefreshOtherTests();
        });
    });
    connect(txtGroupFilter, &QLineEdit::textChanged, this, [this] { frame::guard([&] { RefreshGroupTests(); }); });
    connect(txtOtherFilter, &QLineEdit::textChanged, this, [this] { frame::guard([&] { RefreshOtherTests(); }); });
    connect(cmdMove, &QPushButton::clicked, this, &TestGroupsTab::moveSelectedTest);
    connect(grdOtherTests, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_canMove) moveSelectedTest();
    });
    connect(grdGroupTests, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        frame::guard([&] { m_screen.openTest(grdGroupTests->TextMatrix(row + 1, GCode), grdGroupTests->TextMatrix(row + 1, GPop)); });
    });
}

void TestGroupsTab::applyRights(const TestEntryRights &rights) {
    m_canMove = rights.save;
    cmdSaveGroup->setEnabled(rights.save);
    cmdMove->setEnabled(rights.save);
    cmdDelGroup->setEnabled(rights.remove);
}

void TestGroupsTab::reset() {
    {
        const QSignalBlocker quiet(cmbHead3);
        cmbHead3->clear();
        m_screen.fillGroupList(cmbHead3);
    }
    RefreshGroupTests();
    RefreshOtherTests();
    RefreshGroups();
    nextGroupNumber();
}

qint64 TestGroupsTab::chosenGroup() const { return frame::ComboCode(cmbHead3->currentText()); }

void TestGroupsTab::RefreshGroups() {
    frame::FillGrid(CatalogueStore::groups(), grdGroups);
    grdGroups->setColWidths(1, {700, 3000});
}

void TestGroupsTab::RefreshGroupTests() {
    frame::FillGrid(m_store.groupTests(chosenGroup(), txtGroupFilter->text()), grdGroupTests);
    grdGroupTests->setColWidths(1, {0, 900, 3000, 0, 500});
}

void TestGroupsTab::RefreshOtherTests() {
    frame::FillGrid(m_store.otherTests(chosenGroup(), txtOtherFilter->text()), grdOtherTests);
    grdOtherTests->setColWidths(1, {0, 900, 3000, 900, 0});
}

void TestGroupsTab::nextGroupNumber() {
    txtHName->clear();
    if (const std::optional<int> free = m_store.freeGroupNumber()) {
        txtHID->setText(QString::number(*free));
        txtHName->setFocus();
    }
}

void TestGroupsTab::cmdSaveGroup_Click() {
    frame::guard([&] {
        if (txtHName->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Test Head name please."), QStringLiteral("Head Name"), ui::Icon::Critical);
            txtHName->setFocus();
            return;
        }
        m_store.saveGroup(txtHID->text().trimmed().toLongLong(), txtHName->text());
        RefreshGroups();
    });
}

void TestGroupsTab::cmdDelGroup_Click() {
    frame::guard([&] {
        const qint64 hid = txtHID->text().trimmed().toLongLong();
        const QString pick = QStringLiteral("Double click a heading to delete.");
        if (!m_store.groupExists(hid)) {
            ui::message(pick, QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("DO you want to delete the selected record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        switch (m_store.deleteGroup(hid)) {
        case GroupDeleted::InUse:
            ui::message(QStringLiteral("The heading is in use. cannot delete it."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        case GroupDeleted::Missing:
            ui::message(pick, QStringLiteral("Delete"), ui::Icon::Information);
            return;
        case GroupDeleted::Deleted:
            RefreshGroups();
            return;
        }
    });
}

void TestGroupsTab::moveSelectedTest() {
    frame::guard([&] {
        const int row = grdOtherTests->Row();
        if (row < 1 || cmbHead3->currentText().trimmed().isEmpty()) return;
        if (!m_store.moveToGroup(grdOtherTests->TextMatrix(row, GCode), chosenGroup())) return;
        RefreshGroupTests();
        RefreshOtherTests();
    });
}

}  // namespace laboratory
