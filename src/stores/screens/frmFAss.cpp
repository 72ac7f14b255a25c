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
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "stores/equipmentstore.h"
#include "stores/stockreportrequests.h"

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

std::optional<qint64> typedNumber(const QLineEdit *box) {
    bool ok = false;
    const qint64 n = box->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

}  // namespace

frmFAss::frmFAss() : frame::Screen(QStringLiteral("frmFAss"), QStringLiteral("Equipment Store")) {
    buildUi();
    frame::guardLoad([this] {
        ClearAll();
        fillGrids();
    });
}

void frmFAss::buildUi() {
    frame::Form form(this);
    auto *root = new QVBoxLayout(this);
    tabs = form.tabs(QStringLiteral("SST"), QStringLiteral("Equipment Store"));
    root->addWidget(tabs);

    // Sections
    QWidget *secPage = frame::Form::tab(tabs, QStringLiteral("Sections"));
    frame::Form sf = form.within(secPage);
    sectionNo = sf.lineEdit(QStringLiteral("txtScID"), "Section ID:");
    sectionName = sf.lineEdit(QStringLiteral("txtSectionName"), "Section Name:");
    QPushButton *secSave = sf.button(QStringLiteral("cmdSaveSec"), QStringLiteral("Save"));
    QPushButton *secClear = sf.button(QStringLiteral("cmdClearSec"), QStringLiteral("Clear"));
    QPushButton *secDelete = sf.button(QStringLiteral("cmdDeleteSec"), QStringLiteral("Delete"));
    QPushButton *secClose = sf.button(QStringLiteral("cmdCloseSec"), QStringLiteral("Close"));
    QPushButton *secReport = sf.button(QStringLiteral("cmdReportSec"), QStringLiteral("&Report"));
    sectionsGrid = sf.listGrid(QStringLiteral("grdSections"), QStringLiteral("Sections"));
    auto *secFields = new QFormLayout;
    frame::Form::addRow(secFields, sectionNo);
    frame::Form::addRow(secFields, sectionName);
    auto *secBox = new QVBoxLayout(secPage);
    secBox->addLayout(secFields);
    secBox->addLayout(frame::Form::buttonRow({secSave, secClear, secDelete, secClose, secReport}));
    secBox->addWidget(sectionsGrid);

    // Equipment Details
    QWidget *eqPage = frame::Form::tab(tabs, QStringLiteral("Equipment Details"));
    frame::Form ef = form.within(eqPage);
    itemNo = ef.lineEdit(QStringLiteral("txtFID"), "Equipment ID:");
    itemName = ef.lineEdit(QStringLiteral("txtFAName"), "Equipment Name:");
    itemDesc = ef.lineEdit(QStringLiteral("txtFDesc"), "Description:");
    QPushButton *eqSave = ef.button(QStringLiteral("cmdSaveEq"), QStringLiteral("Save"));
    QPushButton *eqClear = ef.button(QStringLiteral("cmdClearEq"), QStringLiteral("Clear"));
    QPushButton *eqDelete = ef.button(QStringLiteral("cmdDeleteEq"), QStringLiteral("Delete"));
    QPushButton *eqClose = ef.button(QStringLiteral("cmdCloseEq"), QStringLiteral("Close"));
    QPushButton *eqReport = ef.button(QStringLiteral("cmdReportEq"), QStringLiteral("&Report"));
    itemsGrid = ef.listGrid(QStringLiteral("grdEquipment"), QStringLiteral("Equipment"));
    auto *eqFields = new QFormLayout;
    frame::Form::addRow(eqFields, itemNo);
    frame::Form::addRow(eqFields, itemName);
    frame::Form::addRow(eqFields, itemDesc);
    auto *eqBox = new QVBoxLayout(eqPage);
    eqBox->addLayout(eqFields);
    eqBox->addLayout(frame::Form::buttonRow({eqSave, eqClear, eqDelete, eqClose, eqReport}));
    eqBox->addWidget(itemsGrid);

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

    frame::applyFieldConventions(this, {{.field = sectionNo, .filter = frame::KeyFilter::DigitsOnly, .next = sectionName},
                                        {.field = itemNo, .filter = frame::KeyFilter::DigitsOnly, .next = itemName}});
    auto *lock = new NumberLock(this);
    sectionNo->installEventFilter(lock);
    itemNo->installEventFilter(lock);

    for (QPushButton *b : {secClose, eqClose, close}) connect(b, &QPushButton::clicked, this, &frame::Screen::closeScreen);
    connect(secSave, &QPushButton::clicked, this, [this] { frame::guard([this] { saveSection(); }); });
    connect(eqSave, &QPushButton::clicked, this, [this] { frame::guard([this] { saveItem(); }); });
    connect(secDelete, &QPushButton::clicked, this, [this] { frame::guard([this] { deleteSection(); }); });
    connect(eqDelete, &QPushButton::clicked, this, [this] { frame::guard([this] { deleteItem(); }); });
    connect(secClear, &QPushButton::clicked, this, [this] {
        frame::guard([this] { ClearAll(); });
        sectionName->setFocus();
    });
    connect(eqClear, &QPushButton::clicked, this, [this] {
        frame::guard([this] { ClearAll(); });
        itemName->setFocus();
    });
    connect(eqReport, &QPushButton::clicked, this, [] { frame::guard([] { frame::ShowReport(equipmentsReport(ui::Clock::today())); }); });
    connect(report, &QPushButton::clicked, this, [this] { frame::guard([this] { sectionReport(); }); });
    connect(sectionsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        sectionNo->setText(sectionsGrid->TextMatrix(row + 1, 1));
        sectionName->setText(sectionsGrid->TextMatrix(row + 1, 2));
    });
    connect(itemsGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        itemNo->setText(itemsGrid->TextMatrix(row + 1, 1));
        itemName->setText(itemsGrid->TextMatrix(row + 1, 2));
        itemDesc->setText(itemsGrid->TextMatrix(row + 1, 3));
    });
}

void frmFAss::ClearAll() {
    EquipmentStore store;
    for (QLineEdit *box : {sectionNo, sectionName, itemNo, itemName, itemDesc}) box->clear();
    sectionNo->setText(QString::number(store.nextSectionNumber()));
    itemNo->setText(QString::number(store.nextItemNumber()));
    // Emptied first, so the list does not repeat its entries after every Clear.
    reportSection->clear();
    frame::FillCombo(EquipmentStore::sectionList(), reportSection, true, false);
    if (reportSection->count() > 0) reportSection->setCurrentIndex(0);
}

void frmFAss::fillGrids() {
    frame::FillGrid(EquipmentStore::sectionsGrid(), sectionsGrid);
    sectionsGrid->setColWidths(0, {0, 1000, 6000});
    frame::FillGrid(EquipmentStore::itemsGrid(), itemsGrid);
    itemsGrid->setColWidths(0, {0, 1000, 3500, 2500, 800});
}

void frmFAss::saveSection() {
    if (sectionName->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Section Name Please."), QStringLiteral("Name"), ui::Icon::Warning);
        sectionName->setFocus();
        return;
    }
    const qint64 saved = EquipmentStore().saveSection(typedNumber(sectionNo), sectionName->text());
    sectionNo->setText(QString::number(saved));
    fillGrids();
}

void frmFAss::saveItem() {
    if (itemName->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Equipment Name Please."), QStringLiteral("Name"), ui::Icon::Warning);
        itemName->setFocus();
        return;
    }
    if (itemDesc->text().trimmed().isEmpty()) itemDesc->setText(QStringLiteral(".."));
    const qint64 saved = EquipmentStore().saveItem(typedNumber(itemNo), itemName->text(), itemDesc->text());
    itemNo->setText(QString::number(saved));
    fillGrids();
}

// Refusals are silent: a section or item that was ever moved, or that does not exist.
void frmFAss::deleteSection() {
    const std::optional<qint64> n = typedNumber(sectionNo);
    EquipmentStore store;
    if (!n || !store.sectionDeletable(*n)) return;
    if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
    store.deleteSection(*n);
    fillGrids();
}

void frmFAss::deleteItem() {
    const std::optional<qint64> n = typedNumber(itemNo);
    EquipmentStore store;
    if (!n || !store.itemDeletable(*n)) return;
    if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Delete")) != ui::Answer::Yes) return;
    store.deleteItem(*n);
    fillGrids();
}

void frmFAss::sectionReport() {
    const QString entry = reportSection->currentText();
    if (entry.trimmed().isEmpty()) return;
    const qint64 section = frame::ComboCode(entry);
    const QString name = entry.section(frame::EntrySeparator, 1).trimmed();
    frame::ShowReport(sectionEquipmentReport(section, name, ui::Clock::today()));
}

}  // namespace stores
