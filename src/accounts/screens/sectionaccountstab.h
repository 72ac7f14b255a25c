#pragma once
// The "Section Accounts" tab of the chart screen: the titles attached to a program section,
// the others beside them, and the buttons that move titles between the two.
#include <QWidget>

#include "accounts/chartstore.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace accounts {

class SectionAccountsTab : public QWidget {
    Q_OBJECT
public:
    explicit SectionAccountsTab(QWidget *parent = nullptr);

    // Refills the section list (every section once) and lists the first section.
    void fillSections();
    // Relists both grids for the chosen section.
    void ListSection();
    // Buttons by the user's rights.
    void enableByRights();

private:
    QComboBox *Combo2 = nullptr;
    QLineEdit *Text4 = nullptr;
    frame::FlexGrid *MSDp = nullptr;
    frame::FlexGrid *MSAd = nullptr;
    QPushButton *WB1 = nullptr;
    QPushButton *WB2 = nullptr;
    QPushButton *WB3 = nullptr;
    QPushButton *WB4 = nullptr;

    int section() const;
    void listUnattached();
    void WB1_Click();
    void WB2_Click();
    void WB3_Click();
    void WB4_Click();

    ChartStore m_store;
    bool m_filling = false;
};

}  // namespace accounts
