#pragma once
// The "Allot Generic Name to Items" tab of the generics screen: the chosen generic name, its
// items, and the item search whose pick is given that name.
#include <QWidget>

#include "sales/genericnamestore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class AllotTab : public QWidget {
    Q_OBJECT
public:
    explicit AllotTab(QWidget *parent = nullptr);

    // Refills Combo1 with the names holding the filter and chooses the first.
    void ListGenName(const QString &filter);
    // The items without the chosen name that the item search finds (MSPrd).
    void ListItems();
    // The items with the chosen name (MSGL).
    void ListItemsShort();
    // The chosen name's number; 0 when none is chosen.
    qint64 chosenGeneric() const;

private:
    void Combo1_Click();
    void Text4_Change();
    // Gives the current MSPrd item the chosen name ("Add" and a double click).
    void Assign();

    GenericNameStore m_store;
    bool m_filling = false;

    QComboBox *Combo1 = nullptr;
    QLineEdit *Text4 = nullptr;
    frame::FlexGrid *MSGL = nullptr;
    QRadioButton *Option1 = nullptr;  // by code
    QRadioButton *Option2 = nullptr;  // by item name
    QLineEdit *Text5 = nullptr;
    frame::FlexGrid *MSPrd = nullptr;
    QLabel *Label11 = nullptr;
    QPushButton *Command5 = nullptr;
};

}  // namespace sales
