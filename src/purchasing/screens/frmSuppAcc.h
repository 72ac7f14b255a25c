#pragma once
// "Supplier Accounts": the supplier vouchers, the payable account's lines and the supplier
// ledger with its running balance, on three tabs. Opened by "Supplier Ledger", the toolbar's
// "Supp.Acc" and the "A" buttons of the purchase screens.
#include "frame/widgets/screen.h"
#include "purchasing/supplieraccountstore.h"

class QLabel;
class QTabWidget;

namespace frame {
class PartyStatementTab;
class PartyVoucherTab;
struct StatementQuery;
}  // namespace frame

namespace purchasing {

class SupplierDetailsTab;

class frmSuppAcc : public frame::Screen {
    Q_OBJECT
public:
    frmSuppAcc();

    // Blanks the boxes (the three picks refilled with every supplier), amounts "0", the
    // dates, then the rights of Save and of the lists and reports.
    void ClearAll();

private:
    void Form_Load();
    void SetUp();
    void SST_Click(int tab);
    void printLedger(const frame::StatementQuery &query);

    SupplierAccountStore m_store;
    QLabel *m_heading = nullptr;
    QTabWidget *m_tabs = nullptr;
    frame::PartyVoucherTab *m_voucher = nullptr;
    SupplierDetailsTab *m_details = nullptr;
    frame::PartyStatementTab *m_ledger = nullptr;
};

}  // namespace purchasing
