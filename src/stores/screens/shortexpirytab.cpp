/*
 * Edits the number of days the main window's expiry alert looks ahead and opens a report of items
 * expiring up to a chosen month. The constructor only builds and connects the controls;
 * fillCompanies, showAlertDays and applyRights then supply the companies, the stored days and the
 * report right. A change of the days goes to the store at once, while an event filter on the box
 * restarts the alert as focus comes and goes.
 */
#include "stores/screens/shortexpirytab.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/mainwindowstore.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/waitcursor.h"
#include "frame/widgets/mainwindowhooks.h"
#include "platform/ui/clock.h"
#include "stores/companylists.h"
#include "stores/itemstore.h"
#include "stores/screens/cardparts.h"

namespace stores {

namespace {
// The report reads the chosen entry back as text, so this must keep a form that companyOfNameEntry
// understands.
const QString AllCompanies = QStringLiteral("All      -1");
}

ShortExpiryTab::ShortExpiryTab(QWidget *parent) : QWidget(parent) {
    frame::Form form(this);
    txtAlertDays = new QSpinBox(this);
    txtAlertDays->setObjectName(QStringLiteral("txtAlertDays"));
    txtAlertDays->setRange(0, 9999);
    txtAlertDays->setKeyboardTracking(false);  // a typed number counts when the box is left
    txtAlertDays->setAccessibleName(QStringLiteral("Show alert for expiry within days"));
    auto *daysLabel = new QLabel(QStringLiteral("Show alert for expiry within days :"), this);
    daysLabel->setBuddy(txtAlertDays);
    cboExpCompany = form.comboBox(QStringLiteral("cboExpCompany"), "Company:");
    dtpExpiry = form.dateEdit(QStringLiteral("dtpExpiry"), "Expiry Upto:");
    dtpExpiry->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    cmdExpiryReport = form.button(QStringLiteral("cmdExpiryReport"), QStringLiteral("Show Expiry Report"));

    auto *rows = new QFormLayout;
    rows->addRow(daysLabel, txtAlertDays);
    frame::Form::addRow(rows, cboExpCompany);
    frame::Form::addRow(rows, dtpExpiry);
    auto *page = new QVBoxLayout(this);
    page->addLayout(rows);
    page->addLayout(frame::Form::buttonRow({cmdExpiryReport}));
    page->addStretch();

    txtAlertDays->installEventFilter(this);
    connect(txtAlertDays, &QSpinBox::valueChanged, this, &ShortExpiryTab::txtAlertDays_Change);
    connect(cmdExpiryReport, &QPushButton::clicked, this, &ShortExpiryTab::cmdExpiryReport_Click);
}

// The entry for all companies is added last, so count() - 1 is its index: after 20 companies it is
// 20. Each call also puts the expiry month back to a year from today.
void ShortExpiryTab::fillCompanies() {
    cboExpCompany->clear();
    frame::FillCombo(companiesByName(), cboExpCompany, true, false);
    cboExpCompany->addItem(AllCompanies);
    cboExpCompany->setCurrentIndex(cboExpCompany->count() - 1);
    dtpExpiry->setDate(ui::Clock::today().addMonths(12));
}

void ShortExpiryTab::showAlertDays() {
    // Without the blocker, setValue would fire valueChanged and txtAlertDays_Change would write
    // the value just read back to the store.
    const QSignalBlocker quiet(txtAlertDays);
    txtAlertDays->setValue(frame::MainWindowStore::expiryAlertDays());
}

void ShortExpiryTab::applyRights() { cmdExpiryReport->setEnabled(frame::hasRight(frame::Right::StoreReport)); }

bool ShortExpiryTab::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtAlertDays && event->type() == QEvent::FocusIn) frame::guard([] { frame::RestartExpiryAlert(); });
    // The filter sees the event before the box does; passing it on below lets the box handle its
    // focus as usual.
    if (watched == txtAlertDays && event->type() == QEvent::FocusOut) txtAlertDays_LostFocus();
    return QWidget::eventFilter(watched, event);
}

void ShortExpiryTab::txtAlertDays_Change() {
    frame::guard([this] { ItemStore().setExpiryAlertDays(txtAlertDays->value()); });
}

void ShortExpiryTab::txtAlertDays_LostFocus() {
    frame::guard([this] {
        // With keyboard tracking off, a number just typed may not be the box's value yet, and the
        // old one would be stored. The store comes before the restart so that the alert starts
        // with the new days.
        txtAlertDays->interpretText();
        ItemStore().setExpiryAlertDays(txtAlertDays->value());
        frame::RestartExpiryAlert();
    });
}

void ShortExpiryTab::cmdExpiryReport_Click() {
    const frame::WaitCursor wait;
    frame::guard([this] {
        const std::optional<int> company = companyOfNameEntry(cboExpCompany->currentText());
        const QDate cutoff = ItemStore::expiryCutoff(dtpExpiry->date(), ui::Clock::today());
        // The points are refreshed before the report is made, with the same cutoff and company, so
        // that both cover the same items.
        ItemStore().refreshPointsOfExpiringItems(cutoff, company);
        frame::ShowReport(ItemStore::expiryReport(cutoff, company, companyNameOf(cboExpCompany->currentText()), dtpExpiry->date()));
    });
}

}  // namespace stores
