#pragma once
// "Equipment Store": the sections and the equipment items, with the two summary reports.
#include "frame/widgets/screen.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace stores {

class EquipmentStore;

class frmFAss : public frame::Screen {
    Q_OBJECT
public:
    frmFAss();

    void ClearAll();

private:
    void buildUi();
    void fillGrids();
    void saveSection();
    void saveItem();
    // Deletes the row numbered in the box, when the store lets it go and the user agrees.
    void deleteRow(const QLineEdit *numberBox, bool (EquipmentStore::*deletable)(qint64), void (EquipmentStore::*remove)(qint64));
    void sectionReport();

    QTabWidget *tabs = nullptr;
    QLineEdit *sectionNo = nullptr, *sectionName = nullptr;
    QLineEdit *itemNo = nullptr, *itemName = nullptr, *itemDesc = nullptr;
    frame::FlexGrid *sectionsGrid = nullptr, *itemsGrid = nullptr;
    QComboBox *reportSection = nullptr;
};

}  // namespace stores
