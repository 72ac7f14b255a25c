/*
 * Holds the charge lines a tab edits and carries them between the screen and the ledger. A load
 * remembers the tokens, ledger rows and values of the stored lines; typedDocument sets the present
 * lines against that memory, so a save can tell what was removed and what was read. A successful
 * save renews the memory from the lines as saved. The open cash session decides which stored lines
 * are locked. Tabs supply the header and may adapt each line through documentHeader and
 * documentLine.
 */
#include "reception/screens/chargedesk.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/ledger/opensession.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/ui/ui.h"
#include "reception/settledcharges.h"

namespace reception {

namespace {

ChargeColumn moneyColumn(const QString &caption, int width, Qt::Alignment alignment, std::function<db::Money(const ChargeLine &)> amount) {
    return {.caption = caption, .width = width, .alignment = alignment, .kind = frame::CellKind::Money,
            .value = [amount = std::move(amount)](const ChargeLine &line) { return QVariant::fromValue(amount(line)); }};
}

}  // namespace

db::Money chargeTotal(const ChargeLines &lines) {
    db::Money sum;
    for (const ChargeLine &line : lines.lines()) sum += line.net();
    return sum;
}

void chargeLineControls(frame::Form &f, const ChargeLineNames &names, frame::GridView *&lines, QLineEdit *&total, QPushButton *&save,
                        QPushButton *&remove) {
    lines = f.gridView(names.lines, frame::Caption::unlabelled(names.linesCaption));
    total = f.lineEdit(names.total, "TOTAL:");
    total->setReadOnly(true);
    save = f.button(names.save, "Save");
    save->setToolTip(QStringLiteral("Save the above tasks"));
    remove = f.button(names.remove, "Delete");
    remove->setToolTip(names.removeTip);
}

ChargeColumn priceColumn(const QString &caption, int width, Qt::Alignment alignment) {
    return moneyColumn(caption, width, alignment, [](const ChargeLine &line) { return line.price; });
}

ChargeColumn netColumn(const QString &caption, int width, Qt::Alignment alignment) {
    return moneyColumn(caption, width, alignment, [](const ChargeLine &line) { return line.net(); });
}

ChargeColumn discountColumn(const QString &caption, int width, Qt::Alignment alignment) {
    return moneyColumn(caption, width, alignment, [](const ChargeLine &line) { return line.discount; });
}

ChargeColumn editableDiscountColumn(const QString &caption, int width, const QString &refusal, const QString &refusalTitle,
                                    Qt::Alignment alignment) {
    return frame::editable(discountColumn(caption, width, alignment), [caption, refusal, refusalTitle](ChargeLine &line, const QString &typed) {
        // The cell takes digits only: a whole amount, read by that kind's rule.
        const frame::Reading<db::Money> read = frame::readAmount(frame::Kind::WholeAmount, typed, caption);
        if (!read) {
            ui::message(read.refusal.text, read.refusal.title, ui::Icon::Critical);
            return false;
        }
        const db::Money discount = *read;
        // The whole price may be given away but no more: at a price of 500 a discount of 500
        // passes and 501 is refused, leaving the line as it was.
        if (discount > line.price) {
            ui::message(refusal, refusalTitle, ui::Icon::Critical);
            return false;
        }
        line.discount = discount;
        return true;
    });
}

frame::DeskSettings chargeTabSettings(SaveButton save) {
    frame::DeskSettings settings;
    settings.saveQuestion.clear();
    settings.keys.clear();
    settings.saveStaysEnabled = save == SaveButton::SetByTab;
    return settings;
}

// The lines and the picker are built from m_parts, because the parts argument has been moved from
// by then; m_parts must therefore stay declared ahead of them in the class.
ChargePolicy::ChargePolicy(QWidget &screen, ChargeDeskParts parts)
    : m_screen(screen), m_parts(std::move(parts)), m_lines(m_parts.columns, {.code = &ChargeLine::code}),
      m_picker(&screen, m_parts.queries, m_parts.picker) {
    m_desk = std::make_unique<frame::DocumentDesk>(&screen, *this, m_lines, m_picker, m_parts.controls, m_parts.settings);
    // The lock is worked out from m_openSession as it stands when asked, so a session read later
    // applies without setting this again.
    m_lines.setLocked([this](const ChargeLine &line) { return ofClosedSession(line); });
    // A visit's charges are listed as they were charged, the list as long as its lines.
    m_lines.setOrder(frame::LinesModel::Order::NewestBelow);
    m_lines.setMinimumRows(0);
}

ChargePolicy::~ChargePolicy() = default;

// The session is read first, so the locks are judged by it as the lines go in, and the stored
// lines are remembered before they are moved away. Marking the desk saved comes last, so that
// filling the lines cannot leave a fresh load looking edited.
void ChargePolicy::load(std::vector<ChargeLine> stored, WorkRowsCopied copied) {
    readOpenSession();
    rememberStored(stored);
    m_picker.closeSearch();
    m_desk->clearEntryRow();
    m_lines.setLines(std::move(stored));
    if (m_work && copied == WorkRowsCopied::No) m_work->rewriteAll();
    m_desk->setSaved(true);
}

db::Money ChargePolicy::total() const { return chargeTotal(m_lines); }

// One past the highest serial in use, with gaps left open: 1, 2 and 5 give 6, and an empty list
// gives 1.
int ChargePolicy::nextSerial() const {
    int serial = 0;
    for (const ChargeLine &line : m_lines.lines()) serial = qMax(serial, line.serial);
    return serial + 1;
}

void ChargePolicy::readOpenSession() { m_openSession = frame::openSession(cashDesk(m_parts.desk)); }

// A line not yet stored is never locked. With session 8 open, a stored line of session 7 is.
bool ChargePolicy::ofClosedSession(const ChargeLine &line) const { return line.stored && line.session != m_openSession; }

// A stored line is known by its token, or by its ledger row when the token is blank, so it lands
// in at most one of the two lists.
void ChargePolicy::rememberStored(const std::vector<ChargeLine> &lines) {
    m_loadedTokens.clear();
    m_loadedRows.clear();
    m_read.clear();
    for (const ChargeLine &line : lines) {
        if (!line.stored) continue;
        m_read << readCharge(line);
        if (!line.token.trimmed().isEmpty()) m_loadedTokens << line.token;
        else if (line.ledgerRow > 0) m_loadedRows << line.ledgerRow;
    }
}

// What was loaded less what is still there: rows 11 and 12 loaded with only 12 left give 11. Lines
// with a token are accounted for in removedTokens instead.
QList<qint64> ChargePolicy::removedRows() const {
    QList<qint64> removed = m_loadedRows;
    for (const ChargeLine &line : m_lines.lines())
        if (line.stored && line.token.trimmed().isEmpty()) removed.removeAll(line.ledgerRow);
    return removed;
}

QStringList ChargePolicy::removedTokens() const {
    QStringList removed = m_loadedTokens;
    for (const ChargeLine &line : m_lines.lines())
        if (line.stored) removed.removeAll(line.token);
    return removed;
}

frame::WorkLineMirror &ChargePolicy::keepWorkRows(const QString &table, const QVariantMap &owner, std::function<QVariantMap(int)> values) {
    m_work = std::make_unique<frame::WorkLineMirror>(table, owner, m_lines, std::move(values));
    return *m_work;
}

// The saved flag is put back after the replacements, so that a print count does not pass for an
// edit waiting to be saved.
void ChargePolicy::countPrinted(const QStringList &tokens) {
    const bool saved = m_desk->isSaved();
    for (int number = 1; number <= m_lines.lineCount(); ++number) {
        if (!tokens.contains(m_lines.line(number).token)) continue;
        ChargeLine printed = m_lines.line(number);
        ++printed.prints;
        m_lines.replace(number, std::move(printed));
    }
    m_desk->setSaved(saved);
}

QList<int> ChargePolicy::chosenSerials() const {
    QList<int> serials;
    for (const int number : m_desk->chosenLines()) serials << m_lines.line(number).serial;
    return serials;
}

void ChargePolicy::setGridEditable(bool editable) { m_desk->setCellsEditable(editable); }

ChargeDocument ChargePolicy::typedDocument() const {
    ChargeDocument document = documentHeader();
    for (int number = 1; number <= m_lines.lineCount(); ++number) {
        // The number is set after documentLine, so a tab's version cannot upset it; save uses it
        // as the line's place in m_lines.
        ChargeLine line = documentLine(m_lines.line(number), number);
        line.number = number;  // the save hands the line's token back under it
        document.lines << line;
    }
    document.removedTokens = removedTokens();
    document.removedRows = removedRows();
    document.read = m_read;
    return document;
}

ChargeLine ChargePolicy::documentLine(const ChargeLine &line, int) const { return line; }

// A desk with nothing changed since its load or last save stops here, with a refusal that carries
// no text of its own.
std::optional<frame::ShownRefusal> ChargePolicy::check(const ChargeDocument &) {
    if (m_desk->isSaved()) return frame::ShownRefusal{};
    return std::nullopt;
}

frame::DeskSaveStep ChargePolicy::save(const ChargeDocument &document) {
    const frame::SaveOutcome<SavedCharges> outcome = saveCharges(document, frame::SaveContext::fromSession(), db::mainConnection());
    if (const SavedCharges *saved = outcome.saved()) {
        // The lines the document held as the save left them: stored, under the tokens it drew, in
        // its session. A tab may send only some of its lines, so each token goes to its own line.
        std::vector<ChargeLine> lines = m_lines.lines();
        for (const SavedChargeLine &savedLine : saved->lines) {
            if (savedLine.number < 1 || savedLine.number > int(lines.size())) continue;
            ChargeLine &line = lines[std::size_t(savedLine.number - 1)];
            line.token = savedLine.token;
            // A new line takes the session of this save; a line stored before keeps the one it was
            // charged in, and with it its lock.
            if (!line.stored && line.session == 0) line.session = saved->session;
            line.stored = true;
        }
        // Session and memory are renewed before the lines go back and before afterSave, so locks
        // and later removals are judged against what is now stored.
        m_openSession = saved->session;
        rememberStored(lines);
        m_lines.setLines(std::move(lines));
        afterSave(*saved);
    } else if (const frame::Refusal *refused = outcome.refusal()) {
        // Nothing was written: the lines this desk typed give way to the charges as stored.
        if (refusalShowsStored(*refused)) showStored();
        afterRefusal(*refused);
    }
    return frame::deskSaveStep(outcome, &m_screen, [](const SavedCharges &saved) { return qint64(saved.labNo); });
}

// True means the print is refused. The comparison takes the whole typed document, and after a
// refusal the screen shows the stored charges.
bool ChargePolicy::refusePrintOfChangedLines() {
    if (chargesStoredAsLoaded(typedDocument())) return false;
    ui::message(ChargesChangedElsewhereText, QStringLiteral("Print"), ui::Icon::Critical);
    showStored();
    return true;
}

// The session is read afresh, as it may have changed since the load. An empty text refuses without
// a message.
bool ChargePolicy::refuseClosed(int number, const QString &text, const QString &title) {
    readOpenSession();
    if (!ofClosedSession(m_lines.line(number))) return false;
    if (!text.isEmpty()) ui::message(text, title, ui::Icon::Critical);
    return true;
}

bool ChargePolicy::mayEdit(int number) { return !refuseClosed(number, m_parts.closedSession.edit, m_parts.closedSession.editTitle); }

bool ChargePolicy::mayRemove(int number) {
    if (refuseClosed(number, m_parts.closedSession.removal, m_parts.closedSession.removalTitle)) return false;
    // A stored charge of an admission discharged and settled stays: said at the delete, as the
    // save would refuse it anyway.
    if (!m_lines.line(number).stored) return true;
    const std::optional<QString> settled = settledChargeRemoval(documentHeader().prNo);
    if (settled) ui::message(*settled, QStringLiteral("Delete"), ui::Icon::Critical);
    return !settled;
}

}  // namespace reception
