/*
 * Carries a voucher between the form's boxes, the lines in m_lines, their copy in a work table and
 * the store. The constructor makes the picker, the mirror and the desk, and the desk is given this
 * policy so that it can run the steps. A typed line goes through completeLine into m_lines;
 * typedDocument then gathers header and lines, check tests them, and save passes them to the
 * document's own saveVoucher. Restoring runs the other way: restoreHeader and restoreLines read
 * the work rows back into the point list and m_lines.
 */
#include "stores/screens/pointvoucherpolicy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/documentdesk.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/itempicker.h"
#include "frame/widgets/screen.h"
#include "frame/widgets/worklinemirror.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/issuestore.h"

namespace stores {

namespace {

// clearHeader writes the date box in this form and typedDocument parses it with the same one, both
// in the C locale. The month stays English, as in "Mar", whatever the machine's language; a change
// on one side alone would make the parsed date invalid.
const QString DateFormat = QStringLiteral("dd-MMM-yyyy");

// The columns fix which field of a line stands where in the grid. With loose units the name, batch
// and quantity columns give up 420 + 425 + 220 = 1065 of their width towards the 1420 of Units.
QList<frame::LineColumn<VoucherLine>> voucherColumns(bool looseUnits) {
    using frame::CellKind;
    if (looseUnits)
        return {frame::numberColumn<VoucherLine>(QStringLiteral("S.No"), 570, frame::AlignTopCentre),
                frame::fieldColumn(QStringLiteral("Code"), 2040, frame::AlignCentreLeft, CellKind::Text, &VoucherLine::code),
                frame::fieldColumn(QStringLiteral("Item Name"), 7380, frame::AlignTopLeft, CellKind::Text, &VoucherLine::name),
                frame::fieldColumn(QStringLiteral("Batch"), 2050, frame::AlignBottomLeft, CellKind::Text, &VoucherLine::batch),
                frame::fieldColumn(QStringLiteral("Qty"), 1400, frame::AlignCentreLeft, CellKind::Count, &VoucherLine::qty),
                frame::fieldColumn(QStringLiteral("Units"), 1420, frame::AlignCentreLeft, CellKind::Count, &VoucherLine::units)};
    return {frame::numberColumn<VoucherLine>(QStringLiteral("S.No"), 570, frame::AlignTopCentre),
            frame::fieldColumn(QStringLiteral("Code"), 2040, frame::AlignCentreLeft, CellKind::Text, &VoucherLine::code),
            frame::fieldColumn(QStringLiteral("Item Name"), 7800, frame::AlignBottomLeft, CellKind::Text, &VoucherLine::name),
            frame::fieldColumn(QStringLiteral("Batch"), 2475, frame::AlignBottomLeft, CellKind::Text, &VoucherLine::batch),
            frame::fieldColumn(QStringLiteral("Qty"), 1620, frame::AlignCentreLeft, CellKind::Count, &VoucherLine::qty)};
}

}  // namespace

// The form is kept by reference, so it must be built before this runs and must outlive the policy.
// The texts are moved into m_texts, which is declared before m_lines; that is why the columns are
// chosen from m_texts and not from the emptied parameter.
PointVoucherPolicy::PointVoucherPolicy(frame::Screen *screen, const PointVoucherForm &form, PointVoucherTexts texts, PointVoucherWork work,
                                       qint64 (*expectedNumber)(), const frame::ItemQueries &queries)
    : m_form(form), m_screen(screen), m_texts(std::move(texts)), m_workTable(std::move(work)), m_expectedNumber(expectedNumber),
      m_lines(voucherColumns(m_texts.looseUnits), {.code = &VoucherLine::code, .batch = &VoucherLine::batch}) {
    m_picker = std::make_unique<frame::ItemPicker>(screen, queries, frame::PickerControls()
                                     .code(form.code).name(form.name).searchFrame(form.searchFrame).searchText(form.searchText)
                                     .result(form.searchResult));
    // The mirror asks for a line by its number and gets the row to write. The column names here
    // are the ones restoreLines reads back, so the two must change together.
    m_work = std::make_unique<frame::WorkLineMirror>(m_workTable.table, m_lines,
                                       [this](int n) {
                                           const VoucherLine &l = m_lines.line(n);
                                           QVariantMap row{{QStringLiteral("code"), l.code},
                                                           {QStringLiteral("Name"), l.name},
                                                           {QStringLiteral("Batch"), l.batch},
                                                           {QStringLiteral("Qty"), l.qty}};
                                           // Units is named only for documents that take loose
                                           // units; restoreLines asks for the column under the
                                           // same condition.
                                           if (m_texts.looseUnits) row.insert(QStringLiteral("Units"), l.units);
                                           return row;
                                       });
    // Every line written moves the typed lines to the point and number now shown.
    m_work->setStamp([this] {
        // Both values are read when the stamp is asked for, not now. point() goes through m_desk,
        // which is still null here, so no line may be written before the desk is made below.
        return QVariantMap{{QStringLiteral("IssID"), point()}, {m_workTable.numberColumn, m_form.number->text().toLongLong()}};
    });
    // Made last because it takes the lines and the picker. The units box joins the entry boxes
    // only where the form has one, and a screen without a Print button or a ticking clock passes
    // null for it.
    m_desk = std::make_unique<frame::DocumentDesk>(screen, *this, m_lines, *m_picker,
                                     frame::DeskControls()
                                         .number(form.number)
                                         .status(form.savedState)
                                         .lineNo(form.lineNumber)
                                         .code(form.code)
                                         .name(form.name)
                                         .boxes(form.units ? QList<QWidget *>{form.batch, form.packs, form.units} : QList<QWidget *>{form.batch, form.packs})
                                         .grid(form.lines)
                                         .save(form.save)
                                         .print(m_texts.printButton ? form.print : nullptr)
                                         .clear(form.clear)
                                         .restore(form.restore)
                                         .pointList(form.point)
                                         .time(m_texts.clock ? form.time : nullptr)
                                         .afterClear(form.point)
                                         .aboveCode(form.point),
                                     frame::DeskSettings{.restoreQuestion = m_texts.restoreQuestion});
    form.time->setVisible(m_texts.clock);
    // This heading is for show only; the voucher's date is parsed from the date box, which
    // clearHeader fills.
    form.today->setText(QLocale::c().toString(ui::Clock::today(), QStringLiteral("MMM dd,yyyy")));
}

// Defined here, where the picker, mirror and desk are complete types; the header only declares
// them, and their unique_ptrs could not delete them there.
PointVoucherPolicy::~PointVoucherPolicy() = default;

int PointVoucherPolicy::point() const { return m_desk->point(); }

// Takes the boxes as they stand, without checking. Text that does not fit DateFormat gives an
// invalid date, which goes into the voucher as it is.
PointVoucher PointVoucherPolicy::typedDocument() const {
    PointVoucher v{.point = point(),
                   .date = QLocale::c().toDate(m_form.date->text().trimmed(), DateFormat),
                   .lines = {},
                   .pointName = frame::entryName(m_form.point->currentText())};
    for (const VoucherLine &l : m_lines.lines()) v.lines.append(l);
    return v;
}

// No value means the voucher may be saved. An empty voucher is refused first, with a default
// refusal that gets no text here, so header faults are reported only once there are lines.
std::optional<frame::ShownRefusal> PointVoucherPolicy::check(const PointVoucher &voucher) {
    if (voucher.lines.isEmpty()) return frame::ShownRefusal{};
    if (const std::optional<frame::Refusal> refusal = headerRefusal(voucher)) return frame::shownRefusal(*refusal, m_screen);
    return std::nullopt;
}

frame::DeskSaveStep PointVoucherPolicy::save(const PointVoucher &voucher) {
    const frame::SaveOutcome<SavedVoucher> outcome = saveVoucher(voucher, frame::SaveContext::fromSession());
    // A refusal may come from points changed since the list was filled, so the list is read again
    // before the outcome is turned into the desk's next step.
    if (outcome.refusal()) refreshPoints();
    return frame::deskSaveStep(outcome, m_screen, [](const SavedVoucher &saved) { return saved.number; });
}

void PointVoucherPolicy::refreshPoints() {
    // The point is remembered by its id, not its row, since a row may stand for another point
    // after the refill. An id of 0 means none was chosen, and the list is then left without a
    // choice.
    const int chosen = point();
    m_desk->fillPointList(issuePointList());
    // A point deleted meanwhile is chosen no more: the next save asks for a point.
    m_form.point->setCurrentIndex(-1);
    if (chosen > 0) m_desk->choosePoint(chosen);
}

void PointVoucherPolicy::print() {
    // The report gets what the boxes show; a number box without a valid number gives 0.
    frame::ShowReport(report(m_form.number->text().toLongLong(), m_form.point->currentText(), m_form.date->text()));
}

void PointVoucherPolicy::clearHeader() {
    // Only a forecast for the next document: the number that counts is the one saveVoucher returns
    // in its outcome.
    m_form.number->setText(QString::number(m_expectedNumber()));
    m_form.date->setText(QLocale::c().toString(ui::Clock::today(), DateFormat));
    m_desk->fillPointList(issuePointList());
    m_form.retail->setText(QStringLiteral("Retail : "));
    m_form.stockPacks->setText(QStringLiteral("Qty : "));
    showPanels();
    // The right decides more than the button: packsChecked turns lines down while Save is
    // disabled. Print follows the same right unless printNeedsRight is false, which leaves it
    // enabled for everyone.
    const bool mayWrite = frame::session().has(m_texts.saveRight);
    m_form.save->setEnabled(mayWrite);
    m_form.print->setEnabled(!m_texts.printNeedsRight || mayWrite);
}

bool PointVoucherPolicy::restoreHeader() {
    // The first row is enough, because the stamp gives the typed lines one common point. An empty
    // IssID means there is nothing to restore.
    const frame::Row first = frame::ReadRow(m_work->rows({QStringLiteral("IssID")}), 1);
    if (first[0].toString().trimmed().isEmpty()) return false;
    m_desk->choosePoint(first[0].toInt());
    return true;
}

int PointVoucherPolicy::restoreLines() {
    std::vector<VoucherLine> restored;
    QStringList columns{QStringLiteral("code"), QStringLiteral("Name"), QStringLiteral("Batch"), QStringLiteral("Qty")};
    if (m_texts.looseUnits) columns << QStringLiteral("Units");
    frame::Recordset rows = frame::OpenRecordset(m_work->rows(columns));
    // Values are taken by position, so they must keep the order of the columns list. Index 4
    // exists only with loose units, otherwise units are 0. The name at index 1 fills two fields,
    // as it does in completeLine.
    while (rows.next())
        restored.push_back({frame::valueText(rows.value(0)), frame::valueText(rows.value(1)), frame::valueText(rows.value(2)), rows.value(3).toLongLong(),
                            m_texts.looseUnits ? rows.value(4).toLongLong() : 0, frame::valueText(rows.value(1))});
    // Replaces whatever lines were there; the restored ones are not added to them.
    m_lines.setLines(std::move(restored));
    return m_lines.lineCount();
}

bool PointVoucherPolicy::completeLine(int editedNumber) {
    if (!lineChecked()) return false;
    // The name box shows the code's item as stored: the line names the item so.
    VoucherLine line{m_form.code->text().trimmed(), m_form.name->text().trimmed(), frame::textIn(m_form.batch),
                     frame::countIn(m_form.packs), m_form.units ? frame::countIn(m_form.units) : 0, m_form.name->text().trimmed()};
    if (editedNumber > 0) m_lines.replace(editedNumber, std::move(line));
    else m_lines.add(std::move(line));
    showPanels();
    // The document's hook runs last, when the line is already in m_lines and the panels are blank.
    lineTaken();
    return true;
}

// The reverse of completeLine: the line stays in m_lines while it is edited and is overwritten
// only when it is completed again under its number.
void PointVoucherPolicy::loadLine(int number) {
    const VoucherLine &l = m_lines.line(number);
    m_form.code->setText(l.code);
    m_form.name->setText(l.name);
    m_form.batch->setText(l.batch);
    m_form.packs->setText(QString::number(l.qty));
    if (m_form.units) m_form.units->setText(QString::number(l.units));
}

// Code and name are left alone here; the desk was given those two boxes itself.
void PointVoucherPolicy::clearEntry() {
    m_form.batch->clear();
    m_form.packs->clear();
    if (m_form.units) m_form.units->clear();
}

void PointVoucherPolicy::itemNotFound(const QString &) { ui::message(m_texts.notFound, QStringLiteral("New Item"), ui::Icon::Critical); }

void PointVoucherPolicy::linesChanged() { m_form.lineCount->setText(QString::number(m_lines.lineCount())); }

// The first failing test decides the message. With 5 packs typed and 0 available, "Less Qty" comes
// up even for an unknown item; with 0 typed and 0 available, 0 > 0 is false and the quantity is
// asked for. If requested is 50 against 40 available, the line is refused though the box says 5,
// since requested replaces the packs in this comparison only.
bool PointVoucherPolicy::packsChecked(qint64 available, bool itemKnown, std::optional<qint64> requested) {
    const qint64 qty = frame::countIn(m_form.packs);
    if (requested.value_or(qty) > available) {
        ui::message(shortOfStock(-1, available).text, QStringLiteral("Less Qty"), ui::Icon::Critical);
        m_form.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (qty == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
        m_form.packs->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Stops the line without a message or a change of focus, unlike the other tests.
    if (!m_form.save->isEnabled()) return false;
    if (!itemKnown) {
        ui::message(QStringLiteral("Item with code : %1 does not exist").arg(m_form.code->text().trimmed()), QStringLiteral("No Item found"),
                    ui::Icon::Critical);
        m_form.code->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void PointVoucherPolicy::showPanels(const QStringList &texts) {
    // The loop runs over the panels, not the texts, and value() gives an empty string past the
    // end. Three texts fill three panels and blank the rest, so nothing of the previous item stays
    // behind.
    for (int i = 0; i < m_form.batchPanels.size(); ++i) m_form.batchPanels[i]->setText(texts.value(i));
}

void PointVoucherPolicy::showStock(const std::optional<ItemStockView> &view) {
    if (!view) return;
    m_form.retail->setText(view->retail);
    m_form.stockPacks->setText(view->quantity);
    showPanels(view->panels);
}

}  // namespace stores
