#pragma once
// Tab 1 of the supplier accounts, "&Transaction Details": the payable account's lines of a
// period, of the picked supplier, with their totals, and the period's supplier vouchers
// printed on rptTranDetails.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace purchasing {

class SupplierAccountStore;

class SupplierDetailsTab : public QWidget {
    Q_OBJECT
public:
    explicit SupplierDetailsTab(const SupplierAccountStore &store);

    // Both dates today.
    void setToday();
    // Every supplier into the pick, the first one chosen (which lists its lines).
    void fillSuppliers();
    // The pick, Show List and Report by the user's report right.
    void applyRights();
    // "Show List": the grid and its totals.
    void Command7_Click();

signals:
    void closeClicked();

private:
    qint64 supplier() const;
    void Cmd_Rep_Click();

    const SupplierAccountStore &m_store;
    QLineEdit *Text2;
    QComboBox *Combo2;
    QDateEdit *DtF, *DtT;
    QPushButton *Command7, *Cmd_Rep, *WanButton1;
    frame::FlexGrid *MSTrD;
    QLabel *Label8, *Label9;
};

}  // namespace purchasing
