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
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/screens/frmTestEntry.h"
#include "frame/widgets/refusalbox.h"
#include "laboratory/screens/testentrylists.h"
#include "laboratory/storedcolumns.h"
#include "platform/ui/ui.h"
#include "laboratory/masters.h"

namespace laboratory {

namespace {
// Columns of the two test grids: SNO, Code, Name, then HID and POP or Price and HID.
constexpr int GCode = 2, GName = 3, GPop = 5;
}  // namespace

TestGroupsTab::TestGroupsTab(frmTestEntry &screen, QWidget *parent) : QWidget(parent), m_screen(screen) {
    frame::Form form(this);
    grdGroups = form.listGrid(QStringLiteral("grdGroups"), QStringLiteral("Test Headings"));
    txtHID = form.lineEdit(QStringLiteral("txtHID"), QStringLiteral("Head ID:"));
    frame::watchNumberBox(txtHID, m_group);
    txtHName = form.lineEdit(QStringLiteral("txtHName"), QStringLiteral("H. Name:"));
    frame::storeInto({{txtHName, stored::HeadingName}});
    frame::storesNoText({txtHID});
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
    frame::storesNoText({txtGroupFilter, txtOtherFilter});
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

    frame::applyFieldConventions(this, {{.field = txtHID, .kind = frame::Kind::Count, .next = txtHName}});

    connect(cmdNewGroup, &QPushButton::clicked, this, [this] { frame::guard([&] { nextGroupNumber(); }); });
    connect(cmdSaveGroup, &QPushButton::clicked, this, &TestGroupsTab::cmdSaveGroup_Click);
    connect(cmdDelGroup, &QPushButton::clicked, this, &TestGroupsTab::cmdDelGroup_Click);
    connect(grdGroups, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        frame::guard([&] { loadGroup(grdGroups->TextMatrix(row + 1, 1).toLongLong()); });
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

void TestGroupsTab::refillGroups() {
    refillGroupList(cmbHead3);
    RefreshGroupTests();
    RefreshOtherTests();
    RefreshGroups();
}

void TestGroupsTab::loadGroup(qint64 hid) {
    frame::RecordRead read = frame::RecordRead::of(CatalogueStore::group(hid));
    frame::setNumberBox(txtHID, QString::number(hid));
    txtHName->setText(m_store.groupName(hid).value_or(QString()));
    m_group.loaded(std::move(read));
}

void TestGroupsTab::nextGroupNumber() {
    txtHName->clear();
    const std::optional<int> free = m_store.freeGroupNumber();
    if (!free) return;
    frame::setNumberBox(txtHID, QString::number(*free));
    txtHName->setFocus();
    // Offered, no group under it: one another desk adds before this one is saved is another
    // group, which this save neither renames nor shows; it takes the next free number.
    m_group.offer({*free});
}

void TestGroupsTab::cmdSaveGroup_Click() {
    frame::guard([&] {
        if (txtHName->text().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Enter Test Head name please."), QStringLiteral("Head Name"), ui::Icon::Critical);
            txtHName->setFocus();
            return;
        }
        const qint64 hid = frame::countIn(txtHID);
        // A number typed over the one read names the group there now, renamed, or a new one.
        const frame::SaveOutcome<SavedGroup> outcome = m_store.saveGroup(m_group.target({hid}), txtHName->text());
        if (const frame::Refusal *refused = outcome.refusal()) {
            frame::showRefusal(*refused, this);
            // The group shown changed meanwhile: as stored now. Gone: a new entry, never another
            // desk's group put in its place. Otherwise what was typed stays.
            if (refused->meanwhile == frame::Meanwhile::Changed) loadGroup(hid);
            else if (refused->meanwhile == frame::Meanwhile::Gone) nextGroupNumber();
            RefreshGroups();
            return;
        }
        frame::setNumberBox(txtHID, QString::number(outcome.saved()->hid));
        m_group.loaded(outcome.saved()->read);
        // Every tab's group lists offer the group as saved.
        m_screen.wrote(this, {}, true);
    });
}

void TestGroupsTab::cmdDelGroup_Click() {
    frame::guard([&] {
        const qint64 hid = frame::countIn(txtHID);
        const QString pick = QStringLiteral("Double click a heading to delete.");
        // The heading shown in the boxes, by its name there, or the one standing under a number
        // typed: never one another desk made under the number after it was deleted, nor one saved
        // under a number only offered here.
        const std::optional<frame::Shown> shown = m_group.toDelete({hid});
        if (!shown || !m_store.groupExists(hid)) {
            ui::message(pick, QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("DO you want to delete the selected record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
        const frame::MasterRemoval removal = m_store.deleteGroup(hid, *shown);
        if (removal.refusal) {
            frame::showRefusal(*removal.refusal, this);
            // Another heading under the number now: a new entry, never that one in its place.
            if (removal.refusal->meanwhile == frame::Meanwhile::Gone) nextGroupNumber();
            RefreshGroups();
            return;
        }
        if (!removal.removed) {
            // Gone before the delete held it: said so, the number then names no heading here.
            RefreshGroups();
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName),
                        QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        // The boxes keep the heading deleted (the frame dropped its read): a save makes it anew
        // under its number, or under the next free one should another desk take it first.
        m_screen.wrote(this, {}, true);
    });
}

void TestGroupsTab::moveSelectedTest() {
    frame::guard([&] {
        const int row = grdOtherTests->Row();
        if (row < 1 || cmbHead3->currentText().trimmed().isEmpty()) return;
        const QString code = grdOtherTests->TextMatrix(row, GCode);
        const frame::Shown test = frame::Shown::as(grdOtherTests->TextMatrix(row, GName));
        if (const std::optional<frame::Refusal> refused =
                m_store.moveToGroup(code, test, chosenGroup(), frame::Shown::as(comboName(cmbHead3->currentText())))) {
            frame::showRefusal(*refused, this);
            m_screen.refreshLists();
            return;
        }
        RefreshGroupTests();
        RefreshOtherTests();
        m_screen.wrote(this, {code});
    });
}

}  // namespace laboratory
