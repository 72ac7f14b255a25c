/*
 * Brings supplier vouchers, the day's payable lines and the supplier ledger together on three tabs
 * that share one SupplierAccountStore. The constructor builds the tabs, connects them and then
 * loads them through Form_Load, SetUp and ClearAll. The tabs do not call each other: a voucher
 * posted or refused is signalled to this screen, which refreshes the others. The ledger tab
 * likewise only asks for its report, and printLedger produces it.
 */
#include "purchasing/screens/frmSuppAcc.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/ledger/accountids.h"
#include "frame/ledger/savecontext.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/partystatementtab.h"
#include "frame/widgets/partyvouchertab.h"
#include "platform/ui/clock.h"
#include "purchasing/screens/supplierdetailstab.h"

namespace purchasing {

namespace {

// Tab 0, "Transaction Entry": supplier lines on the payable title, against lines on any
// title, every line with the supplier as party.
frame::PartyVoucherRules supplierVoucher() {
    // These texts adapt the general voucher tab to suppliers. The captions ending in an open
    // bracket are only the first part of a longer text.
    return {.partyOption = QStringLiteral("Supplier Entry"),
            .partyCaption = QStringLiteral("Supp. Name:"),
            .partyColumn = QStringLiteral("SID"),
            .noParty = QStringLiteral("Please select the a supplier"),
            .partyDebited = QStringLiteral("Account Payable debited ("),
            .partyCredited = QStringLiteral("Account Payable Credited  ("),
            .againstDebited = QStringLiteral("Account is debited against the Account Payable   ("),
            .againstCredited = QStringLiteral("Account is Credit against the Account Payable ("),
            .searchCaption = QStringLiteral("Search Supp:"),
            .balanceCaption = QStringLiteral("Supplier balance"),
            .againstLinesNameParty = true,
            .blankMeansEmpty = false};
}

// Tab 2, "Report": the picked supplier's payable ledger with its running balance.
frame::PartyStatementRules supplierLedger() {
    // The seven widths belong to the ledger's columns in order, so a change to the columns needs a
    // matching change here.
    return {.frameName = QStringLiteral("Frame3"),
            .partyCaption = QStringLiteral("Supplier:"),
            .debitOption = QStringLiteral("Debited"),
            .creditOption = QStringLiteral("Credited"),
            .listCaption = QStringLiteral("Show List"),
            .gridCaption = QStringLiteral("Supplier ledger"),
            .columnWidths = {750, 1200, 4500, 1000, 1000, 1000, 1500},
            .searchCaption = QStringLiteral("Search:"),
            .closeName = QStringLiteral("CmdClose"),
            .closeInCriteria = true,
            .reportNeedsParty = true,
            .fillAsScrolled = true};
}

}  // namespace

frmSuppAcc::frmSuppAcc() : Screen(QStringLiteral("frmSuppAcc"), QStringLiteral("Supplier Accounts")) {
    frame::Form form(this);
    m_heading = form.heading(QStringLiteral("LbSec"), QStringLiteral("Supplier Accounts"));
    m_tabs = form.tabs(QStringLiteral("SST"), QStringLiteral("Supplier Accounts"));
    // The save context is taken from the session inside the lambda, at each posting, and not once
    // when the screen opens.
    m_voucher = new frame::PartyVoucherTab(
        m_store, [this](const frame::VoucherLines &lines) { return m_store.postVoucher(lines, frame::SaveContext::fromSession()); },
        supplierVoucher());
    // The caption the screen shows for the payable title, not the title's own name.
    m_voucher->setPartyAccount(QString::number(frame::PayableAccount), QStringLiteral("Account Payable"), true);
    m_details = new SupplierDetailsTab(m_store);
    m_ledger = new frame::PartyStatementTab(m_store, supplierLedger());
    // The order of these calls sets the tab numbers: the details tab must stay second, because
    // SST_Click knows it as 1.
    m_tabs->addTab(m_voucher, QStringLiteral("Transaction Entry"));
    m_tabs->addTab(m_details, QStringLiteral("&Transaction Details"));
    m_tabs->addTab(m_ledger, QStringLiteral("Report"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmSuppAcc::SST_Click);
    // A posted voucher shows on tab 1 among today's lines.
    connect(m_voucher, &frame::PartyVoucherTab::posted, this, [this] {
        // The date is put back to today before the list is read; the other way round, the list
        // would be read for whatever date the user had left there.
        m_details->setToday();
        m_details->Command7_Click();
    });
    // A voucher refused for a supplier deleted meanwhile: the other tabs' picks no longer offer him.
    connect(m_voucher, &frame::PartyVoucherTab::refused, this, [this] {
        // Only the two supplier picks are refilled here; the user's other entries on those tabs
        // are not cleared by this handler.
        frame::guard([&] {
            m_details->fillSuppliers();
            m_ledger->fillParties();
        });
    });
    connect(m_ledger, &frame::PartyStatementTab::reportRequested, this, &frmSuppAcc::printLedger);
    connect(m_voucher, &frame::PartyVoucherTab::closeClicked, this, &Screen::closeScreen);
    connect(m_details, &SupplierDetailsTab::closeClicked, this, &Screen::closeScreen);
    connect(m_ledger, &frame::PartyStatementTab::closeClicked, this, &Screen::closeScreen);
    // Last, because the load writes into the three tabs and needs them built and placed under this
    // screen.
    Form_Load();
}

void frmSuppAcc::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void frmSuppAcc::SetUp() {
    // ClearAll sets the dates and the rights first, so the details list read below starts from
    // today.
    ClearAll();
    m_voucher->SetUp();
    m_details->Command7_Click();
}

void frmSuppAcc::ClearAll() {
    // Blanks first, since the steps below write dates and starting values into boxes that this
    // call would otherwise empty again.
    frame::ClearTextBoxes(this);
    // An empty search box lists every supplier; setting it empty again sends no change.
    m_voucher->fillParties();
    m_details->fillSuppliers();
    m_ledger->fillParties();
    m_voucher->clear();
    m_details->setToday();
    m_ledger->setThisMonth();
    // Rights come after the resets, so the enabled state the user ends up with is the one the
    // rights give.
    m_details->applyRights();
    m_ledger->applyRights();
}

void frmSuppAcc::SST_Click(int tab) {
    // The details are read again each time their tab is opened; switching to tab 0 or 2 leaves the
    // contents as they were.
    if (tab == 1) m_details->Command7_Click();
}

void frmSuppAcc::printLedger(const frame::StatementQuery &query) {
    // Today is asked for at the moment of printing, so a screen left open overnight prints with
    // the new day's date.
    frame::guard([&] { frame::ShowReport(m_store.ledgerReport(query.party, query.partyText, ui::Clock::today())); });
}

}  // namespace purchasing
