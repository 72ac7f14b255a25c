#pragma once
// Tab 2 of the supplier accounts, "Report": the picked supplier's payable ledger with its
// running balance rewritten first, filtered by period and type, with its totals, and the
// supplier ledger PartyDetail.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace purchasing {

class SupplierAccountStore;
struct LedgerQuery;

class SupplierLedgerTab : public QWidget {
    Q_OBJECT
public:
    explicit SupplierLedgerTab(const SupplierAccountStore &store);

    // DT1 the first of this month, DT2 today.
    void setThisMonth();

    QGroupBox *Frame3;
    QLineEdit *Text3;
    QComboBox *Combo3;
    QDateEdit *DT1, *DT2;
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *Command12, *Command13, *CmdClose;
    frame::FlexGrid *MSR;
    QLabel *Label11, *Label10;

private:
    qint64 supplier() const;
    LedgerQuery query() const;
    void Command12_Click();
    void Command13_Click();

    const SupplierAccountStore &m_store;
};

}  // namespace purchasing
