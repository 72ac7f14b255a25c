/*
 * Runs the sequences a document screen shares with others and leaves the document's own steps to
 * its policy. Buttons, picker signals, grid clicks and the keys caught by one event filter lead to
 * the same few methods, and function keys click the buttons rather than go past them. Two pieces
 * of state tie these together: m_editedNumber, which is 0 for a new line or else the line to be
 * replaced, and m_saved, which decides whether Clear and Restore ask first. Typed lines go through
 * the policy into the lines model, whose signals mark the document unsaved.
 */
#include "frame/widgets/documentdesk.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/widgets/deskpolicy.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/linesmodel.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/ticker.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace frame {

// Each way of deleting has its own question: this one is for the Delete key in the grid, the next
// for Ctrl+Delete in the code box, the last for the picker's delete request.
const QString DocumentDesk::DeleteLineQuestion = QStringLiteral("Do you want to delete this item?");
const QString DocumentDesk::DeleteFromInvoiceQuestion = QStringLiteral("Do you want to delete this item from the invoice?");
const QString DocumentDesk::DeleteFromSearchQuestion = QStringLiteral("Do you want to delete this item from the Purchase?");

namespace {

}  // namespace

// The screen is the QObject parent and deletes the desk. Policy, lines and picker are held by
// reference and not owned, so they have to stay alive as long as a signal or key can reach the
// desk. The grid and the code box are used without a null check and must be given.
DocumentDesk::DocumentDesk(QWidget *screen, DeskPolicy &policy, LinesModel &lines, ItemPicker &picker, const DeskControls &controls,
                           DeskSettings settings)
    : QObject(screen), m_screen(screen), m_policy(policy), m_lines(lines), m_picker(picker), m_controls(controls),
      m_settings(std::move(settings)) {
    if (m_controls.m_lineNo) {
        m_controls.m_lineNo->setReadOnly(true);
        applyFieldConventions(m_screen, {{.field = m_controls.m_lineNo, .kind = Kind::Count}});
    }

    // The model goes in first, because a Qt header has no sections to size until its view has a
    // model.
    m_controls.m_grid->setModel(&m_lines);
    m_controls.m_grid->setColWidths(m_lines);
    connect(m_controls.m_grid, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { guard([&] { editLine(m_lines.numberAtRow(index.row())); }); });
    connect(m_controls.m_grid, &GridView::rowChanged, this, [this](int row) {
        // The grid counts rows from 1 and the model from 0, so grid row 3 is model row 2. A row
        // that holds no line is passed over.
        const int number = m_lines.numberAtRow(row - 1);
        if (number > 0) guard([&] { m_policy.lineSelected(m_lines.codeOf(number)); });
    });

    // Any change of the lines leaves the document unsaved; the label says so when the desk
    // sets it (a restore), as each desk has always shown it.
    for (auto signal : {&LinesModel::lineAdded, &LinesModel::lineReplaced, &LinesModel::lineRemoved})
        connect(&m_lines, signal, this, [this] { m_saved = false; });
    // A reset to no lines leaves m_saved as it was; one that brings lines in counts as an unsaved
    // change.
    connect(&m_lines, &LinesModel::linesReset, this, [this] {
        if (m_lines.lineCount() > 0) m_saved = false;
    });
    connect(&m_lines, &LinesModel::linesChanged, this, [this] { m_policy.linesChanged(); });

    // Read from the button at each call, so the answer turns to no once a save has disabled Save.
    // A desk without a Save button answers no throughout.
    m_picker.setAllowed([this] { return enabled(m_controls.m_save); });
    connect(&m_picker, &ItemPicker::picked, this, [this](const PickedItem &item) { m_policy.itemPicked(item); });
    connect(&m_picker, &ItemPicker::notFound, this, [this](const QString &typed) { m_policy.itemNotFound(typed); });
    connect(&m_picker, &ItemPicker::editRequested, this, [this](const QString &code) {
        // The search closes only when the line was loaded; a code on no line, or a line the policy
        // will not let be edited, leaves it open.
        if (editLineWithCode(code)) m_picker.closeSearch();
    });
    connect(&m_picker, &ItemPicker::deleteRequested, this, [this](const QString &code) {
        guard([&] {
            if (code.trimmed().isEmpty() || ui::questionDefaultNo(DeleteFromSearchQuestion) != ui::Answer::Yes) return;
            // The question was asked above, so the empty one keeps deleteLine from asking a second
            // time. A code on no line stops at its range check.
            deleteLine(m_lines.numberWithCode(code), {});
        });
    });

    if (m_controls.m_add) connect(m_controls.m_add, &QPushButton::clicked, this, [this] { guard([&] { completeLine(); }); });
    if (m_controls.m_save) connect(m_controls.m_save, &QPushButton::clicked, this, &DocumentDesk::Save);
    if (m_controls.m_print) connect(m_controls.m_print, &QPushButton::clicked, this, &DocumentDesk::Print);
    if (m_controls.m_clear) connect(m_controls.m_clear, &QPushButton::clicked, this, &DocumentDesk::Clear);
    if (m_controls.m_restore) connect(m_controls.m_restore, &QPushButton::clicked, this, &DocumentDesk::RestoreUnsaved);

    QList<QObject *> watched{m_controls.m_code, m_controls.m_grid};
    if (m_controls.m_lineNo) watched << m_controls.m_lineNo;
    for (QWidget *box : std::as_const(m_controls.m_boxes)) watched << box;
    // These three may be null and are sorted out here, since the loop below calls every entry
    // unchecked.
    for (QObject *o : {static_cast<QObject *>(m_controls.m_clear), static_cast<QObject *>(m_controls.m_print),
                       static_cast<QObject *>(m_controls.m_pointList)})
        if (o) watched << o;
    for (QObject *o : std::as_const(watched)) o->installEventFilter(this);

    if (m_controls.m_time) {
        m_clock = new Ticker(QStringLiteral("ClockTimer"), 1000, this);
        connect(m_clock, &Ticker::timeout, this, &DocumentDesk::showClock);
        m_clock->start();
    }
}

DocumentDesk::~DocumentDesk() = default;

bool DocumentDesk::enabled(QPushButton *button) const { return button && button->isEnabled(); }

// Changes flag and label together. The handlers of the lines' signals change the flag alone, so
// m_saved, not the label, tells whether work is unsaved.
void DocumentDesk::setSaved(bool saved) {
    m_saved = saved;
    if (!m_controls.m_status) return;
    m_controls.m_status->setText(saved ? m_settings.savedText : m_settings.unsavedText);
    m_controls.m_status->setStyleSheet(QStringLiteral("color: %1").arg(saved ? m_settings.savedColour : m_settings.unsavedColour));
}

// ---- the buttons ----

void DocumentDesk::ClearAll() {
    // The lines go before the entry row, whose next line number comes from the model, and the
    // saved state is set last, over whatever the steps before did to it. Nothing is asked here;
    // that is left to the caller.
    m_picker.closeSearch();
    m_lines.clear();
    clearEntryRow();
    m_policy.clearHeader();
    setSaved(true);
}

void DocumentDesk::Save() {
    guard([&] {
        // The policy calls this back after its checks, so a document they refuse is not put to the
        // question. An empty saveQuestion counts as a yes.
        const DeskSaveStep step = m_policy.saveSequence([this] {
            return m_settings.saveQuestion.isEmpty() || ui::question(m_settings.saveQuestion, m_settings.saveTitle) == ui::Answer::Yes;
        });
        switch (step.kind) {
        case DeskSaveStep::Kind::Declined:
            return;
        case DeskSaveStep::Kind::Refused:
            // A refusal without text, as deskSaveStep gives when there was nothing to save, ends
            // here with no message and no move of the focus.
            if (step.refusal.text.isEmpty()) return;
            ui::message(step.refusal.text, step.refusal.title, ui::Icon::Critical);
            if (step.refusal.focus) step.refusal.focus->setFocus(Qt::OtherFocusReason);
            return;
        case DeskSaveStep::Kind::Saved:
            if (m_controls.m_number) m_controls.m_number->setText(QString::number(step.number));
            // With Save disabled the save key does nothing and the picker's allowed check says no,
            // until the button is enabled again.
            if (m_controls.m_save && !m_settings.saveStaysEnabled) m_controls.m_save->setEnabled(false);
            if (m_controls.m_print) m_controls.m_print->setFocus(Qt::OtherFocusReason);
            setSaved(true);
            return;
        }
    });
}

void DocumentDesk::Print() {
    guard([&] { m_policy.print(); });
}

void DocumentDesk::Clear() {
    guard([&] {
        // Asked only when a question is set and work is unsaved. Any answer but Yes goes back to
        // the code box with nothing cleared.
        if (!m_settings.clearQuestion.isEmpty() && !m_saved &&
            ui::questionDefaultNo(m_settings.clearQuestion, m_settings.clearTitle) != ui::Answer::Yes) {
            m_controls.m_code->setFocus(Qt::OtherFocusReason);
            return;
        }
        ClearAll();
        if (m_controls.m_afterClear) m_controls.m_afterClear->setFocus(Qt::OtherFocusReason);
    });
}

void DocumentDesk::RestoreUnsaved() {
    guard([&] {
        if (!m_saved && ui::questionDefaultNo(m_settings.restoreQuestion, m_settings.restoreTitle) != ui::Answer::Yes) return;
        // The desk is emptied before the header is tried, so when there are no work rows it stays
        // empty and marked as saved.
        ClearAll();
        if (!m_policy.restoreHeader()) {
            ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
            return;
        }
        m_policy.restoreLines();
        showNextNumber();
        // ClearAll marked the desk saved; the restored work is not, and this call brings the label
        // into line as well.
        setSaved(false);
        m_controls.m_code->setFocus(Qt::OtherFocusReason);
    });
}

// ---- the function keys ----

bool DocumentDesk::functionKey(int key) {
    // The first entry for the key wins. A listed key is taken even when its button is disabled and
    // nothing happens, so it does not go on to the box.
    for (const auto &[k, action] : std::as_const(m_settings.keys))
        if (k == key) {
            run(action);
            return true;
        }
    return false;
}

void DocumentDesk::run(DeskAction action) {
    switch (action) {
    case DeskAction::Save:
        if (enabled(m_controls.m_save)) m_controls.m_save->click();
        return;
    case DeskAction::SaveThenPrint:
        // One rule on every desk: a save while Save is enabled, then the print while Print is.
        if (enabled(m_controls.m_save)) m_controls.m_save->click();
        // click() returns after the save handler has run, so Print's state is read as the save
        // left it.
        if (enabled(m_controls.m_print)) m_controls.m_print->click();
        return;
    case DeskAction::Print:
        if (enabled(m_controls.m_print)) m_controls.m_print->click();
        return;
    case DeskAction::Clear:
        if (enabled(m_controls.m_clear)) m_controls.m_clear->click();
        return;
    }
}

void DocumentDesk::takeFunctionKeys(QWidget *box) {
    m_keyBoxes << box;
    box->installEventFilter(this);
}

// ---- the entry row ----

bool DocumentDesk::editLine(int number) {
    // A number outside the lines only moves the focus to the code box: with 3 lines, 0 and 4 both
    // end here.
    if (number < 1 || number > m_lines.lineCount()) {
        m_controls.m_code->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The policy is asked before anything changes, so its no leaves the entry row and
    // m_editedNumber as they were.
    if (!m_policy.mayEdit(number)) return false;
    m_editedNumber = number;
    if (m_controls.m_lineNo) m_controls.m_lineNo->setText(QString::number(number));
    m_controls.m_code->setFocus(Qt::OtherFocusReason);
    // Loaded after the focus has gone to the code box, so the policy can still move it elsewhere.
    m_policy.loadLine(number);
    return true;
}

bool DocumentDesk::editLineWithCode(const QString &code) {
    if (code.isEmpty()) return false;
    const int number = m_lines.numberWithCode(code);
    return number > 0 && editLine(number);
}

bool DocumentDesk::deleteLine(int number, const QString &question, const QString &title) {
    // The range is tested first, so mayRemove is asked only about a line that exists.
    if (number < 1 || number > m_lines.lineCount() || !m_policy.mayRemove(number)) return false;
    // An empty question skips the asking. The 1 added turns the model's row into the grid's: model
    // row 0 is passed as 1.
    if (!question.isEmpty() && !askToDeleteRow(m_controls.m_grid, m_lines.rowOfNumber(number) + 1, question, title)) return false;
    m_lines.remove(number);
    // An edit under way ends here: after the removal its number may name another line, and
    // completing the entry must not replace that one.
    m_editedNumber = 0;
    showNextNumber();
    m_controls.m_code->setFocus(Qt::OtherFocusReason);
    m_picker.closeSearch();
    return true;
}

int DocumentDesk::lineToDelete(const QString &title) const {
    const int row = chosenRow(m_controls.m_grid);
    const int number = row > 0 ? m_lines.numberAtRow(row - 1) : 0;
    // The user is told here, so a caller that gets 0 has only to stop.
    if (number == 0) sayNothingChosen(title);
    return number;
}

bool DocumentDesk::deleteChosenLine(const QString &question, const QString &title) {
    const int number = lineToDelete(title.isEmpty() ? QStringLiteral("Delete") : title);
    return number > 0 && deleteLine(number, question, title);
}

bool DocumentDesk::refuseDuplicate(const QString &code, const QString &batch, QLineEdit *focus) {
    // While a line is edited the test is skipped, since the line would find its own code and
    // batch.
    if (m_editedNumber != 0 || !m_lines.contains(code, batch)) return false;
    ui::message(QStringLiteral("This Item is already entered."), QStringLiteral("Double"), ui::Icon::Critical);
    QLineEdit *box = focus ? focus : m_controls.m_code;
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return true;
}

void DocumentDesk::clearEntryRow() {
    m_controls.m_code->clear();
    if (m_controls.m_name) m_controls.m_name->clear();
    m_policy.clearEntry();
    // The policy's clearEntry still ran with the old number; from here on a completed line is a
    // new one.
    m_editedNumber = 0;
    showNextNumber();
}

void DocumentDesk::showNextNumber() {
    if (m_controls.m_lineNo) m_controls.m_lineNo->setText(QString::number(m_lines.nextNumber()));
}

void DocumentDesk::completeLine() {
    // 0 asks the policy for a new line, any other number for the replacement of that line. When it
    // refuses, m_editedNumber stays, so the next try is for the same line.
    if (!m_policy.completeLine(m_editedNumber)) return;
    clearEntryRow();
    QWidget *next = m_controls.m_afterLine && m_controls.m_afterLine->isEnabled() ? m_controls.m_afterLine : m_controls.m_code;
    next->setFocus(Qt::OtherFocusReason);
}

void DocumentDesk::restoreLineNo() {
    // Ends what Left in the code box began. An emptied box shows the next number again, while a
    // number typed without Enter stays in view. The caller has checked that the box exists.
    m_controls.m_lineNo->setReadOnly(true);
    if (m_controls.m_lineNo->text().trimmed().isEmpty()) m_controls.m_lineNo->setText(QString::number(m_lines.nextNumber()));
}

// ---- the point list and the clock ----

void DocumentDesk::fillPointList(const db::Statement &points) {
    if (!m_controls.m_pointList) return;
    m_controls.m_pointList->clear();
    FillCombo(points, m_controls.m_pointList, true, false);
}

int DocumentDesk::point() const {
    // 0 stands for no point: the screen has no list, or the list shows nothing.
    if (!m_controls.m_pointList || m_controls.m_pointList->currentText().trimmed().isEmpty()) return 0;
    return int(ComboCode(m_controls.m_pointList->currentText()));
}

void DocumentDesk::choosePoint(int id) {
    if (!m_controls.m_pointList) return;
    // The blanks close the number, so that id 1 does not find an entry that starts with 12. An id
    // that is not found leaves the choice as it was.
    const int index = m_controls.m_pointList->findText(QString::number(id) + QStringLiteral("      "), Qt::MatchStartsWith);
    if (index >= 0) m_controls.m_pointList->setCurrentIndex(index);
}

void DocumentDesk::showClock() {
    if (m_controls.m_time) m_controls.m_time->setText(ui::Clock::now().toString(QStringLiteral("HH:mm:ss")));
}

// ---- keys ----

bool DocumentDesk::codeKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    if (ctrl && key == Qt::Key_F) {
        editLineWithCode(m_controls.m_code->text());
        return true;
    }
    if (ctrl && key == Qt::Key_Delete) {
        guard([&] {
            const QString code = m_controls.m_code->text();
            if (code.trimmed().isEmpty() || ui::questionDefaultNo(DeleteFromInvoiceQuestion) != ui::Answer::Yes) return;
            deleteLine(m_lines.numberWithCode(code), {});
        });
        return true;
    }
    if (key == Qt::Key_Up && m_controls.m_aboveCode) {
        m_controls.m_aboveCode->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Left leaves the code box from any place in the text, not only from its start. The line
    // number can be typed over until it loses the focus.
    if (key == Qt::Key_Left && !ctrl && m_controls.m_lineNo) {
        m_controls.m_lineNo->setReadOnly(false);
        m_controls.m_lineNo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter is the picker's.
    return functionKey(key);
}

bool DocumentDesk::lineNoKey(int key) {
    if (!isEnterKey(key)) return false;
    guard([&] {
        // An empty box would be read as 0 by countIn; here it means nothing was asked for.
        if (m_controls.m_lineNo->text().trimmed().isEmpty()) return;
        const qint64 number = countIn(m_controls.m_lineNo);
        if (number == m_lines.nextNumber()) m_controls.m_code->setFocus(Qt::OtherFocusReason);
        else if (number >= 1 && number <= m_lines.lineCount()) editLine(number);
    });
    return true;
}

bool DocumentDesk::boxKey(int index, int key) {
    if (key == Qt::Key_Left) {
        QWidget *before = index == 0 ? static_cast<QWidget *>(m_controls.m_code) : m_controls.m_boxes[index - 1];
        before->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter is taken in the last box only; from the others it goes on unhandled. With a single
    // box, that box is first and last at once.
    if (isEnterKey(key) && index == m_controls.m_boxes.size() - 1) {
        guard([&] { completeLine(); });
        return true;
    }
    return false;
}

bool DocumentDesk::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut && m_controls.m_lineNo && watched == m_controls.m_lineNo) {
        restoreLineNo();
        // False lets the box handle the loss of focus itself as well.
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();

    if (watched == m_controls.m_code) return codeKey(key, modifiers);
    if (m_controls.m_lineNo && watched == m_controls.m_lineNo) return lineNoKey(key);
    if (watched == m_controls.m_grid) {
        // Ctrl+Delete is left to the grid; only Delete without Ctrl removes the chosen line.
        if (key != Qt::Key_Delete || (modifiers & Qt::ControlModifier)) return false;
        guard([&] { deleteChosenLine(DeleteLineQuestion); });
        return true;
    }
    if (watched == m_controls.m_pointList) {
        // A point is picked with the arrows or the mouse; typed letters would jump to entries.
        if (isEnterKey(key)) {
            m_controls.m_code->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Arrows carry no text and reach the list; printable keys, the space bar included, stop
        // here.
        return !keyEvent->text().isEmpty() && keyEvent->text().at(0).isPrint();
    }
    for (int i = 0; i < m_controls.m_boxes.size(); ++i)
        if (watched == m_controls.m_boxes[i]) return boxKey(i, key);
    // Boxes of the entry row were answered by boxKey above, so handing one to takeFunctionKeys
    // gives it no function keys.
    if (watched == m_controls.m_clear || watched == m_controls.m_print || m_keyBoxes.contains(watched)) return functionKey(key);
    return false;
}

QList<int> DocumentDesk::chosenLines() const {
    const GridView *grid = m_controls.m_grid;
    QList<int> numbers;
    // selectedRows lists a row only when all its columns are selected, so with single cells
    // selected the grid's current row is used below. Rows that hold no line are left out, and the
    // result may be empty.
    for (const QModelIndex &index : grid->selectionModel()->selectedRows())
        if (const int number = m_lines.numberAtRow(index.row()); number > 0) numbers << number;
    if (numbers.isEmpty() && grid->Row() > 0)
        if (const int number = m_lines.numberAtRow(grid->Row() - 1); number > 0) numbers << number;
    return numbers;
}

void DocumentDesk::setCellsEditable(bool editable) { m_controls.m_grid->setCellsEditable(editable); }

}  // namespace frame
