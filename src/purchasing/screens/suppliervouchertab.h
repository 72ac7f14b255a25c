#pragma once
// Tab 0 of the supplier accounts, "Transaction Entry": a supplier voucher typed on the shared
// voucher entry, its supplier lines on the payable account and its against lines on any title,
// every line with the supplier as party, posted under location 9.
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class VoucherEntry;
}

namespace purchasing {

class SupplierAccountStore;

class SupplierVoucherTab : public QWidget {
    Q_OBJECT
public:
    // afterSave runs once a voucher is posted (the screen lists today's lines on tab 1).
    SupplierVoucherTab(const SupplierAccountStore &store, std::function<void()> afterSave);

    // The opening set-up: the heads, the next journal number and a fresh token, "Supplier Entry".
    void SetUp();
    // The voucher's part of the screen's ClearAll: amounts "0", Save by the save right.
    void clear();

    QRadioButton *Option4, *Option5;
    QLineEdit *Text1, *Text5, *Text6, *txtDR, *txtCR;
    QComboBox *Combo1, *Combo4, *Combo5;
    QLabel *Label13, *LbRndt;
    frame::VoucherEntry *entry;
    QPushButton *cmd_add, *cmd_Remove, *cmd_clear, *CmdSave, *cmd_Reset, *Command5;

private:
    void build();
    void showNextVoucher();
    void showBalance();
    void SetEntryMode();
    void cmd_add_Click();
    void CmdSave_Click();
    void cmd_Reset_Click();

    const SupplierAccountStore &m_store;
    std::function<void()> m_afterSave;
    bool m_posted = false;  // the voucher on the screen is posted; only Reset starts another
};

}  // namespace purchasing
