#pragma once
// The editing of one price list shown on a screen: the item boxes, the item grid and what
// Save, Delete and a double-click on the grid do. The sub-account screen has one, the
// general-charge screen one per tab; each screen owns its controls and says where its
// differences lie.
#include <QString>
#include <functional>

#include "accounts/priceliststore.h"
#include "frame/data/masteronscreen.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace frame {
class FlexGrid;
}

namespace accounts {

// The screen's controls the editor works: the item's id, name and charges boxes, "Value
// Editable" (none on the sub-account screen), the item grid, where a missing title sends the
// focus and where Delete of a missing item sends it. Only the editor reads them.
class PriceListControls {
public:
    PriceListControls(QLineEdit *id, QLineEdit *name, QLineEdit *charges, QCheckBox *editable, frame::FlexGrid *grid, QWidget *titleFocus,
                      QWidget *missingFocus)
        : id(id), name(name), charges(charges), editable(editable), grid(grid), titleFocus(titleFocus), missingFocus(missingFocus) {}

private:
    friend class PriceListEditor;

    QLineEdit *id, *name, *charges;
    QCheckBox *editable;
    frame::FlexGrid *grid;
    QWidget *titleFocus, *missingFocus;
};

struct PriceListRules {
    QString nameMissingTitle;        // the title of "Enter the ... please" for a blank name
    QString nameMissingText;
    bool zeroPriceAllowed = false;   // treatment packages may cost nothing
};

class PriceListEditor {
public:
    // `title`: the title whose list is edited; `titleName`: its name as the screen shows it, so
    // that a save refuses a title made anew under the number since the screen showed it.
    PriceListEditor(PriceList list, const PriceListControls &controls, const PriceListRules &rules, std::function<int()> title,
                    std::function<QString()> titleName);

    int title() const { return m_title(); }
    bool editing() const { return m_editing; }
    // A new item: the number offered into the id box, nothing loaded. A number offered names no
    // item: Delete removes nothing by it, whoever saved under it since.
    void offerNew(qint64 number);
    PriceListStore &store() { return m_store; }

    // The title's items into the grid.
    void list();
    // The grid's current item into the boxes (with the edit right); the list is then editing it.
    void loadSelected();
    void save();
    void remove();

private:
    bool checked();
    bool load(qint64 number, const QString &shownName);
    void showStored(qint64 number);

    PriceListStore m_store;
    PriceListControls m_c;
    PriceListRules m_rules;
    std::function<int()> m_title;
    std::function<QString()> m_titleName;
    bool m_editing = false;
    // The item in the boxes as it was read, for its save to compare, or the number offered for a
    // new one (the id box can be typed into: a number typed alone still deletes its item).
    frame::MasterOnScreen m_item{m_store.master()};
};

}  // namespace accounts
