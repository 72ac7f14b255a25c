#pragma once
// The "Search" tab of the generics screen: items with their generic names found by code or
// name, and the items of a generic name.
#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class GenericSearchTab : public QWidget {
    Q_OBJECT
public:
    explicit GenericSearchTab(QWidget *parent = nullptr);

    // MSP1 from the item search Text6; MSP2 from the generic-name search Text7.
    void SearchItemGenerics();
    void SearchGenericItems();

private:
    void MSP1_Click();

    QLineEdit *Text6 = nullptr;
    QRadioButton *Option3 = nullptr;  // by code
    QRadioButton *Option4 = nullptr;  // by name
    frame::FlexGrid *MSP1 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Text7 = nullptr;
    frame::FlexGrid *MSP2 = nullptr;
    QLabel *Label10 = nullptr;
};

}  // namespace sales
