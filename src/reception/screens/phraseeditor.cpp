/*
 * Edits a list of coded phrases in three boxes above a grid, through a PhraseListStore. The
 * constructor only builds and wires the controls; clear() and fillGrid() must be called to give
 * the boxes a serial and the grid its rows. The click handlers share m_read: it is empty for a new
 * entry and otherwise the record behind the boxes, which saving hands to the store so that a row
 * changed at another desk can be refused. Work on the store in these handlers runs inside
 * frame::guard, and the grid is refilled once the stored rows may have changed.
 */
#include "reception/screens/phraseeditor.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "reception/screens/fieldrows.h"

namespace reception {

using frame::Right;

PhraseEditor::PhraseEditor(QWidget *parent, const PhraseList &list, const PhraseEditorNames &names)
    : QWidget(parent), m_store(list), m_names(names) {
    frame::Form form(this);
    m_serial = form.lineEdit(names.serial, "S.No:");
    m_code = form.lineEdit(names.code, "Code:");
    m_phrase = form.lineEdit(names.phrase, names.phraseCaption);
    frame::storeInto({{m_code, list.codeColumn}, {m_phrase, list.phraseColumn}});
    // The serial is shown but not stored from its box: save() takes only the code and the phrase,
    // and returns the serial to display.
    frame::storesNoText({m_serial});
    m_new = form.button(names.newButton, QStringLiteral("New"));
    m_edit = form.button(names.edit, QStringLiteral("Edit"));
    m_save = form.button(names.save, QStringLiteral("Save"));
    m_delete = form.button(names.remove, QStringLiteral("Delete"));
    m_grid = form.listGrid(names.grid, list.table);

    QFormLayout *fields = fieldRows({m_serial, m_code, m_phrase});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({m_new, m_edit, m_save, m_delete}));
    layout->addWidget(m_grid, 1);

    frame::applyFieldConventions(this, {{.field = m_serial, .kind = frame::Kind::Count, .next = m_code},
                                        // Codes are single words: a blank typed or pasted into the box is refused.
                                        {.field = m_code, .kind = frame::Kind::Code, .next = m_phrase},
                                        {.field = m_phrase, .next = m_save}});
    connect(m_new, &QPushButton::clicked, this, &PhraseEditor::newClicked);
    connect(m_edit, &QPushButton::clicked, this, &PhraseEditor::editClicked);
    connect(m_save, &QPushButton::clicked, this, &PhraseEditor::saveClicked);
    connect(m_delete, &QPushButton::clicked, this, &PhraseEditor::deleteClicked);
}

void PhraseEditor::clear() {
    for (QLineEdit *box : {m_serial, m_code, m_phrase}) box->clear();
    // An empty record marks the boxes as a new entry, so the next save is not tied to a row shown
    // earlier.
    m_read = {};
    m_serial->setText(QString::number(m_store.nextSerial()));
    const frame::Session &s = frame::session();
    // Rights are read at each call, so the buttons change only when clear() runs again. New is
    // left out, as it only blanks the boxes.
    m_save->setEnabled(s.has(Right::MasterRecordsSave));
    m_delete->setEnabled(s.has(Right::MasterRecordsDelete));
    m_edit->setEnabled(s.has(Right::MasterRecordsEdit));
}

void PhraseEditor::fillGrid() {
    frame::FillGrid(m_store.rows(), m_grid);
    // Columns 2 and 3 hold the code and the phrase. editClicked() and deleteClicked() read them
    // back by these numbers, so a new column order in the store's rows must be carried there too.
    m_grid->setColWidth(2, 1000);
    m_grid->setColWidth(3, 5000);
    m_grid->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
}

void PhraseEditor::newClicked() {
    frame::guard([this] {
        m_serial->setText(QString::number(m_store.nextSerial()));
        m_code->clear();
        m_phrase->clear();
        m_read = {};
        m_code->setFocus();
    });
}

void PhraseEditor::editClicked() {
    const int row = m_grid->Row();
    // Row 0 is the heading, so anything below 1 means that no phrase is selected.
    if (row < 1) return;
    frame::guard([&] {
        if (!showPhrase(m_grid->TextMatrix(row, 2))) fillGrid();  // deleted since it was listed
    });
}

// The row of the code as stored now, read before it is shown; false, the boxes untouched, when
// there is none.
bool PhraseEditor::showPhrase(const QString &code) {
    // The record is read ahead of the phrase. A change made between the two reads then leaves
    // m_read older than the boxes, and a save can be refused instead of overwriting that change
    // unseen.
    frame::RecordRead read = frame::RecordRead::of(m_store.record(code));
    const std::optional<Phrase> stored = m_store.find(code);
    if (!stored) return false;
    // Assigned only once the row is found, so a failed lookup keeps the record that belongs to
    // what the boxes still show.
    m_read = std::move(read);
    m_serial->setText(QString::number(stored->serial));
    m_code->setText(stored->code);
    m_phrase->setText(stored->phrase);
    return true;
}

void PhraseEditor::saveClicked() {
    if (m_code->text().trimmed().isEmpty()) {
        ui::message(m_names.codeMessage, m_names.codeTitle, ui::Icon::Critical);
        m_code->setFocus();
        return;
    }
    if (m_phrase->text().trimmed().isEmpty()) {
        ui::message(m_names.phraseMessage, m_names.phraseTitle, ui::Icon::Critical);
        m_phrase->setFocus();
        return;
    }
    frame::guard([this] {
        const SavedEntry saved = m_store.save(frame::textIn(m_code), m_phrase->text(), m_read);
        if (saved.refusal) {
            // Nothing was written: the row as another desk left it, or a new entry when it is gone.
            if (!showPhrase(m_code->text())) newClicked();
            fillGrid();
            ui::message(saved.refusal->text, saved.refusal->title, ui::Icon::Critical);
            m_phrase->setFocus();
            return;
        }
        // Read again after the write: with the earlier m_read, a second Save of the same entry
        // would be held against the row as it was before this one.
        m_read = frame::RecordRead::of(m_store.record(m_code->text()));
        m_serial->setText(QString::number(saved.serial));
        fillGrid();
    });
}

void PhraseEditor::deleteClicked() {
    if (m_grid->Rows() < 2) return;
    const int row = frame::rowToDelete(m_grid);
    if (row == 0) return;
    // Code and phrase are copied before the question opens, so the check and the removal both
    // refer to the row the user saw, whatever the grid holds by then.
    const QString code = m_grid->TextMatrix(row, 2);
    const frame::Shown shown = frame::Shown::as(m_grid->TextMatrix(row, 3));
    frame::guard([&] {
        if (!frame::askToDeleteRow(m_grid, row, m_names.deleteQuestion, {[&] { return m_store.gone(code, shown); }, [this] { fillGrid(); }})) return;
        // Never the row another desk made under the code after the one listed was deleted.
        if (const std::optional<Refusal> refused = m_store.remove(code, shown)) ui::message(refused->text, refused->title, ui::Icon::Critical);
        // Refilled after a refusal as well, so the grid shows what is stored now.
        fillGrid();
    });
}

}  // namespace reception
