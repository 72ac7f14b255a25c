#include "stores/screens/frmEqVoucher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/documentviewer.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/data/rowset.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/equipmentstore.h"
#include "stores/stockreportrequests.h"

namespace stores {

namespace {

QString shownDate(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

const QString Duplicate = QStringLiteral("This item is already enteered.");

}  // namespace

// The view tab: the frame's viewer of saved documents, stepping as this screen does. It has no
// clock; the highest number is the one the screen read at reset or on choosing the tab.
class EquipVoucherViewer : public frame::DocumentViewer {
public:
    EquipVoucherViewer(frmEqVoucher &screen, QWidget *page, const EquipVoucherStore &store, const frame::DocumentViewerControls &controls)
        : frame::DocumentViewer(page, describe(store), controls), m_screen(screen), m_store(store) {}

    void ShowNextDocument() override { m_screen.StepDocumentNumber(Qt::Key_Up); }
    void ShowPrevDocument() override { m_screen.StepDocumentNumber(Qt::Key_Down); }
    void ShowTypedNumber() override { m_screen.LoadDocumentNumber(); }
    void tick() override {}

protected:
    void showHeader(qint64 number) override {
        const std::optional<EquipVoucherStore::Header> header = m_store.header(number);
        controls().date->setText(header ? shownDate(header->date) : QString());
        if (controls().point) controls().point->setText(header ? header->sectionName : QString());
    }

private:
    static frame::DocumentViewerDescription describe(const EquipVoucherStore &store) {
        frame::DocumentViewerDescription d;
        d.highestNumber = [store] { return store.highestNumber(); };
        d.lineCount = [store](qint64 n) { return store.lineCount(n); };
        d.lines = [store](qint64 n) { return store.lines(n); };
        d.columns = {{{}, 840, frame::AlignTopCentre}, {{}, 1275}, {{}, 7455, frame::AlignBottomLeft}, {{}, 1320, Qt::AlignCenter}};
        return d;
    }

    frmEqVoucher &m_screen;
    EquipVoucherStore m_store;
};

frmEqVoucher::frmEqVoucher(EquipMove move)
    : frame::Screen(equipMoveKind(move).screen, equipMoveKind(move).caption), m_move(move), m_kind(equipMoveKind(move)) {
    buildUi();
    frame::guardLoad([this] { RecalcAllEquipment(); });
}

void frmEqVoucher::buildUi() {
    frame::Form form(this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(form.heading(QStringLiteral("lblTitle"), m_kind.caption));
    tabs = form.tabs(QStringLiteral("SSTab1"), m_kind.caption);
    root->addWidget(tabs);

    // Entry
    QWidget *entry = frame::Form::tab(tabs, m_kind.entryTab);
    frame::Form ef = form.within(entry);
    voucherNo = ef.lineEdit(QStringLiteral("txtID"), "ID:");
    voucherNo->setReadOnly(true);
    date = ef.lineEdit(QStringLiteral("txtDate"), "Date:");
    auto *head = new QFormLayout;
    frame::Form::addRow(head, voucherNo);
    frame::Form::addRow(head, date);
    if (m_kind.hasSection) {
        sections = ef.comboBox(QStringLiteral("cboSection"), m_kind.sectionCaption);
        sections->installEventFilter(this);
        frame::Form::addRow(head, sections);
    }
    lineNo = ef.lineEdit(QStringLiteral("txtSno"), frame::Caption::unlabelled(QStringLiteral("S.No")));
    lineNo->setReadOnly(true);
    code = ef.lineEdit(QStringLiteral("txtCode"), frame::Caption::unlabelled(QStringLiteral("Code")));
    name = ef.lineEdit(QStringLiteral("txtName"), frame::Caption::unlabelled(QStringLiteral("Equipment Name")));
    name->setReadOnly(true);
    qty = ef.lineEdit(QStringLiteral("txtQty"), frame::Caption::unlabelled(QStringLiteral("Quantity")));
    auto *row = new QHBoxLayout;
    for (QLineEdit *box : {lineNo, code, name, qty}) row->addWidget(box, box == name ? 6 : 1);
    lines = ef.grid(QStringLiteral("MSFG"), frame::Caption::unlabelled(QStringLiteral("Lines")));
    pickList = ef.listGrid(QStringLiteral("DGp"), QStringLiteral("Equipment found"));
    pickList->hide();
    pickList->installEventFilter(this);
    QPushButton *saveButton = ef.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    QPushButton *clear = ef.button(QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    QPushButton *close = ef.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *entryBox = new QVBoxLayout(entry);
    entryBox->addLayout(head);
    entryBox->addWidget(ef.label(QStringLiteral("Label5"),
                                 QStringLiteral("S.No            Code        Equipment Name                                                 "
                                                "                                                   Quantity")));
    entryBox->addLayout(row);
    entryBox->addWidget(pickList);
    entryBox->addWidget(lines);
    entryBox->addLayout(frame::Form::buttonRow({saveButton, clear, close}));

    // View
    QWidget *view = frame::Form::tab(tabs, m_kind.viewTab);
    frame::Form vf = form.within(view);
    viewNo = vf.lineEdit(QStringLiteral("txtVID"), "ID:");
    viewDate = vf.lineEdit(QStringLiteral("txtVDate"), "Date:");
    viewDate->setReadOnly(true);
    auto *viewHead = new QFormLayout;
    frame::Form::addRow(viewHead, viewNo);
    frame::Form::addRow(viewHead, viewDate);
    if (m_kind.hasSection) {
        viewSection = vf.lineEdit(QStringLiteral("txtVSection"), m_kind.sectionCaption);
        viewSection->setReadOnly(true);
        frame::Form::addRow(viewHead, viewSection);
    }
    viewLines = vf.listGrid(QStringLiteral("MSFGV"), QStringLiteral("Voucher lines"));
    QPushButton *edit = vf.button(QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    edit->setToolTip(QStringLiteral("Update the selected record"));
    QPushButton *viewClose = vf.button(QStringLiteral("cmdVClose"), QStringLiteral("Close"));
    viewer = new EquipVoucherViewer(*this, view, EquipVoucherStore(m_move),
                                    {.number = viewNo, .point = viewSection, .date = viewDate, .grid = viewLines, .exit = viewClose});
    auto *viewBox = new QVBoxLayout(view);
    viewBox->addLayout(viewHead);
    viewBox->addWidget(viewLines);
    viewBox->addLayout(frame::Form::buttonRow({edit, viewClose}));

    // Reports
    QWidget *reports = frame::Form::tab(tabs, QStringLiteral("Reports"));
    frame::Form rf = form.within(reports);
    auto *reportBox = new QVBoxLayout(reports);
    if (m_kind.hasSection) {
        QGroupBox *sectionFrame = rf.frame(QStringLiteral("Frame2"), QStringLiteral("Section"));
        reportSections = rf.within(sectionFrame).comboBox(QStringLiteral("cboRSection"), "Section:");
        reportSections->installEventFilter(this);
        auto *f = new QFormLayout(sectionFrame);
        frame::Form::addRow(f, reportSections);
        reportBox->addWidget(sectionFrame);
    }
    QGroupBox *itemFrame = rf.frame(QStringLiteral("Frame3"), QString());
    frame::Form itf = rf.within(itemFrame);
    itemFilter = itf.checkBox(QStringLiteral("chkItem"), QStringLiteral("Item"));
    reportItemNo = itf.lineEdit(QStringLiteral("txtRItem"), frame::Caption::unlabelled(QStringLiteral("Item number")));
    reportItemName = itf.lineEdit(QStringLiteral("txtRItemName"), frame::Caption::unlabelled(QStringLiteral("Item name")));
    reportItemName->setReadOnly(true);
    auto *itemRow = new QHBoxLayout(itemFrame);
    itemRow->addWidget(itemFilter);
    itemRow->addWidget(reportItemNo, 1);
    itemRow->addWidget(reportItemName, 4);
    QGroupBox *dateFrame = rf.frame(QStringLiteral("Frame4"), QString());
    frame::Form df = rf.within(dateFrame);
    dateFilter = df.checkBox(QStringLiteral("chkDate"), QStringLiteral("Use Date"));
    from = df.dateEdit(QStringLiteral("dtFrom"), "From:");
    to = df.dateEdit(QStringLiteral("dtTo"), "To:");
    for (QDateEdit *d : {from, to}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    auto *dateRow = new QFormLayout(dateFrame);
    dateRow->addRow(dateFilter);
    frame::Form::addRow(dateRow, from);
    frame::Form::addRow(dateRow, to);
    QPushButton *reportButton = rf.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));
    reportBox->addWidget(itemFrame);
    reportBox->addWidget(dateFrame);
    reportBox->addLayout(frame::Form::buttonRow({reportButton}));
    reportBox->addStretch();

    frame::applyFieldConventions(this, {{.field = code, .highlight = true},
                                        {.field = qty, .filter = frame::KeyFilter::DigitsOnly, .highlight = true},
                                        {.field = reportItemNo, .filter = frame::KeyFilter::DigitsOnly}});
    name->installEventFilter(this);
    qty->installEventFilter(this);
    ToggleDateFilter();
    ToggleItemFilter();

    for (QPushButton *b : {close, viewClose}) connect(b, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(code, &QLineEdit::returnPressed, this, [this] { frame::guard([this] { findItem(); }); });
    connect(qty, &QLineEdit::returnPressed, this, [this] { frame::guard([this] { completeLine(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { frame::guard([this] { save(); }); });
    connect(clear, &QPushButton::clicked, this, [this] { frame::guard([this] { ConfirmRefresh(); }); });
    connect(reportButton, &QPushButton::clicked, this, [this] { frame::guard([this] { report(); }); });
    connect(reportItemNo, &QLineEdit::textChanged, this, [this] { frame::guard([this] { ShowAssetName(); }); });
    connect(dateFilter, &QCheckBox::toggled, this, &frmEqVoucher::ToggleDateFilter);
    connect(itemFilter, &QCheckBox::toggled, this, &frmEqVoucher::ToggleItemFilter);
    connect(lines, &QTableWidget::cellDoubleClicked, this, [this](int r) { EditEquipLine(r + 1); });
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index != 1) return;
        frame::guard([this] {
            m_lastSaved = EquipVoucherStore(m_move).lastVoucherNumber();
            ShowEquipVoucher(m_lastSaved);
        });
    });
}

void frmEqVoucher::RecalcAllEquipment() {
    ResetEquipVoucher();
    recalcAllEquipmentQty();
}

void frmEqVoucher::ResetEquipVoucher() {
    m_lineCounter = 1;
    lineNo->setText(QStringLiteral("1"));
    date->setText(shownDate(ui::Clock::today()));
    // The number is taken at the save; until then the box shows none.
    voucherNo->clear();
    code->clear();
    name->clear();
    qty->setText(QStringLiteral("0"));
    reportItemNo->clear();
    reportItemName->clear();
    if (viewSection) viewSection->clear();
    const QDate today = ui::Clock::today();
    from->setDate(QDate(today.year(), today.month(), 1));
    to->setDate(today);
    m_editing = false;
    m_state = 1;
    if (sections) {
        // Emptied first, so the list does not repeat its entries after every reset.
        sections->clear();
        frame::FillCombo(EquipmentStore::sectionList(), sections, true, false);
        if (sections->count() > 0) sections->setCurrentIndex(0);
    }
    if (reportSections) {
        reportSections->clear();
        reportSections->addItem(QStringLiteral("-1   All Sections"));
        frame::FillComboSafe(EquipmentStore::sectionList(), reportSections, true, false);
        reportSections->setCurrentIndex(0);
    }
    m_lastSaved = EquipVoucherStore(m_move).lastVoucherNumber();
    ShowEquipVoucher(m_lastSaved);
    SetEquipGrid();
}

void frmEqVoucher::SetEquipGrid() {
    lines->Clear();
    lines->setCols(5);
    lines->setRows(20);
    const char *heads[] = {"SNo", "Code", "Item Name", "Qty"};
    for (int c = 0; c < 4; ++c) lines->setTextMatrix(0, c + 1, QString::fromLatin1(heads[c]));
    lines->setColWidths(0, {0, 840, 1275, 7455, 1320});
    lines->setColAlignment(1, Qt::AlignHCenter | Qt::AlignTop);
    lines->setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    lines->setColAlignment(3, Qt::AlignLeft | Qt::AlignBottom);
    lines->setColAlignment(4, Qt::AlignCenter);
}

void frmEqVoucher::ConfirmRefresh() {
    if (m_state == 2
        && ui::questionDefaultNo(QStringLiteral("The record is not saved. Do tou want to refresh?"), QStringLiteral("Refresh")) != ui::Answer::Yes)
        return;
    ResetEquipVoucher();
    code->setFocus();
}

qint64 frmEqVoucher::section() const { return sections ? frame::ComboCode(sections->currentText()) : 0; }

bool frmEqVoucher::EquipLineExists(qint64 fid) const {
    if (m_editing) return false;
    for (int r = 1; r < lines->Rows(); ++r)
        if (!lines->TextMatrix(r, 2).trimmed().isEmpty() && lines->TextMatrix(r, 2).toLongLong() == fid) return true;
    return false;
}

void frmEqVoucher::findItem() {
    const QString typed = code->text().trimmed();
    if (typed.isEmpty()) return;
    EquipVoucherStore store(m_move);
    const frame::RowSet found = frame::readRowSet(store.items(typed, section()));
    if (found.rows.size() == 1) {
        takeItem(found.rows[0].value(0).toLongLong(), found.rows[0].value(1).toString(), code);
    } else if (found.rows.size() > 1) {
        frame::FillGrid(store.itemsByName(typed, section()), pickList);
        pickList->show();
        pickList->setFocus();
    }
}

void frmEqVoucher::takeItem(qint64 fid, const QString &itemName, QWidget *stayOnDuplicate) {
    if (EquipLineExists(fid)) {
        ui::message(Duplicate, QStringLiteral("Duplicate"), ui::Icon::Critical);
        stayOnDuplicate->setFocus();
        return;
    }
    code->setText(QString::number(fid));
    name->setText(itemName);
    qty->setText(QString::number(qty->text().toLongLong()));
    qty->setFocus();
    qty->selectAll();
}

void frmEqVoucher::PickEquipItem(int key) {
    if (frame::isEnterKey(key)) {
        const int r = pickList->Row();
        if (r < 1) return;
        const qint64 fid = pickList->TextMatrix(r, 1).toLongLong();
        if (EquipLineExists(fid)) {
            ui::message(Duplicate, QStringLiteral("Duplicate"), ui::Icon::Critical);
            return;
        }
        takeItem(fid, pickList->TextMatrix(r, 2), pickList);
    } else if (key != Qt::Key_Escape) {
        return;
    } else {
        code->setFocus();
    }
    pickList->Clear();
    pickList->hide();
}

void frmEqVoucher::completeLine() {
    if (name->text().trimmed().isEmpty()) {
        code->setFocus();
        return;
    }
    // A saved voucher stays on the screen until Clear; it takes no further line.
    if (m_state == 3) {
        code->setFocus();
        return;
    }
    const qint64 fid = code->text().toLongLong();
    if (EquipLineExists(fid)) {
        ui::message(Duplicate, QStringLiteral("Duplicate"), ui::Icon::Critical);
        code->setFocus();
        return;
    }
    const qint64 n = qty->text().toLongLong();
    if (n <= 0) {
        ui::message(QStringLiteral("Enter quantity please."), QStringLiteral("Qty?"), ui::Icon::Information);
        qty->setFocus();
        return;
    }
    if (const std::optional<qint64> limit = equipLimit(m_move, fid, section()); limit && n > *limit) {
        ui::message(equipLimitText(m_move, *limit), QStringLiteral("Qty?"), ui::Icon::Information);
        qty->setFocus();
        return;
    }
    int row = m_editedLine;
    if (!m_editing) {
        if (m_lineCounter >= lines->Rows()) lines->setRows(lines->Rows() + 1);
        row = m_lineCounter++;
    }
    lines->setTextMatrix(row, 1, QString::number(row));
    lines->setTextMatrix(row, 2, QString::number(fid));
    lines->setTextMatrix(row, 3, name->text());
    lines->setTextMatrix(row, 4, QString::number(n));
    lineNo->setText(QString::number(m_lineCounter));
    code->clear();
    name->clear();
    qty->setText(QStringLiteral("0"));
    code->setFocus();
    m_editing = false;
    m_state = 2;
}

void frmEqVoucher::EditEquipLine(int row) {
    if (m_state == 3 || lines->TextMatrix(row, 2).trimmed().isEmpty()) return;
    lineNo->setText(lines->TextMatrix(row, 1));
    code->setText(lines->TextMatrix(row, 2));
    name->setText(lines->TextMatrix(row, 3));
    qty->setText(lines->TextMatrix(row, 4));
    m_editedLine = row;
    m_editing = true;
    code->setFocus();
}

void frmEqVoucher::save() {
    if (m_state != 2 || m_lineCounter <= 1) return;
    if (ui::question(QStringLiteral("Do you want to save the record?"), QStringLiteral("Save")) != ui::Answer::Yes) return;
    EquipVoucher v{.kind = m_move, .date = QLocale::c().toDate(date->text(), QStringLiteral("dd-MMM-yyyy")), .section = section(), .lines = {}};
    if (!v.date.isValid()) v.date = ui::Clock::today();
    for (int r = 1; r < lines->Rows(); ++r) {
        if (lines->TextMatrix(r, 1).trimmed().isEmpty()) continue;
        v.lines << EquipLine{lines->TextMatrix(r, 2).toLongLong(), lines->TextMatrix(r, 3), lines->TextMatrix(r, 4).toLongLong()};
    }
    const frame::SaveOutcome<SavedEquipVoucher> outcome = saveEquipVoucher(v);
    if (const frame::Refusal *refused = outcome.refusal()) {
        ui::message(refused->text, refused->title, ui::Icon::Information);
        if (refused->line >= 0) EditEquipLine(refused->line + 1);
        qty->setFocus();
        return;
    }
    if (const SavedEquipVoucher *saved = outcome.saved()) voucherNo->setText(QString::number(saved->number));
    m_state = 3;
    ui::message(QStringLiteral("Record Saved."), QStringLiteral("Saved"), ui::Icon::Information);
}

// A number without lines shows an empty grid.
void frmEqVoucher::ShowEquipVoucher(qint64 number) {
    viewer->ClearAll();
    viewNo->setText(QString::number(number));
    viewer->LoadDocument(number);
    viewLines->setColWidth(0, 0);
}

void frmEqVoucher::StepDocumentNumber(int key) {
    const qint64 shown = viewNo->text().toLongLong();
    if (key == Qt::Key_Up && shown < m_lastSaved) ShowEquipVoucher(shown + 1);
    else if (key == Qt::Key_Down && shown > 1) ShowEquipVoucher(shown - 1);
}

void frmEqVoucher::LoadDocumentNumber() { ShowEquipVoucher(viewNo->text().toLongLong()); }

void frmEqVoucher::ShowAssetName() {
    bool ok = false;
    const qint64 fid = reportItemNo->text().toLongLong(&ok);
    reportItemName->setText(ok ? EquipmentStore().itemName(fid) : QString());
}

void frmEqVoucher::ToggleDateFilter() {
    from->setEnabled(dateFilter->isChecked());
    to->setEnabled(dateFilter->isChecked());
}

void frmEqVoucher::ToggleItemFilter() {
    reportItemNo->setEnabled(itemFilter->isChecked());
    reportItemName->setEnabled(itemFilter->isChecked());
}

void frmEqVoucher::report() {
    EquipReportChoice c;
    if (dateFilter->isChecked()) {
        c.filter.from = from->date();
        c.filter.to = to->date();
    }
    if (itemFilter->isChecked() && !reportItemNo->text().trimmed().isEmpty()) {
        c.filter.item = reportItemNo->text().toLongLong();
        c.itemName = reportItemName->text();
    }
    if (reportSections && reportSections->currentIndex() > 0) c.filter.section = frame::ComboCode(reportSections->currentText());
    frame::ShowReport(equipTransactionReport(m_move, c, ui::Clock::today()));
}

bool frmEqVoucher::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return frame::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Section lists take no typed key: a section is picked with the arrows or the mouse.
    if ((watched == sections || watched == reportSections) && watched) {
        const bool arrows = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        return !arrows;
    }
    if (watched == pickList) {
        if (frame::isEnterKey(key) || key == Qt::Key_Escape) {
            frame::guard([&] { PickEquipItem(key); });
            return true;
        }
        return false;
    }
    if ((watched == name || watched == qty) && key == Qt::Key_Left) {
        code->setFocus();
        return true;
    }
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace stores
