/*
 * Prints the stock reports: present stock, the issue, purchase and sale lists, and the quantity
 * ledgers of the main store and of a point. The lists are filled on opening, and the rights then
 * decide which buttons are enabled. Each report method reads its choices from the controls when it
 * runs, turns the combo entries back into codes and names, and hands a request to
 * frame::ShowReport. The two ledger reports first build their rows under the current user and
 * computer, then print the rows of that same owner.
 */
#include "stores/screens/frmStockReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "stores/companylists.h"
#include "stores/issuestore.h"
#include "stores/screens/cardparts.h"
#include "stores/stockreportrequests.h"
#include "stores/stockreportrights.h"

namespace stores {

namespace {

// An empty list gives true, so a section that asks for no right is open to everyone.
bool holdsAll(const QList<frame::Right> &rights) {
    for (frame::Right r : rights)
        if (!frame::hasRight(r)) return false;
    return true;
}

// Building a ledger and printing it must name the same owner. The computer is part of it, so one
// user at two computers has two separate ledgers.
LedgerOwner me() { return {frame::session().userId, frame::session().computerName}; }

}  // namespace

frmStockReport::frmStockReport() : frame::Screen(QStringLiteral("frmStockReport"), QStringLiteral("Stock report")) {
    buildUi();
    // The lists come first because applyOpeningRights reads the sections chosen in them.
    frame::guardLoad([this] {
        FillLists();
        applyOpeningRights();
    });
}

void frmStockReport::FillLists() {
    presentSection->clear();
    frame::FillCombo(issuePointList(), presentSection, true, false);
    presentSection->addItem(QStringLiteral("0      Main Store"));
    presentSection->addItem(QStringLiteral("-1      All Stock"));
    // The default is the last entry, All Stock. The code stands at the front of these entries,
    // where ComboCode reads it: 0 for the main store, -1 for all.
    presentSection->setCurrentIndex(presentSection->count() - 1);

    for (QComboBox *points : {issuePanel.section, pointSection}) {
        points->clear();
        frame::FillCombo(issuePointList(), points, true, false);
        // These two lists hold real points only, so they can be empty; then nothing is chosen.
        if (points->count() > 0) points->setCurrentIndex(0);
    }
    for (QComboBox *byId : {purchasePanel.company, salePanel.company}) {
        byId->clear();
        frame::FillCombo(companiesById(), byId, true, false);
        // The code leads in the lists by id and trails in the lists by name, as in "All      -1"
        // below. That is why listReport needs a different way to read each kind.
        byId->addItem(QStringLiteral("-1      All Companies"));
        byId->setCurrentIndex(byId->count() - 1);
    }
    for (QComboBox *byName : {presentCompany, issuePanel.company}) {
        byName->clear();
        byName->addItem(QStringLiteral("All      -1"));
        frame::FillCombo(companiesByName(), byName, true, false);
        byName->setCurrentIndex(0);
    }
    const QDate today = ui::Clock::today();
    // The periods run from the first of the month to today: opened on 17 March, they show 1 March
    // to 17 March.
    for (QDateEdit *from : {issuePanel.from, purchasePanel.from, salePanel.from, mainFrom}) from->setDate(QDate(today.year(), today.month(), 1));
    for (QDateEdit *to : {issuePanel.to, purchasePanel.to, salePanel.to, mainTo}) to->setDate(today);
}

void frmStockReport::applyOpeningRights() {
    const bool store = frame::hasRight(frame::Right::StoreReport);
    const bool pharmacy = frame::hasRight(frame::Right::PharmacyStockReport);
    for (QPushButton *b : {purchasePanel.first, purchasePanel.second, mainQuantity}) b->setEnabled(store);
    for (QPushButton *b : {salePanel.first, salePanel.second, pointQuantity}) b->setEnabled(pharmacy);
    // These buttons depend on the chosen section, so their handlers are run once by hand to set
    // the opening state.
    presentSectionChanged();
    issueSectionChanged();
}

void frmStockReport::presentSectionChanged() {
    presentReport->setEnabled(holdsAll(presentStockRights(int(frame::ComboCode(presentSection->currentText())))));
}

void frmStockReport::issueSectionChanged() {
    const std::optional<frame::Right> right = issueListRight(int(frame::ComboCode(issuePanel.section->currentText())));
    // A section with no right assigned disables both buttons, whatever the user holds.
    const bool on = right && frame::hasRight(*right);
    issuePanel.first->setEnabled(on);
    issuePanel.second->setEnabled(on);
}

void frmStockReport::showItemName(const PeriodPanel &panel) {
    panel.itemName->setText(itemNameInStore(panel.code->text().trimmed()));
}

void frmStockReport::PresentReport() {
    const QString entry = presentSection->currentText();
    const int section = int(frame::ComboCode(entry));
    const QString company = presentCompany->currentText();
    frame::ShowReport(presentStockReport(
        {.store = section, .storeName = frame::entryName(entry), .company = companyOfNameEntry(company), .companyName = companyNameOf(company)}));
}

// Gathers one panel's choices into a StockListChoice for the issue, purchase and sale lists alike.
// byNameCompany must match the way the panel's company list was filled in FillLists: true for
// issuePanel, false for the purchase and sale panels.
void frmStockReport::listReport(StockList list, const PeriodPanel &panel, bool byNameCompany) {
    StockListChoice c;
    c.list = list;
    c.filter.from = panel.from->date();
    c.filter.to = panel.to->date();
    c.itemTicked = panel.itemTicked->isChecked();
    const QString code = panel.code->text().trimmed();
    // The code limits the list only when the box is ticked and not blank; itemTicked itself is
    // passed on in either case.
    if (c.itemTicked && !code.isEmpty()) c.filter.code = code;
    const QString company = panel.company->currentText();
    if (byNameCompany) {
        c.filter.company = companyOfNameEntry(company);
        c.companyName = companyNameOf(company);
    } else {
        c.filter.company = companyOf(company);
        // The "-1      All Companies" entry becomes an empty filter, so no company numbered -1 is
        // searched for.
        if (c.filter.company == -1) c.filter.company.reset();
        c.companyName = frame::entryName(company);
    }
    // A panel without a section list has a null pointer here and leaves the point filter unset.
    if (panel.section) {
        c.filter.point = int(frame::ComboCode(panel.section->currentText()));
        c.pointName = frame::entryName(panel.section->currentText());
    }
    // Comes before ShowReport so that the report is requested after the rebuild. The code goes
    // along as typed, ticked or not.
    if (list == StockList::Purchase || list == StockList::Sale) rebuildListedItem(code);
    frame::ShowReport(stockListReport(c));
}

// A code the store does not know prints nothing, without a word.
void frmStockReport::MainStoreQuantityReport() {
    const QString code = mainCode->text().trimmed();
    // On false the method ends here, before the name is set and before any report is shown.
    if (!buildMainStoreLedger({.code = code, .from = mainFrom->date(), .to = mainTo->date()}, me())) return;
    mainName->setText(itemNameInStore(code));
    frame::ShowReport(mainStoreLedgerReport(me(), code, mainName->text(), mainFrom->date(), mainTo->date()));
}

void frmStockReport::PointQuantityReport() {
    const QString code = pointCode->text().trimmed();
    const int point = int(frame::ComboCode(pointSection->currentText()));
    // The build also returns the closing quantity, which is handed to the report below; an empty
    // result ends the method without printing.
    const std::optional<PointQuantity> closing = buildPointLedger({.code = code, .point = point}, me());
    if (!closing) return;
    pointName->setText(itemNameAtPoint(code, point));
    frame::ShowReport(pointLedgerReport(me(), code, pointName->text(), *closing));
}

}  // namespace stores
