/*
 * Runs the entry of an equipment voucher, from picking an item to saving the document. itemPicked
 * fills the entry row, completeLine turns that row into a line of m_lines or refuses it, and
 * loadLine writes a line back into the boxes. typedDocument gathers the lines with date and
 * section, check decides whether there is anything to save, and save stores it. m_move, fixed at
 * construction, selects the kind of voucher and the quantity limit that applies.
 */
#include "stores/screens/equipvoucherpolicy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/ledger/savecontext.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/refusalbox.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/equipmentstore.h"
#include "stores/equipmentvouchersave.h"
#include "stores/screens/frmEqVoucher.h"

namespace stores {

namespace {

const QString EquipDateFormat = QStringLiteral("dd-MMM-yyyy");
constexpr int LinesShown = 19;  // below the heads; more lines add rows

QList<frame::LineColumn<EquipLine>> equipColumns() {
    using frame::CellKind;
    // A hidden first column, as the view tab's grid has: both grids' cells are read alike from
    // column 1.
    return {frame::LineColumn<EquipLine>{.caption = {}, .width = 0},
            frame::numberColumn<EquipLine>(QStringLiteral("SNo"), 840, frame::AlignTopCentre),
            frame::fieldColumn(QStringLiteral("Code"), 1275, frame::AlignCentreLeft, CellKind::Count, &EquipLine::fid),
            frame::fieldColumn(QStringLiteral("Item Name"), 7455, frame::AlignBottomLeft, CellKind::Text, &EquipLine::name),
            frame::fieldColumn(QStringLiteral("Qty"), 1320, Qt::AlignCenter, CellKind::Count, &EquipLine::qty)};
}

frame::DeskSettings equipDeskSettings() {
    return {.saveQuestion = QStringLiteral("Do you want to save the record?"),
            .saveTitle = QStringLiteral("Save"),
            .clearQuestion = QStringLiteral("The record is not saved. Do tou want to refresh?"),
            .clearTitle = QStringLiteral("Refresh"),
            .saveStaysEnabled = true,
            .keys = {}};
}

}  // namespace

// The picker's two functions call section() each time they run, so a search follows the section
// chosen at that moment. m_desk is built from m_lines and m_picker, which must therefore be
// declared before it in the class, because members are initialised in declaration order.
EquipVoucherPolicy::EquipVoucherPolicy(frmEqVoucher &s, EquipMove move)
    : m_screen(s), m_move(move), m_store(move), m_lines(equipColumns(), {.numberCode = &EquipLine::fid}),
      m_picker(&s,
               {.items = [this](const QString &typed) { return m_store.items(typed, section()); },
                .search = [this](const QString &typed) { return m_store.itemsByName(typed, section()); }},
               frame::PickerControls().code(s.code).name(s.itemName).result(s.pickList)),
      m_desk(&s, *this, m_lines, m_picker,
             frame::DeskControls().number(s.voucherNo).lineNo(s.lineNo).code(s.code).name(s.itemName).boxes({s.qty}).grid(s.lines)
                 .save(s.saveButton).clear(s.clearButton).pointList(s.section).afterClear(s.code),
             equipDeskSettings()) {
    m_lines.setOrder(frame::LinesModel::Order::NewestBelow);
    m_lines.setMinimumRows(LinesShown);
}

bool EquipVoucherPolicy::EquipLineExists(qint64 fid) const {
    return m_desk.editedNumber() == 0 && m_lines.contains(QString::number(fid), {});
}

EquipVoucher EquipVoucherPolicy::typedDocument() const {
    // The C locale makes the month name English whatever the system's language. Text in another
    // form gives an invalid QDate. On a screen without a section box the section name stays empty.
    EquipVoucher v{.kind = m_move,
                   .date = QLocale::c().toDate(m_screen.date->text().trimmed(), EquipDateFormat),
                   .section = section(),
                   .lines = {},
                   .sectionName = m_screen.section ? frame::entryName(m_screen.section->currentText()) : QString()};
    for (const EquipLine &l : m_lines.lines()) v.lines.append(l);
    return v;
}

std::optional<frame::ShownRefusal> EquipVoucherPolicy::check(const EquipVoucher &voucher) {
    // Only typed lines not yet saved are saved; anything else stops quietly.
    if (voucher.lines.isEmpty() || m_desk.isSaved()) return frame::ShownRefusal{};
    // No value lets the save go on, whereas the empty refusal above stops it without a message.
    return std::nullopt;
}

frame::DeskSaveStep EquipVoucherPolicy::save(const EquipVoucher &voucher) {
    const frame::SaveOutcome<SavedEquipVoucher> outcome = saveEquipVoucher(voucher, frame::SaveContext::fromSession(), db::mainConnection());
    if (const frame::Refusal *refused = outcome.refusal()) {
        // A limit passed, or an item deleted, meanwhile on another desk: the line comes back into
        // the entry row. The sections are listed again as stored.
        if (refused->line >= 0) m_desk.editLine(refused->line + 1);
        refreshSections();
    }
    const frame::DeskSaveStep step = frame::deskSaveStep(outcome, &m_screen, [](const SavedEquipVoucher &saved) { return saved.number; });
    if (step.kind == frame::DeskSaveStep::Kind::Saved) ui::message(QStringLiteral("Record Saved."), QStringLiteral("Saved"), ui::Icon::Information);
    return step;
}

void EquipVoucherPolicy::refreshSections() {
    if (!m_screen.section) return;
    // Kept as text, because refilling the list can move a section to another index. For a name no
    // longer listed findText gives -1, and setting that index leaves nothing chosen.
    const QString chosen = m_screen.section->currentText();
    m_desk.fillPointList(EquipmentStore::sectionList());
    // A section deleted meanwhile is chosen no more.
    m_screen.section->setCurrentIndex(m_screen.section->findText(chosen));
}

void EquipVoucherPolicy::clearHeader() {
    // The number is taken at the save; until then the box shows none.
    m_screen.voucherNo->clear();
    // Uses the same format and locale as typedDocument, so a date the user leaves alone is read
    // back unchanged.
    m_screen.date->setText(QLocale::c().toString(ui::Clock::today(), EquipDateFormat));
    m_desk.fillPointList(EquipmentStore::sectionList());
    m_screen.resetViewAndReports();
}

// The checks run in order: item present and voucher not yet saved, readable code, no duplicate,
// then quantity. The first that fails returns false with m_lines unchanged. An editedNumber above
// 0 replaces that line; 0 adds a new one.
bool EquipVoucherPolicy::completeLine(int editedNumber) {
    QLineEdit *code = m_screen.code, *qty = m_screen.qty;
    // Without a name there is no item in the entry row, whatever the code box holds, so the user
    // is sent back to the code.
    if (m_screen.itemName->text().trimmed().isEmpty() || savedVoucherShown()) {
        code->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The code box names the equipment by its whole number, whatever its search takes.
    const frame::Reading<qint64> typedNumber = frame::readRecordNumber(code);
    if (!typedNumber) {
        frame::showRefusal(typedNumber.refusal, code->window());
        return false;
    }
    const qint64 fid = *typedNumber;
    if (EquipLineExists(fid)) {
        refuseDuplicate();
        return false;
    }
    const qint64 n = frame::countIn(qty);
    // The limit is looked up only for a positive quantity and may be absent, in which case any
    // positive quantity passes. The limit itself is allowed: with a limit of 5, 5 is accepted and
    // 6 refused.
    std::optional<QString> refused;
    if (n <= 0) refused = QStringLiteral("Enter quantity please.");
    else if (const std::optional<qint64> limit = equipLimit(m_move, fid, section()); limit && n > *limit) refused = equipLimitText(m_move, *limit);
    if (refused) {
        ui::message(*refused, QStringLiteral("Qty?"), ui::Icon::Information);
        qty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    EquipLine line{fid, m_screen.itemName->text().trimmed(), n, m_screen.itemName->text().trimmed()};
    if (editedNumber > 0) m_lines.replace(editedNumber, std::move(line));
    else m_lines.add(std::move(line));
    return true;
}

// Overwrites whatever is in the three entry boxes; completeLine later reads the line back from
// them.
void EquipVoucherPolicy::loadLine(int number) {
    const EquipLine &l = m_lines.line(number);
    m_screen.code->setText(QString::number(l.fid));
    m_screen.itemName->setText(l.name);
    m_screen.qty->setText(QString::number(l.qty));
}

// Resets only the quantity, not the code or name. Since completeLine refuses 0, a quantity has to
// be typed for the next line.
void EquipVoucherPolicy::clearEntry() { m_screen.qty->setText(QStringLiteral("0")); }

void EquipVoucherPolicy::itemPicked(const frame::PickedItem &item) {
    const qint64 fid = item.value(QStringLiteral("FID")).toLongLong();
    // Tested before any box is changed, so a refused pick leaves the entry row as it was.
    // completeLine tests again when the line is entered, which also covers a code typed by hand.
    if (EquipLineExists(fid)) {
        refuseDuplicate();
        return;
    }
    m_screen.code->setText(QString::number(fid));
    m_screen.itemName->setText(item.text(QStringLiteral("FAName")));
    // A quantity that can be read as a count is written back as a plain number; other text stays
    // as typed. The box is then selected whole, so typing replaces it.
    if (const frame::Reading<qint64> typed = frame::readCount(m_screen.qty)) m_screen.qty->setText(QString::number(*typed));
    m_screen.qty->setFocus(Qt::OtherFocusReason);
    m_screen.qty->selectAll();
}

// Shared by itemPicked and completeLine; the focus returns to the code so that another item can be
// named.
void EquipVoucherPolicy::refuseDuplicate() {
    ui::message(QStringLiteral("This item is already enteered."), QStringLiteral("Duplicate"), ui::Icon::Critical);
    m_screen.code->setFocus(Qt::OtherFocusReason);
}

}  // namespace stores
