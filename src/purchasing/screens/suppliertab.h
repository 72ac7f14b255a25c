#pragma once
// The "&Supplier" tab of the particulars screen: the supplier boxes beside the fixed payable
// account, and the supplier list with its search.
#include "purchasing/screens/mastertab.h"

namespace purchasing {

class SupplierTab : public MasterTab {
    Q_OBJECT
public:
    explicit SupplierTab(QWidget *parent = nullptr);

    // The suppliers whose name starts with the search box's text.
    void ListSuppliers();
    void fill() override { ListSuppliers(); }
    MasterRecord record() const override;

protected:
    void showRecord(const MasterRecord &record) override;

private:
    friend class frmAdd;  // it sets the boxes' Enter order across the screen
    QLineEdit *Text1 = nullptr;   // "104"
    QLineEdit *Text2 = nullptr;   // "Account Payable"
    QLineEdit *Text7 = nullptr;   // code
    QLineEdit *Text8 = nullptr;   // name
    QLineEdit *Text13 = nullptr;  // address
    QLineEdit *Text14 = nullptr;  // contact
    QLineEdit *Text3 = nullptr;   // search
    QPushButton *Command5 = nullptr;
};

}  // namespace purchasing
