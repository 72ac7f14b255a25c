/*
 * Puts one kind of equipment voucher on the screen, the row of the kind table chosen by the move
 * setting the captions and whether there are section boxes. Entry is left to the desk inside the
 * policy, which works on the controls made here, so the controls come first and nothing may ask
 * for a reset before the policy exists. Viewing goes through a viewer that hands each step or
 * typed number back to the screen, which bounds the steps by the last voucher number it read.
 * Reports are asked for with whatever filters are ticked or chosen. Section boxes stay null on a
 * kind without sections, so shared code tests them before use.
 */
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
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/documentviewer.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/equipmentstore.h"
#include "stores/screens/equipvoucherpolicy.h"
#include "stores/stockreportrequests.h"
#include "stores/storedcolumns.h"

namespace stores {

namespace {

// The C locale keeps the month names English whatever the machine's regional settings. An invalid
// date gives an empty text.
QString shownDate(const QDate &d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); }

}  // namespace

// The view tab: the frame's viewer of saved documents, stepping as this screen does. It has no
// clock; the highest number is the one the screen read at reset or on choosing the tab.
class EquipVoucherViewer : public frame::DocumentViewer {
public:
    // The base is built before the members, so describe() is given the store passed in; m_store
    // does not exist yet at that point.
    EquipVoucherViewer(frmEqVoucher &screen, QWidget *page, const EquipVoucherStore &store, const frame::DocumentViewerControls &controls)
        : frame::DocumentViewer(page, describe(store), controls), m_screen(screen), m_store(store) {}

    // The screen steps by key, Up for the next voucher and Down for the one before, and it alone
    // holds the bounds. Its stepping methods are private and reached here as a friend.
    void ShowNextDocument() override { m_screen.StepDocumentNumber(Qt::Key_Up); }
    void ShowPrevDocument() override { m_screen.StepDocumentNumber(Qt::Key_Down); }
    void ShowTypedNumber() override { m_screen.LoadDocumentNumber(); }
    void tick() override {}

protected:
    // A number with no header blanks both texts, so the date and section of the voucher shown
    // before do not stay beside it.
    void showHeader(qint64 number) override {
        const std::optional<EquipVoucherStore::Header> header = m_store.header(number);
        showHeaderTexts(header ? shownDate(header->date) : QString(), header ? header->sectionName : QString());
    }

private:
    // Static because it runs while the base is still being built and no member may be touched.
    static frame::DocumentViewerDescription describe(const EquipVoucherStore &store) {
        frame::DocumentViewerDescription d;
        // Each function captures its own copy of the store. The one buildUi passes in is a
        // temporary, gone once the viewer is made, so a captured reference would dangle.
        d.highestNumber = [store] { return store.highestNumber(); };
        d.lineCount = [store](qint64 n) { return store.lineCount(n); };
        d.lines = [store](qint64 n) { return store.lines(n); };
        d.columns = {{{}, 840, frame::AlignTopCentre}, {{}, 1275}, {{}, 7455, frame::AlignBottomLeft}, {{}, 1320, Qt::AlignCenter}};
        return d;
    }

    frmEqVoucher &m_screen;
    // A copy for the same reason: the constructor's argument does not outlive the call.
    EquipVoucherStore m_store;
};

// The order matters: the policy is handed the screen and needs its controls in place, and the
// first reset goes through the policy's desk.
frmEqVoucher::frmEqVoucher(EquipMove move)
    : frame::Screen(equipMoveKind(move).screen, equipMoveKind(move).caption), m_move(move), m_kind(equipMoveKind(move)) {
    buildUi();
    m_policy = std::make_unique<EquipVoucherPolicy>(*this, m_move);
    frame::guardLoad([this] { RecalcAllEquipment(); });
}

// Defined here, where EquipVoucherPolicy is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
frmEqVoucher::~frmEqVoucher() = default;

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
    // On a kind without sections the pointer keeps its null from the header, and the same goes for
    // the section boxes of the other two tabs.
    if (m_kind.hasSection) {
        section = ef.comboBox(QStringLiteral("cboSection"), m_kind.sectionCaption);
        frame::Form::addRow(head, section);
    }
    lineNo = ef.lineEdit(QStringLiteral("txtSno"), frame::Caption::unlabelled(QStringLiteral("S.No")));
    code = ef.lineEdit(QStringLiteral("txtCode"), frame::Caption::unlabelled(QStringLiteral("Code")));
    itemName = ef.lineEdit(QStringLiteral("txtName"), frame::Caption::unlabelled(QStringLiteral("Equipment Name")));
    itemName->setReadOnly(true);
    qty = ef.lineEdit(QStringLiteral("txtQty"), frame::Caption::unlabelled(QStringLiteral("Quantity")));
    frame::storesNoText({date, lineNo, code, qty});  // a date, the line, the equipment's number, a count
    auto *row = new QHBoxLayout;
    // The name takes six of the nine parts of the row's spare width, the line number, code and
    // quantity one each.
    for (QLineEdit *box : {lineNo, code, itemName, qty}) row->addWidget(box, box == itemName ? 6 : 1);
    lines = ef.gridView(QStringLiteral("MSFG"), frame::Caption::unlabelled(QStringLiteral("Lines")));
    pickList = ef.gridView(QStringLiteral("DGp"), frame::Caption::unlabelled(QStringLiteral("Equipment found")));
    saveButton = ef.button(QStringLiteral("cmdSave"), QStringLiteral("Save"));
    clearButton = ef.button(QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    QPushButton *close = ef.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *entryBox = new QVBoxLayout(entry);
    entryBox->addLayout(head);
    // One label heads all four boxes, its blanks placing the words, so a change to the boxes'
    // widths or order needs this text changed by hand.
    entryBox->addWidget(ef.label(QStringLiteral("Label5"),
                                 QStringLiteral("S.No            Code        Equipment Name                                                 "
                                                "                                                   Quantity")));
    entryBox->addLayout(row);
    entryBox->addWidget(pickList);
    entryBox->addWidget(lines);
    entryBox->addLayout(frame::Form::buttonRow({saveButton, clearButton, close}));

    // View
    QWidget *view = frame::Form::tab(tabs, m_kind.viewTab);
    frame::Form vf = form.within(view);
    viewNo = vf.lineEdit(QStringLiteral("txtVID"), "ID:");
    viewDate = vf.lineEdit(QStringLiteral("txtVDate"), "Date:");
    viewDate->setReadOnly(true);
    frame::storesNoText({viewNo});  // the voucher to show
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
    // Made after the view tab's controls, as it is handed their pointers. The section box among
    // them is null on a kind without sections.
    viewer = new EquipVoucherViewer(*this, view, EquipVoucherStore(m_move),
                                    frame::DocumentViewerControls().number(viewNo).point(viewSection).date(viewDate).grid(viewLines).exit(viewClose));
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
        reportSection = rf.within(sectionFrame).comboBox(QStringLiteral("cboRSection"), "Section:");
        reportSection->installEventFilter(this);
        auto *f = new QFormLayout(sectionFrame);
        frame::Form::addRow(f, reportSection);
        reportBox->addWidget(sectionFrame);
    }
    QGroupBox *itemFrame = rf.frame(QStringLiteral("Frame3"), QString());
    frame::Form itf = rf.within(itemFrame);
    itemFilter = itf.checkBox(QStringLiteral("chkItem"), QStringLiteral("Item"));
    reportItemNo = itf.lineEdit(QStringLiteral("txtRItem"), frame::Caption::unlabelled(QStringLiteral("Item number")));
    reportItemName = itf.lineEdit(QStringLiteral("txtRItemName"), frame::Caption::unlabelled(QStringLiteral("Item name")));
    reportItemName->setReadOnly(true);
    frame::storesNoText({reportItemNo});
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

    // The code box's conventions are the desk's item picker's.
    frame::applyFieldConventions(this, {{.field = qty, .kind = frame::Kind::Count, .highlight = true},
                                        {.field = reportItemNo, .kind = frame::Kind::Count}});
    // Lets eventFilter see the Left key in the name box.
    itemName->installEventFilter(this);
    // The toggled signal is sent only when a tick changes, so the starting state of the filter
    // boxes is set by hand.
    ToggleDateFilter();
    ToggleItemFilter();

    for (QPushButton *b : {close, viewClose}) connect(b, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(reportButton, &QPushButton::clicked, this, [this] { frame::guard([this] { report(); }); });
    // Sent on every change of the text, a clear() from the reset included, so the name follows the
    // number without a further call.
    connect(reportItemNo, &QLineEdit::textChanged, this, [this] { frame::guard([this] { ShowAssetName(); }); });
    connect(dateFilter, &QCheckBox::toggled, this, &frmEqVoucher::ToggleDateFilter);
    connect(itemFilter, &QCheckBox::toggled, this, &frmEqVoucher::ToggleItemFilter);
    // Index 1 is the view tab, second of the three made above; moving the tabs means changing this
    // number. The last number is read again on each visit, so vouchers saved since the reset can
    // be stepped to, and the tab opens on the newest, not on the one last looked at.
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

// Needs m_policy, so it may not be called before the constructor has made it.
void frmEqVoucher::ResetEquipVoucher() { m_policy->desk().ClearAll(); }

// The view tab ends on the voucher last saved, its number read anew as the upper bound for
// stepping.
void frmEqVoucher::resetViewAndReports() {
    reportItemNo->clear();
    reportItemName->clear();
    if (viewSection) viewSection->clear();
    const QDate today = ui::Clock::today();
    // The dates start as the current month so far: on the 17th, the 1st to the 17th.
    from->setDate(QDate(today.year(), today.month(), 1));
    to->setDate(today);
    if (reportSection) {
        // Emptied first, so the list does not repeat its entries after every reset.
        reportSection->clear();
        // Must stay the first entry: report() takes index 0 to mean no section filter, so the -1
        // in its text is never read as a section.
        reportSection->addItem(QStringLiteral("-1   All Sections"));
        frame::FillComboSafe(EquipmentStore::sectionList(), reportSection, true, false);
        reportSection->setCurrentIndex(0);
    }
    m_lastSaved = EquipVoucherStore(m_move).lastVoucherNumber();
    ShowEquipVoucher(m_lastSaved);
}

void frmEqVoucher::ConfirmRefresh() { m_policy->desk().Clear(); }

// A number without lines shows an empty grid.
void frmEqVoucher::ShowEquipVoucher(qint64 number) {
    viewer->ClearAll();
    viewNo->setText(QString::number(number));
    viewer->LoadDocument(number);
    // Done after every load, not once in buildUi, so column 0 stays out of sight whichever way the
    // voucher was reached.
    viewLines->setColWidth(0, 0);
}

// Moves one number at a time between 1 and m_lastSaved. With 12 the last, Up from 11 shows 12 and
// Up again does nothing; Down stops at 1. From a typed 40, Up does nothing and Down shows 39. A
// number in a gap is shown empty, not skipped.
void frmEqVoucher::StepDocumentNumber(int key) {
    const qint64 shown = frame::countIn(viewNo);
    if (key == Qt::Key_Up && shown < m_lastSaved) ShowEquipVoucher(shown + 1);
    else if (key == Qt::Key_Down && shown > 1) ShowEquipVoucher(shown - 1);
}

// A typed number is not held to the stepping bounds; one beyond the last is looked up like any
// other.
void frmEqVoucher::LoadDocumentNumber() { ShowEquipVoucher(frame::countIn(viewNo)); }

// Runs at each keystroke, so the number is read with readCount and tested: an entry that cannot be
// read just blanks the name. Blank is tested apart, so no item is looked up for an empty box.
void frmEqVoucher::ShowAssetName() {
    const frame::Reading<qint64> fid = frame::readCount(reportItemNo);
    reportItemName->setText(fid && !reportItemNo->text().trimmed().isEmpty() ? EquipmentStore().itemName(*fid) : QString());
}

// Unticking only disables the dates and keeps their values for the next tick; report() goes by the
// tick, not by what the boxes hold.
void frmEqVoucher::ToggleDateFilter() {
    from->setEnabled(dateFilter->isChecked());
    to->setEnabled(dateFilter->isChecked());
}

void frmEqVoucher::ToggleItemFilter() {
    reportItemNo->setEnabled(itemFilter->isChecked());
    reportItemName->setEnabled(itemFilter->isChecked());
}

// Fills only the filters asked for and leaves the others as EquipReportChoice starts them. Called
// under the guard, which is where a refused item number ends up, before any report is shown.
void frmEqVoucher::report() {
    EquipReportChoice c;
    if (dateFilter->isChecked()) {
        c.filter.from = from->date();
        c.filter.to = to->date();
    }
    // A tick with no number typed counts as no item filter.
    if (itemFilter->isChecked() && !reportItemNo->text().trimmed().isEmpty()) {
        c.filter.item = frame::countIn(reportItemNo);
        c.itemName = reportItemName->text();
    }
    // Index 0 is the entry for all sections and -1 means none chosen, so only an index above 0
    // names a section. Its code is taken from the entry's text.
    if (reportSection && reportSection->currentIndex() > 0) c.filter.section = frame::ComboCode(reportSection->currentText());
    frame::ShowReport(equipTransactionReport(m_move, c, ui::Clock::today()));
}

// Returning true swallows the key, so the watched box never gets it. The cast to QKeyEvent holds
// only because other event types have already left.
bool frmEqVoucher::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return frame::Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // The report's section list takes no typed key: a section is picked with the arrows or the mouse.
    if (watched == reportSection && reportSection)
        return !(key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Tab || key == Qt::Key_Backtab);
    // The name is read-only, so Left serves to go back to the code box.
    if (watched == itemName && key == Qt::Key_Left) {
        code->setFocus();
        return true;
    }
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace stores
