#pragma once
// "Purchase Report": purchase and return lines over a choice of filters, listed in detail or
// per item, printed and exported to a spreadsheet. The reads are PurchaseListing's (model).
#include "frame/widgets/screen.h"
#include "purchasing/purchaselisting.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace purchasing {

class frmPurchRep : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPurchRep(QWidget *parent = nullptr);

    // The filters as the boxes stand; a ticked company or supplier with nothing to pick is
    // left out, as if unticked.
    PurchaseFilter currentFilter() const;
    ReportLayout currentLayout() const;
    // Whether the grid stands wide over the filters (after a double-click).
    bool gridIsWide() const { return m_wide; }

    void Command1_Click();  // Show List
    void Command2_Click();  // Report
    void Command4_Click();  // Export to Excel
    void MSG_DblClick();
    void Text1_Change();

private:
    void buildControls();
    void Form_Load();
    void SetUp();
    void setColumnWidths(const QList<int> &twips);

    bool m_wide = false;

    QWidget *frmmn = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame6 = nullptr, *Frame7 = nullptr, *Frame8 = nullptr;
    QGroupBox *Frame10 = nullptr, *Frame1 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check4 = nullptr, *Check5 = nullptr, *Check7 = nullptr;
    QDateEdit *DTP1 = nullptr, *DTP2 = nullptr;
    QLineEdit *Text4 = nullptr, *Text5 = nullptr, *Text1 = nullptr;
    QComboBox *Combo2 = nullptr, *Combo3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QRadioButton *Option5 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QRadioButton *Option8 = nullptr, *Option6 = nullptr, *Option7 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command4 = nullptr, *Command3 = nullptr;
    frame::FlexGrid *MSG = nullptr;
    QProgressBar *PG = nullptr;
};

}  // namespace purchasing
