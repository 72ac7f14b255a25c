/*
 * Lists the history codes and edits one at a time: a double click loads a row, Save writes the two
 * boxes, and Clear starts a new code. m_editing and m_read travel as a pair, the serial being
 * edited (0 for a new code) and that row as read beforehand, and the save is handed both.
 * startNewCode and showCode set the pair, as does a successful save, so a change to what the
 * screen shows must keep the two in step. The handlers run their database work inside
 * frame::guard, the first load inside frame::guardLoad.
 */
#include "reception/screens/frmHistCode.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "reception/storedcolumns.h"

namespace reception {

using frame::Right;

frmHistCode::frmHistCode(QWidget *parent)
    : Screen(QStringLiteral("frmHistCode"), QStringLiteral("History Coding"), parent, Qt::Window) {
    frame::Form form(this);
    Label4 = form.label(QStringLiteral("Label4"), QString(), QStringLiteral("S.No:"));
    auto *serialCaption = new QLabel(QStringLiteral("S.No:"), this);
    Text1 = form.lineEdit(QStringLiteral("Text1"), "Code:");
    Text2 = form.lineEdit(QStringLiteral("Text2"), "Description:");
    MSP = form.listGrid(QStringLiteral("MSP"), QStringLiteral("History codes"));
    Text3 = form.lineEdit(QStringLiteral("Text3"), "Search by ");
    frame::storeInto({{Text1, stored::HistoryCode}, {Text2, stored::HistoryDescription}});
    frame::storesNoText({Text3});
    Option1 = form.option(QStringLiteral("Option1"), QStringLiteral("Code"));
    Option2 = form.option(QStringLiteral("Option2"), QStringLiteral("Description"));
    Option1->setChecked(true);
    WanButton1 = form.button(QStringLiteral("WanButton1"), QStringLiteral("Save"));
    WanButton2 = form.button(QStringLiteral("WanButton2"), QStringLiteral("Clear"));
    WanButton4 = form.button(QStringLiteral("WanButton4"), QStringLiteral("Close"));
    WanButton6 = form.button(QStringLiteral("WanButton6"), QStringLiteral("Edit"));

    auto *fields = new QFormLayout;
    fields->addRow(serialCaption, Label4);
    frame::Form::addRow(fields, Text1);
    frame::Form::addRow(fields, Text2);
    auto *search = new QHBoxLayout;
    search->addWidget(frame::Form::captionLabel(Text3));
    search->addWidget(Option1);
    search->addWidget(Option2);
    search->addWidget(Text3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({WanButton6, WanButton1, WanButton2, WanButton4}));
    layout->addLayout(search);
    layout->addWidget(MSP, 1);
    resize(900, 600);

    frame::applyFieldConventions(this, {{.field = Text1, .next = Text2}, {.field = Text2, .next = WanButton1}, {.field = Text3}});
    connect(Text3, &QLineEdit::textChanged, this, [this] { frame::guard([this] { FillList(true); }); });
    connect(MSP, &QTableWidget::cellDoubleClicked, this, [this] { MSP_DblClick(); });
    connect(WanButton1, &QPushButton::clicked, this, &frmHistCode::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmHistCode::WanButton2_Click);
    connect(WanButton4, &QPushButton::clicked, this, &frmHistCode::WanButton4_Click);

    frame::guardLoad([this] { ClearAll(); });
}

// Returns the screen to its opening state. The boxes are emptied and the pair reset before the
// list is filled, and the two buttons are then set from the rights the session holds at that
// moment.
void frmHistCode::ClearAll() {
    frame::ClearTextBoxes(this);
    startNewCode();
    FillList(false);
    WanButton1->setEnabled(frame::session().has(Right::MasterRecordsSave));
    WanButton6->setEnabled(frame::session().has(Right::MasterRecordsEdit));
}

// With withSearch false an empty search is passed even if Text3 still holds text, so the list
// after a save is not narrowed by it. Option1 is read at the time of the fill and decides between
// code and description.
void frmHistCode::FillList(bool withSearch) {
    frame::FillGrid(HistoryCodes::list(withSearch ? Text3->text() : QString(), Option1->isChecked(), db::mainConnection().backend()), MSP);
    MSP->setColWidth(3, 11000);
    // A twip is 1/1440 inch, so 500 twips make rows of about 33 pixels at 96 dpi.
    MSP->verticalHeader()->setDefaultSectionSize(frame::FlexGrid::twipsToPixels(500, MSP));
}

// Column 1 carries the serial. The row is looked up again by it instead of being copied from the
// grid, because the listed text may be older than the stored row.
void frmHistCode::MSP_DblClick() {
    const int row = MSP->Row();
    if (row < 1) return;
    frame::guard([&] {
        if (!showCode(MSP->TextMatrix(row, 1).toLongLong())) FillList(true);  // deleted since it was listed
    });
}

// A new code: the next serial shown, the one the save takes then.
void frmHistCode::startNewCode() {
    // Asked for first: should it throw, m_editing and m_read still describe the code that was
    // being edited.
    Label4->setText(QString::number(m_codes.nextSerial()));
    m_editing = 0;
    m_read = {};
}

// The row as stored now, read before it is shown; false, the screen untouched, when it is gone.
bool frmHistCode::showCode(qint64 serial) {
    // This read has to come before the find. A change by another desk between the two then leaves
    // m_read older than the text shown, a difference the save can detect; the other way round, old
    // text would be paired with a newer read.
    frame::RecordRead read = frame::RecordRead::of(HistoryCodes::record(serial));
    const std::optional<HistoryCode> stored = m_codes.find(serial);
    if (!stored) return false;
    m_read = std::move(read);
    m_editing = serial;
    Label4->setText(QString::number(serial));
    Text1->setText(stored->code);
    Text2->setText(stored->description);
    return true;
}

void frmHistCode::WanButton1_Click() {
    const QString code = Text1->text().trimmed(), description = Text2->text().trimmed();
    if (code.isEmpty()) {
        ui::message(QStringLiteral("Enter code please"), QStringLiteral("Code"), ui::Icon::Critical);
        Text1->setFocus();
        return;
    }
    if (description.isEmpty()) {
        ui::message(QStringLiteral("Enter Description please"), QStringLiteral("Description"), ui::Icon::Critical);
        Text2->setFocus();
        return;
    }
    frame::guard([&] {
        // Any answer but Yes leaves with nothing written and the typed text still in the boxes.
        if (m_codes.inUse(code) &&
            ui::questionDefaultNo(QStringLiteral("This code is already in use. Do you want to replcae?")) != ui::Answer::Yes)
            return;
        const SavedEntry saved = m_codes.save(m_editing, code, description, m_read);
        if (saved.refusal) {
            // Nothing was written: the row as another desk left it, or a new code when it is gone.
            if (!showCode(m_editing)) {
                // The row is gone, so its serial cannot be kept for another save; the screen turns
                // to a new code with empty boxes.
                startNewCode();
                Text1->clear();
                Text2->clear();
            }
            FillList(false);
            ui::message(saved.refusal->text, saved.refusal->title, ui::Icon::Critical);
            Text2->setFocus();
            return;
        }
        // Read again after the write, so that the next save of this code starts from the row as
        // now stored and not from its state before this save.
        m_read = frame::RecordRead::of(HistoryCodes::record(saved.serial));
        // The serial comes from the save, since the number shown beforehand was not reserved. If
        // Label4 showed 58 and another desk took 58 first, this save may return 59, and 59 is then
        // shown and edited.
        m_editing = saved.serial;
        Label4->setText(QString::number(m_editing));
        FillList(false);
    });
}

// Empties the two entry boxes and the pair but leaves the search text and the list alone, unlike
// ClearAll.
void frmHistCode::WanButton2_Click() {
    frame::guard([this] {
        startNewCode();
        Text1->clear();
        Text2->clear();
    });
}

void frmHistCode::WanButton4_Click() { closeScreen(); }

}  // namespace reception
