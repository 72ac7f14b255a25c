#pragma once
// "Equipment Store": the sections and the equipment items, with the two summary reports.
#include <optional>

#include "frame/data/masteronscreen.h"
#include "frame/data/namedrecords.h"
#include "frame/widgets/screen.h"
#include "stores/masters.h"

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
    // The two grids and the report's section list, as stored.
    void fillLists();
    void fillReportSections();
    // The section or item of the number as stored, what its save compares taken first; a
    // number without a row shows empty boxes.
    void showSection(qint64 number);
    void showItem(qint64 number);
    void saveSection();
    void saveItem();
    // A refused save's message, its box focused.
    void showRefusal(const frame::Refusal &refusal);
    // Deletes the row numbered in the box, when the store lets it go and the user agrees; `what`
    // names such a row ("section"), `held` is what the tab holds of it, `next` gives the number a
    // new row is offered.
    void deleteRow(const QString &what, const QLineEdit *numberBox, const frame::MasterOnScreen &held, qint64 (EquipmentStore::*next)(),
                   bool (EquipmentStore::*moved)(qint64), frame::MasterRemoval (EquipmentStore::*remove)(qint64, const frame::Shown &),
                   void (frmFAss::*show)(qint64));
    void sectionReport();

    // What each tab's boxes hold: the row as read (found, or its number read as free, as Clear
    // offers it), or a number its user typed (the number boxes are typed into to edit or delete).
    frame::MasterOnScreen m_section{sectionTable()}, m_item{equipmentTable()};

    QTabWidget *tabs = nullptr;
    QLineEdit *sectionNo = nullptr, *sectionName = nullptr;
    QLineEdit *itemNo = nullptr, *itemName = nullptr, *itemDesc = nullptr;
    frame::FlexGrid *sectionsGrid = nullptr, *itemsGrid = nullptr;
    QComboBox *reportSection = nullptr;
};

}  // namespace stores
