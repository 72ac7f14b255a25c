#pragma once
// "Sale Report": sale and return lines (or whole invoices) over a choice of filters, listed
// item by item, per item or per invoice, printed, summed per company and exported to a
// spreadsheet. The reads are SaleListing's (model).
#include "frame/widgets/screen.h"
#include "sales/salelisting.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace frame {
class FlexGrid;
}

namespace sales {

class frmSale : public frame::Screen {
    Q_OBJECT
public:
    explicit frmSale(QWidget *parent = nullptr);

    // The filters as the boxes stand; a ticked company or doctor with nothing to pick is left
    // out, as if unticked.
    SaleFilter currentFilter() const;
    SaleLayout currentLayout() const;

    void Command1_Click();  // Show List
    void Command2_Click();  // Report
    void Command4_Click();  // Export to Excel
    void WanButton1_Click();  // Company wise Summary
    void Text1_Change();

private:
    void buildControls();
    void Form_Load();
    void SetUp();
    void tickClicked(QCheckBox *check);
    void listingKindChanged();
    SaleReportHeading heading() const;

    QWidget *frmMN = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr,
              *Frame8 = nullptr, *Frame10 = nullptr;
    QRadioButton *Option6 = nullptr, *Option7 = nullptr, *Option1 = nullptr, *Option2 = nullptr;
    QRadioButton *Option10 = nullptr, *Option9 = nullptr, *Option8 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check7 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QTimeEdit *DTM1 = nullptr, *DTM2 = nullptr;
    QLineEdit *Text4 = nullptr, *Text5 = nullptr, *Text1 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr, *WanButton1 = nullptr, *Command3 = nullptr;
    frame::FlexGrid *MSG = nullptr;
    QProgressBar *PG = nullptr;
};

}  // namespace sales
