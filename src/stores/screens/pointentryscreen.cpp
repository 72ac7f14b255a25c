/*
 * Runs the entry of a voucher for one point: lines are typed into a grid, checked, saved under a
 * number, printed, or brought back from the work table. The texts given to the constructor supply
 * the tables, queries, captions and rights, so one screen serves several kinds of voucher. The
 * nested grid class reports each event to the screen, which checks the line and updates the
 * labels. Saving collects the grid into a PointVoucher, has its header checked and then stores it;
 * ClearAll brings the screen back to a fresh voucher.
 */
#include "stores/screens/pointentryscreen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/core/session.h"
#include "frame/data/dataaccess.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/issuestore.h"

namespace stores {

namespace {

// Used both to write txtDate and to read it back in typedVoucher, each time with the C locale, so
// month names stay English on any system. Changing one side alone would make the date unreadable.
const QString DateFormat = QStringLiteral("dd-MMM-yyyy");
// These positions must follow the order of d.columns in the constructor, where column 0 is the
// serial number.
constexpr int CodeColumn = 1, NameColumn = 2, BatchColumn = 3, QtyColumn = 4, NumberColumn = 5;

}  // namespace

// The grid of the screen: its hooks hand over to the screen's member.
class PointEntryScreen::Lines : public frame::ItemEntryGrid {
public:
    Lines(PointEntryScreen *screen, frame::ItemEntryDescription d, const frame::ItemEntryControls &c)
        : ItemEntryGrid(screen, std::move(d), c), m_screen(screen) {}

protected:
    bool lineAccepted() override { return m_screen->lineChecked(); }
    void itemChosen(const frame::ItemPick &item) override { m_screen->itemChosen(item); }
    void itemNotFound(const QString &) override {
        ui::message(m_screen->m_texts.notFound, QStringLiteral("New Item"), ui::Icon::Critical);
    }
    void showItemInformation(const QString &code) override { m_screen->showItemInformation(code); }
    // The stamped IssID is what cmdRestore_Click later reads to find the point again. Since all
    // work rows get the same point and number, changing the point between two lines moves the
    // earlier lines too.
    void lineWritten(int row, bool edited) override {
        ItemEntryGrid::lineWritten(row, edited);
        // Every line written moves the typed lines to the point and number now shown.
        workRows()->setAll({{QStringLiteral("IssID"), m_screen->point()}, {m_screen->m_texts.numberColumn, m_screen->txtIssNo->text().toLongLong()}});
        m_screen->showPanels();
        m_screen->lineTaken();
    }
    void linesChanged() override { m_screen->lblTotal->setText(QString::number(lineCount())); }

private:
    PointEntryScreen *m_screen;
};

// The base class is initialised before the member, so it reads the name and caption before texts
// is moved from. After that the order is fixed: build makes the controls, the grid takes their
// pointers, and ClearAll needs the grid.
PointEntryScreen::PointEntryScreen(PointEntryTexts texts) : Screen(texts.objectName, texts.caption), m_texts(std::move(texts)) {
    build();
    frame::ItemEntryDescription d;
    d.columns = {{QStringLiteral("S.No"), 570, frame::AlignTopCentre},
                 {QStringLiteral("Code"), 2040},
                 {QStringLiteral("Item Name"), 7800, frame::AlignBottomLeft},
                 {QStringLiteral("Batch"), 2475, frame::AlignBottomLeft},
                 {QStringLiteral("Qty"), 1620},
                 {m_texts.numberColumn, 0}};
    d.batchColumn = BatchColumn;
    d.itemQuery = m_texts.itemQuery;
    d.searchQuery = m_texts.searchQuery;
    d.sameGroupQuery = m_texts.sameGroupQuery;
    d.nameTable = m_texts.nameTable;
    d.workTable = m_texts.workTable;
    // The serial number has no entry here, and the voucher number is named apart through
    // documentColumn. Its grid column has width 0, so it is carried along without being seen.
    d.workColumns = {{CodeColumn, QStringLiteral("code")},
                     {NameColumn, QStringLiteral("Name")},
                     {BatchColumn, QStringLiteral("Batch")},
                     {QtyColumn, QStringLiteral("Qty"), frame::WorkValue::Whole}};
    d.documentColumn = NumberColumn;
    m_lines = new Lines(this, std::move(d),
                        {.grid = MSFG, .lineNo = txtSno, .code = txtCode, .name = txtName, .boxes = {{txtBatch, BatchColumn}, {txtQty, QtyColumn}},
                         .searchFrame = Frame4, .searchText = Text6, .searchResult = DGp2, .save = cmdSave, .clear = cmdClear, .print = cmdPrint,
                         .pointList = Combo1, .time = m_texts.clock ? lblTime : nullptr, .documentNumber = txtIssNo});
    wire();
    lblTime->setVisible(m_texts.clock);
    lblDate->setText(QLocale::c().toString(ui::Clock::today(), QStringLiteral("MMM dd,yyyy")));
    frame::guardLoad([this] { ClearAll(); });
}

frame::ItemEntryGrid *PointEntryScreen::lines() const { return m_lines; }

void PointEntryScreen::wire() {
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &PointEntryScreen::closeScreen);
    txtCode->installEventFilter(this);
}

// Returning true keeps the Up key from reaching the code box itself; every other event goes on to
// the base class.
bool PointEntryScreen::eventFilter(QObject *watched, QEvent *event) {
    // Up in the code box goes back to the point list.
    if (watched == txtCode && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Up) {
        Combo1->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return Screen::eventFilter(watched, event);
}

// Gives 0 when no point is chosen.
int PointEntryScreen::point() const { return Combo1->currentText().trimmed().isEmpty() ? 0 : int(frame::ComboCode(Combo1->currentText())); }

// The work rows must survive this method, because cmdRestore_Click calls it first and reads them
// afterwards. The screen counts as saved at the end, since an empty voucher has nothing to lose.
void PointEntryScreen::ClearAll() {
    m_lines->closeSearch();
    m_lines->SetGrid();
    m_lines->clearEntryRow();
    // Only a proposal: the number that counts is the one saveVoucher returns, and cmdSave_Click
    // puts it in this box.
    txtIssNo->setText(QString::number(frame::NextNumber(m_texts.headerTable, m_texts.numberColumn)));
    txtDate->setText(QLocale::c().toString(ui::Clock::today(), DateFormat));
    m_lines->fillPointList(issuePointList());
    lblTotal->setText(QStringLiteral("0"));
    lblRetail->setText(QStringLiteral("Retail : "));
    lblQty->setText(QStringLiteral("Qty : "));
    showPanels();
    m_lines->setSaved(true);
    showStatus(true);
    // Also turns the save button on again after cmdSave_Click has disabled it, provided the user
    // has the right.
    applyRights();
}

void PointEntryScreen::applyRights() {
    cmdSave->setEnabled(frame::session().has(m_texts.saveRight));
    cmdPrint->setEnabled(!m_texts.printNeedsRight || frame::session().has(m_texts.saveRight));
}

void PointEntryScreen::showStatus(bool saved) {
    lblStatus->setText(saved ? QStringLiteral("S") : QStringLiteral("N"));
    lblStatus->setStyleSheet(saved ? QStringLiteral("color: #008000") : QStringLiteral("color: #FF0000"));
}

// value(i) gives an empty string past the end of the list, so a short list blanks the remaining
// panels: with three panels and one text, the second and third are emptied.
void PointEntryScreen::showPanels(const QStringList &texts) {
    for (int i = 0; i < panels.size(); ++i) panels[i]->setText(texts.value(i));
}

// Row 0 is the heading, so the walk runs from the last row down to 1 and skips rows without a
// serial number. With rows 1 to 3 filled, the voucher gets row 3 first and row 1 last. A date that
// does not parse arrives as an invalid QDate, and a quantity that is no number as 0.
PointVoucher PointEntryScreen::typedVoucher() const {
    PointVoucher v{.point = point(), .date = QLocale::c().toDate(txtDate->text().trimmed(), DateFormat), .lines = {}};
    // The lowest filled row was typed first.
    for (int r = MSFG->Rows() - 1; r >= 1; --r) {
        if (m_lines->cell(r, 0).trimmed().isEmpty()) continue;
        v.lines.append({m_lines->cell(r, CodeColumn), m_lines->cell(r, NameColumn), m_lines->cell(r, BatchColumn),
                        m_lines->cell(r, QtyColumn).trimmed().toLongLong()});
    }
    return v;
}

// Tests run in a fixed order and the first failure decides the message. With 10 available, 11 is
// refused as too many and 10 passes; a quantity of 0 or an empty box gets past the stock test and
// is caught by the next one.
bool PointEntryScreen::packsChecked(qint64 available, bool itemKnown) {
    const qint64 qty = txtQty->text().trimmed().toLongLong();
    if (qty > available) {
        ui::message(shortOfStock(-1, available).text, QStringLiteral("Less Qty"), ui::Icon::Critical);
        txtQty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (qty == 0) {
        ui::message(QStringLiteral("Enter Quantity Please"), QStringLiteral("Quantity"), ui::Icon::Critical);
        txtQty->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Refuses without a message. The button is off without the save right, and also after a save,
    // so no line can be added to a saved voucher until ClearAll.
    if (!cmdSave->isEnabled()) return false;
    if (!itemKnown) {
        ui::message(QStringLiteral("Item with code : %1 does not exist").arg(txtCode->text().trimmed()), QStringLiteral("No Item found"),
                    ui::Icon::Critical);
        txtCode->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// The refusal names its box by object name. When the name is empty or matches no child, only the
// message appears and the focus stays where it is.
void PointEntryScreen::refuse(const frame::Refusal &refusal) {
    ui::message(refusal.text, refusal.title, ui::Icon::Critical);
    if (QWidget *box = refusal.field.isEmpty() ? nullptr : findChild<QWidget *>(refusal.field)) box->setFocus(Qt::OtherFocusReason);
}

// The header is checked before the question, so the user is not asked to confirm a voucher that
// would be refused anyway. Every early return leaves the lines and the unsaved state as they were.
void PointEntryScreen::cmdSave_Click() {
    frame::guard([&] {
        if (m_lines->lineCount() == 0) return;
        const PointVoucher voucher = typedVoucher();
        if (const auto refusal = headerRefusal(voucher)) return refuse(*refusal);
        if (ui::question(QStringLiteral("Do you want to save these records?"), QStringLiteral("Accounts")) != ui::Answer::Yes) return;
        const frame::SaveOutcome<SavedVoucher> saved = saveVoucher(voucher, frame::SaveContext::fromSession());
        if (const frame::Refusal *refused = saved.refusal()) return refuse(*refused);
        // An outcome can be neither refused nor saved; then the method ends quietly and the
        // voucher stays open for another try.
        if (!saved.saved()) return;
        txtIssNo->setText(QString::number(saved.saved()->number));
        // Keeps the same voucher from being saved twice, and makes packsChecked turn down further
        // lines.
        cmdSave->setEnabled(false);
        cmdPrint->setFocus(Qt::OtherFocusReason);
        m_lines->setSaved(true);
        showStatus(true);
    });
}

// Number, point and date are taken from the screen, so after a save the print asks for the number
// the save put there.
void PointEntryScreen::cmdPrint_Click() {
    frame::guard([&] { frame::ShowReport(printRequest(txtIssNo->text().toLongLong(), Combo1->currentText(), txtDate->text())); });
}

void PointEntryScreen::cmdClear_Click() {
    frame::guard([&] {
        ClearAll();
        Combo1->setFocus(Qt::OtherFocusReason);
    });
}

// The question comes before ClearAll, which would throw away the lines on the screen. When no work
// line is found, the user is left with the cleared voucher.
void PointEntryScreen::cmdRestore_Click() {
    frame::guard([&] {
        if (!m_lines->saved() &&
            ui::questionDefaultNo(QStringLiteral("The current Purch Return is not saved. Do you want to load unsaved Purchase?"), QStringLiteral("Not Saved")) !=
                ui::Answer::Yes)
            return;
        ClearAll();
        // The first row is enough to find the point, because lineWritten stamps the same IssID on
        // all of them.
        const frame::Row first = frame::ReadRow(m_lines->workRows()->rows({QStringLiteral("IssID")}), 1);
        if (first[0].toString().trimmed().isEmpty()) {
            ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
            return;
        }
        // The six spaces end the code, so that point 1 matches the entry starting "1      " and
        // not the one starting "12      ". If the point is no longer listed, the choice stays as
        // ClearAll left it.
        const int index = Combo1->findText(first[0].toString() + QStringLiteral("      "), Qt::MatchStartsWith);
        if (index >= 0) Combo1->setCurrentIndex(index);
        m_lines->restoreWorkLines();
        // Restored lines come from the work table and not from a stored voucher, so the status
        // goes back to unsaved after ClearAll had set it to saved.
        showStatus(false);
        txtCode->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace stores
