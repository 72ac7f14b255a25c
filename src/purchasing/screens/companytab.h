#pragma once
// The "&Company" tab of the particulars screen: the company boxes, the company list with its
// search and order, and the button that copies every company into the suppliers.
#include "purchasing/screens/mastertab.h"

class QRadioButton;

namespace purchasing {

class CompanyTab : public MasterTab {
    Q_OBJECT
public:
    explicit CompanyTab(QWidget *parent = nullptr);

    // The company list filtered by the search box, in the chosen order.
    void ListCompanies();
    void fill() override { ListCompanies(); }
    MasterRecord record() const override;

protected:
    void showRecord(const MasterRecord &record) override;

private:
    friend class frmAdd;  // it sets the boxes' Enter order across the screen and runs Command3
    QLineEdit *cText1 = nullptr;  // code
    QLineEdit *cText2 = nullptr;  // name
    QLineEdit *Text24 = nullptr;  // short name
    QLineEdit *Text9 = nullptr;   // address
    QLineEdit *Text10 = nullptr;  // contact
    QLineEdit *cText4 = nullptr;  // search
    QPushButton *cCommand5 = nullptr;
    QPushButton *Command3 = nullptr;  // ShiftCompaniesToSuppliers, run by the screen
    QRadioButton *cxpOption1 = nullptr;  // order by name
    QRadioButton *cxpOption2 = nullptr;  // order by code
};

}  // namespace purchasing
