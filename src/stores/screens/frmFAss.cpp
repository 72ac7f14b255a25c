#include "stores/screens/frmFAss.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/equipmentstore.h"
#include "stores/stockreportrequests.h"
#include "stores/storedcolumns.h"

namespace stores {

namespace {

// A number box locks when it loses the focus and unlocks on a double-click.
class NumberLock : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusOut) box->setReadOnly(true);
        else if (event->type() == QEvent::MouseButtonDblClick) box->setReadOnly(false);
        return false;
    }
};

// The number a box holds, none when it is blank; one the box cannot take is refused under the
// handler guard.
std::optional<qint64> typedNumber(const QLineEdit *box) {
    if (box->text().trimmed().isEmpty()) return std::nullopt;
    return frame::countIn(box);
}

// A box of one of the kept lists: where the screen keeps it, its name and caption.
struct ListField {
    QLineEdit **box;
    const char *name;
    const char *caption;
};

// The buttons and the grid of one list's tab.
struct ListTab {
    QPushButton *save, *clear, *remove, *close, *report;
    frame::FlexGrid *grid;
};

// Sections and equipment are kept on tabs laid out alike: the boxes, then Save, Clear, Delete,
// Close and Report (named with the tab's key), then the grid of what is kept. A double-click on a
// row copies its cells into the boxes in order.
ListTab listTab(const frame::Form &form, QTabWidget *tabs, const QString &title, const QString &key, const QString &gridName,
                const QString &gridCaption, std::initializer_list<ListField> fields) {
    QWidget *page = frame::Form::tab(tabs, title);
    frame::Form f = form.within(page);
    QList<QLineEdit *> boxes;
    for (const ListField &field : fields) boxes << (*field.box = f.lineEdit(QString::fromLatin1(field.name), field.caption));
    auto button = [&](const char *name, const QString &caption) { return f.button(QString::fromLatin1(name) + key, caption); };
    ListTab t;
    t.save = button("cmdSave", QStringLiteral("Save"));
    t.clear = button("cmdClear", QStringLiteral("Clear"));
    t.remove = button("cmdDelete", QStringLiteral("Delete"));
    t.close = button("cmdClose", QStringLiteral("Close"));
    t.report = button("cmdReport", QStringLiteral("&Report"));
    t.grid = f.listGrid(gridName, gridCaption);
    auto *rows = new QFormLayout;
    for (QLineEdit *box : boxes) frame::Form::addRow(rows, box);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(rows);
    layout->addLayout(frame::Form::buttonRow({t.save, t.clear, t.remove, t.close, t.report}));
    layout->addWidget(t.grid);
    frame::FlexGrid *grid = t.grid;
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid, [grid, boxes](int row) {
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(grid->TextMatrix(row + 1, i + 1));
    });
    return t;
}

}  // namespace

frmFAss::frmFAss() : frame::Screen(QStringLiteral("frmFAss"), QStringLiteral("Equipment Store")) {
    buildUi();
    frame::guardLoad([this] {
        ClearAll();
        fillLists();
    });
}

void frmFAss::buildUi() {
    frame::Form form(this);
    auto *root = new QVBoxLayout(this);
    tabs = form.tabs(QStringLiteral("SST"), QStringLiteral("Equipment Store"));
    root->addWidget(tabs);

    ListTab sections = listTab(form, tabs, QStringLiteral("Sections"), QStringLiteral("Sec"), QStringLiteral("grdSections"),
                               QStringLiteral("Sections"),
                               {{&sectionNo, "txtScID", "Section ID:"}, {&sectionName, "txtSectionName", "Section Name:"}});
    ListTab items = listTab(form, tabs, QStringLiteral("Equipment Details"), QStringLiteral("Eq"), QStringLiteral("grdEquipment"),
                            QStringLiteral("Equipment"),
                            {{&itemNo, "txtFID", "Equipment ID:"}, {&itemName, "txtFAName", "Equipment Name:"},
                             {&itemDesc, "txtFDesc", "Description:"}});
    frame::storeInto({{sectionName, stored::EquipmentSectionName}, {itemName, stored::EquipmentName},
                      {itemDesc, stored::EquipmentDescription}});
    frame::storesNoText({sectionNo, itemNo});
    sectionsGrid = sections.grid;
    itemsGrid = items.grid;
    // After the row's cells are copied: the row as stored, read as its save will compare it.
    connect(sectionsGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { frame::guard([&] { showSection(sectionsGrid->TextMatrix(row + 1, 1).toLongLong()); }); });
    connect(itemsGrid, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { frame::guard([&] { showItem(itemsGrid->TextMatrix(row + 1, 1).toLongLong()); }); });

    // Reports
    QWidget *repPage = frame::Form::tab(tabs, QStringLiteral("Reports"));
    frame::Form rf = form.within(repPage);
    QGroupBox *stockFrame = rf.frame(QStringLiteral("Frame1"), QStringLiteral("Stock of Section"));
    frame::Form inFrame = rf.within(stockFrame);
    reportSection = inFrame.comboBox(QStringLiteral("cboSection"), "Section:");
    QPushButton *report = inFrame.button(QStringLiteral("cmdReport"), QStringLiteral("Report"));
    auto *frameFields = new QFormLayout(stockFrame);
    frame::Form::addRow(frameFields, reportSection);
    frameFields->addRow(report);
    (new QVBoxLayout(repPage))->addWidget(stockFrame);

    QPushButton *close = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    root->addLayout(frame::Form::buttonRow({close}));

    frame::applyFieldConventions(this, {{.field = sectionNo, .kind = frame::Kind::Count, .next = sectionName},
                                        {.field = itemNo, .kind = frame::Kind::Count, .next = itemName}});
    auto *lock = new NumberLock(this);
    sectionNo->installEventFilter(lock);
    itemNo->installEventFilter(lock);
    frame::watchNumberBox(sectionNo, m_section);
    frame::watchNumberBox(itemNo, m_item);

    for (QPushButton *b : {sections.close, items.close, close}) connect(b, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(sections.save, &QPushButton::clicked, this, [this] { frame::guard([this] { saveSection(); }); });
    connect(items.save, &QPushButton::clicked, this, [this] { frame::guard([this] { saveItem(); }); });
    connect(sections.remove, &QPushButton::clicked, this, [this] {
        frame::guard([this] {
            deleteRow(QStringLiteral("section"), sectionNo, m_section, &EquipmentStore::nextSectionNumber, &EquipmentStore::sectionMoved,
                      &EquipmentStore::deleteSection, &frmFAss::showSection);
        });
    });
    connect(items.remove, &QPushButton::clicked, this, [this] {
        frame::guard([this] {
            deleteRow(QStringLiteral("equipment"), itemNo, m_item, &EquipmentStore::nextItemNumber, &EquipmentStore::itemMoved,
                      &EquipmentStore::deleteItem, &frmFAss::showItem);
        });
    });
    // Clear starts a new entry on either tab, the cursor in its name.
    for (const auto &[clear, name] : {std::pair{sections.clear, sectionName}, std::pair{items.clear, itemName}}) {
        connect(clear, &QPushButton::clicked, this, [this, name] {
            frame::guard([this] { ClearAll(); });
            name->setFocus();
        });
    }
    connect(items.report, &QPushButton::clicked, this, [] { frame::guard([] { frame::ShowReport(equipmentsReport(ui::Clock::today())); }); });
    connect(report, &QPushButton::clicked, this, [this] { frame::guard([this] { sectionReport(); }); });
}

void frmFAss::ClearAll() {
    EquipmentStore store;
    showSection(store.nextSectionNumber());
    showItem(store.nextItemNumber());
    fillReportSections();
}

void frmFAss::fillReportSections() {
    // Emptied first, so the list does not repeat its entries after every Clear.
    reportSection->clear();
    frame::FillCombo(EquipmentStore::sectionList(), reportSection, true, false);
    if (reportSection->count() > 0) reportSection->setCurrentIndex(0);
}

void frmFAss::fillLists() {
    frame::FillGrid(EquipmentStore::sectionsGrid(), sectionsGrid);
    sectionsGrid->setColWidths(0, {0, 1000, 6000});
    frame::FillGrid(EquipmentStore::itemsGrid(), itemsGrid);
    itemsGrid->setColWidths(0, {0, 1000, 3500, 2500, 800});
    fillReportSections();
}

void frmFAss::showSection(qint64 number) {
    EquipmentStore store;
    frame::RecordRead read = frame::RecordRead::of(store.sectionRecord(number));
    frame::setNumberBox(sectionNo, QString::number(number));
    sectionName->setText(store.sectionName(number));
    m_section.loaded(std::move(read));
}

void frmFAss::showItem(qint64 number) {
    EquipmentStore store;
    frame::RecordRead read = frame::RecordRead::of(store.itemRecord(number));
    frame::setNumberBox(itemNo, QString::number(number));
    itemName->setText(store.itemName(number));
    itemDesc->setText(store.itemDescription(number));
    m_item.loaded(std::move(read));
}

void frmFAss::showRefusal(const frame::Refusal &refusal) { frame::showRefusal(refusal, this); }

void frmFAss::saveSection() {
    if (sectionName->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Section Name Please."), QStringLiteral("Name"), ui::Icon::Warning);
        sectionName->setFocus();
        return;
    }
    EquipmentStore store;
    const std::optional<qint64> number = typedNumber(sectionNo);
    const frame::MasterTarget at = m_section.target({number.value_or(0)});
    const frame::SaveOutcome<qint64> outcome = store.saveSection(number, sectionName->text(), at.read, at.offered);
    if (const frame::Refusal *refusal = outcome.refusal()) {
        showRefusal(*refusal);
        // Shown as stored now; one deleted meanwhile leaves the tab to a new section.
        if (refusal->meanwhile == frame::Meanwhile::Gone) showSection(store.nextSectionNumber());
        else if (refusal->meanwhile == frame::Meanwhile::Changed) showSection(*number);
    } else if (const qint64 *saved = outcome.saved()) {
        showSection(*saved);
    }
    fillLists();
}

void frmFAss::saveItem() {
    if (itemName->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Equipment Name Please."), QStringLiteral("Name"), ui::Icon::Warning);
        itemName->setFocus();
        return;
    }
    if (itemDesc->text().trimmed().isEmpty()) itemDesc->setText(QStringLiteral(".."));
    EquipmentStore store;
    const std::optional<qint64> number = typedNumber(itemNo);
    const frame::MasterTarget at = m_item.target({number.value_or(0)});
    const frame::SaveOutcome<qint64> outcome = store.saveItem(number, itemName->text(), itemDesc->text(), at.read, at.offered);
    if (const frame::Refusal *refusal = outcome.refusal()) {
        showRefusal(*refusal);
        if (refusal->meanwhile == frame::Meanwhile::Gone) showItem(store.nextItemNumber());
        else if (refusal->meanwhile == frame::Meanwhile::Changed) showItem(*number);
    } else if (const qint64 *saved = outcome.saved()) {
        showItem(*saved);
    }
    fillLists();
}

// A number that names no row is said so before any question; a section or item that was ever
// moved keeps its row without a word, as the tab always did. After the question, what keeps the
// row (a voucher saved meanwhile, another desk's delete, before Delete or while it asked) is said.
void frmFAss::deleteRow(const QString &what, const QLineEdit *numberBox, const frame::MasterOnScreen &held, qint64 (EquipmentStore::*next)(),
                        bool (EquipmentStore::*moved)(qint64), frame::MasterRemoval (EquipmentStore::*remove)(qint64, const frame::Shown &),
                        void (frmFAss::*show)(qint64)) {
    const std::optional<qint64> n = typedNumber(numberBox);
    if (!n) return;
    // The row the tab showed, known by its name there, or the one standing under a number typed;
    // a number the tab offered (read as free, or freed by its own delete) or typed with no row
    // under it names none, whoever saves under it since.
    const std::optional<frame::Shown> shown = held.toDelete({*n});
    if (!shown) {
        ui::message(held.nothingToDeleteText({*n}, what), QStringLiteral("Delete"), ui::Icon::Information);
        return;
    }
    EquipmentStore store;
    // A row gone since the tab showed it is asked about, and the removal says it was deleted at
    // another desk.
    if ((store.*moved)(*n)) return;
    if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
    const frame::MasterRemoval removal = (store.*remove)(*n, *shown);
    if (removal.refusal) {
        showRefusal(*removal.refusal);
        // Another row made under the number since it was shown: a new entry, never that row in
        // its place.
        if (removal.refusal->meanwhile == frame::Meanwhile::Gone) (this->*show)((store.*next)());
        else (this->*show)(*n);
    } else if (!removal.removed) {
        ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
        (this->*show)(*n);
    }
    // Deleted, the boxes keep the row (the frame freed its number): a save makes it anew under
    // its number, or the next should another desk take it first.
    fillLists();
}

void frmFAss::sectionReport() {
    const QString entry = reportSection->currentText();
    if (entry.trimmed().isEmpty()) return;
    const qint64 section = frame::ComboCode(entry);
    const QString name = frame::entryName(entry);
    frame::ShowReport(sectionEquipmentReport(section, name, ui::Clock::today()));
}

}  // namespace stores
