#pragma once
// "Generics": the generic names (generic names and product formulas), the items given each,
// and the searches that find items by their generic name.
#include "frame/widgets/screen.h"

class QPushButton;
class QTabWidget;

namespace sales {

class AllotTab;
class GenericNamesTab;
class GenericSearchTab;

class frmGeneric : public frame::Screen {
    Q_OBJECT
public:
    explicit frmGeneric(QWidget *parent = nullptr);

    // Empties every text box but the item search and proposes a new name's number.
    void ClearAll();
    void Command4_Click();  // Close

private:
    void Form_Load();

    QTabWidget *SSTab1 = nullptr;
    GenericNamesTab *m_names = nullptr;
    AllotTab *m_allot = nullptr;
    GenericSearchTab *m_search = nullptr;
    QPushButton *Command4 = nullptr;
};

}  // namespace sales
