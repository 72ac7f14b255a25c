#include "sales/screens/genericnamestab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "sales/storedcolumns.h"

namespace sales {

GenericNamesTab::GenericNamesTab(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("GenericNamesTab"));
    frame::Form form(this);
    QGroupBox *entry = form.frame("Frame1", QStringLiteral("Add Generic Name /Product Formula"));
    frame::Form inEntry = form.within(entry);
    Text1 = inEntry.lineEdit("Text1", "GID #");
    Text1->setReadOnly(true);
    Text2 = inEntry.lineEdit("Text2", "Generic Name");
    frame::storeInto({{Text2, stored::GenericName}});
    Command1 = inEntry.button("Command1", QStringLiteral("Save"));
    Command2 = inEntry.button("Command2", QStringLiteral("Clear"));
    Command3 = inEntry.button("Command3", QStringLiteral("Delete"));
    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, Text1);
    frame::Form::addRow(fields, Text2);
    auto *entryLayout = new QVBoxLayout(entry);
    entryLayout->addLayout(fields);
    entryLayout->addLayout(frame::Form::buttonRow({Command1, Command2, Command3}));

    Text3 = form.lineEdit("Text3", "Search:");
    frame::storesNoText({Text3});
    MSGn = form.listGrid(QStringLiteral("MSGn"), QStringLiteral("Generic names"));
    auto *searchRow = new QFormLayout;
    frame::Form::addRow(searchRow, Text3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addLayout(searchRow);
    layout->addWidget(MSGn, 1);

    connect(Command1, &QPushButton::clicked, this, &GenericNamesTab::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GenericNamesTab::clearRequested);
    connect(Command3, &QPushButton::clicked, this, &GenericNamesTab::Command3_Click);
    connect(MSGn, &QTableWidget::cellDoubleClicked, this, &GenericNamesTab::MSGn_DblClick);
    connect(Text3, &QLineEdit::textChanged, this, [this] { frame::guard([this] { LoadGridGn(Text3->text()); }); });
}

void GenericNamesTab::LoadGridGn(const QString &search) {
    frame::FillGrid(GenericNameStore::names(search), MSGn);
    MSGn->setColWidth(1, 800);
    MSGn->setColWidth(2, 6000);
}

void GenericNamesTab::proposeNumber() {
    const qint64 gid = m_store.proposedNumber();
    m_name.offer({gid});
    Text1->setText(QString::number(gid));
}

void GenericNamesTab::offerNew() {
    proposeNumber();
    Text2->clear();
}

void GenericNamesTab::Command1_Click() {
    if (Text1->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Code Please"), QStringLiteral("Code"), ui::Icon::Critical);
        Command3->setFocus();
        return;
    }
    if (Text2->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Name Please"), QStringLiteral("Name"), ui::Icon::Critical);
        Text2->setFocus();
        return;
    }
    frame::guard([this] {
        // A proposed number another desk took meanwhile gives the next one, which the tab shows:
        // two desks adding names at once get two numbers instead of one overwriting the other.
        const qint64 gid = frame::countIn(Text1);
        const frame::SaveOutcome<qint64> outcome = m_store.save(m_name.target({gid}), Text2->text());
        if (const frame::Refusal *refused = outcome.refusal()) {
            // Renamed at another desk: the name as stored now; deleted, or made anew under its
            // number: a new entry, never the other name shown for the text typed to rename it.
            if (refused->meanwhile == frame::Meanwhile::Gone) offerNew();
            else showStored(gid);
            LoadGridGn(Text3->text());
            emit namesChanged();
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            Text2->setFocus();
            return;
        }
        showStored(*outcome.saved());
        LoadGridGn(Text3->text());
        emit namesChanged();
        Command2->setFocus();
    });
}

void GenericNamesTab::Command3_Click() {
    if (Text1->text().trimmed().isEmpty()) return;
    frame::guard([&] {
        const qint64 gid = frame::countIn(Text1);
        // The name the tab shows; a number only proposed, or freed by the tab's own delete, names
        // none, whoever saves under it since: said so, and nothing asked.
        const std::optional<frame::Shown> shown = m_name.toDelete({gid});
        if (!shown) {
            ui::message(m_name.nothingToDeleteText({gid}, QStringLiteral("generic name")), QStringLiteral("Delete"), ui::Icon::Information);
            return;
        }
        if (auto used = m_store.inUse(gid, *shown)) {
            ui::message(used->text, used->title, ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Are you sure to delete this generic name?"), QStringLiteral("Delete"),
                         ui::Icon::Question) != ui::Answer::Yes)
            return;
        const frame::MasterRemoval removal = m_store.remove(gid, *shown);
        if (const std::optional<frame::Refusal> &used = removal.refusal) {
            ui::message(used->text, used->title, ui::Icon::Critical);
            // Another name under the number now: the lists show it.
            if (used->meanwhile == frame::Meanwhile::Gone) {
                LoadGridGn(Text3->text());
                emit namesChanged();
            }
            return;
        }
        // Nothing removed after the question: the name shown was deleted at another desk meanwhile.
        if (!removal.removed)
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        LoadGridGn(Text3->text());
        emit namesChanged();
    });
}

void GenericNamesTab::MSGn_DblClick() {
    const int row = MSGn->Row();
    if (row < 1 || row >= MSGn->Rows()) return;
    frame::guard([&] {
        // Deleted since the list was read: the list as stored now.
        if (!showStored(MSGn->TextMatrix(row, 1).toLongLong())) LoadGridGn(Text3->text());
    });
}

bool GenericNamesTab::showStored(qint64 gid) {
    frame::RecordRead read = frame::RecordRead::of(m_store.record(gid));
    const std::optional<QString> stored = m_store.name(gid);
    if (!stored) {
        offerNew();
        return false;
    }
    m_name.loaded(std::move(read));
    Text1->setText(QString::number(gid));
    Text2->setText(*stored);
    return true;
}

}  // namespace sales
