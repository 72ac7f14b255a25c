#pragma once
// Small pieces both item cards use: the type options with their Sehat Card marker, the
// company-list readers and the column widths of their grids.
#include <QList>
#include <QString>
#include <functional>

#include "stores/storetypes.h"

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace frame {
class Form;
class FlexGrid;
}  // namespace frame

namespace stores {

// "All" (optional), "General" and "Sehat Card" side by side in a frame, and the marker shown
// beside them while "Sehat Card" is chosen. The options are the frame's own: whoever holds one
// asks for the chosen type, chooses one, or places the frame.
class TypeOptions {
public:
    TypeOptions() = default;
    // names: the options' objectNames, "All" first when there are three.
    TypeOptions(frame::Form form, const QString &frameName, const QString &caption, const QStringList &names, const QString &markerName);

    // All when neither "General" nor "Sehat Card" is chosen.
    ProductType type() const;
    // Chooses "General" or "Sehat Card" ("All" where there is one).
    void choose(ProductType type);
    // "General" and "Sehat Card" open to a choice or not.
    void setEnabled(bool enabled);
    // The frame as a row of the layout.
    void addTo(QBoxLayout *layout) const;
    void addTo(QFormLayout *layout) const;

private:
    friend class ItemListTab;

    QRadioButton *all = nullptr, *general = nullptr, *sehatCard = nullptr;
    QWidget *box = nullptr;
};

// The company of an entry by id ("12      Medico"); none for the blank entry.
std::optional<int> companyOf(const QString &entry);
// The company of an entry by name ("Medico      12", "All      -1"); none for "All".
std::optional<int> companyOfNameEntry(const QString &entry);
// The name part of a by-name entry ("All" for all).
QString companyNameOf(const QString &entry);

void setColumnWidths(frame::FlexGrid *grid, const QList<int> &twips);

// The list tab of both cards: a list that narrows the items (company or point), the name
// search, the type options with "All", the grid, "Filtered Items : n" and the tab's buttons.
// The two cards fill and read it themselves (they are its friends); no other code reaches it.
class ItemListTab {
public:
    ItemListTab() = default;
    // buttons: objectName and caption of each, left to right.
    ItemListTab(QTabWidget *tabs, const QString &caption, const QString &filterName, const QString &filterCaption,
                const QList<QPair<QString, QString>> &buttons);

    // Runs the reload (under the failure guard) when the filter list, the search text or the
    // chosen type changes.
    void whenChanged(QObject *context, const std::function<void()> &reload) const;

private:
    friend class frmStockCard;
    friend class frmStockCard2;

    QComboBox *filter = nullptr;
    QLineEdit *search = nullptr;
    TypeOptions types;
    frame::FlexGrid *grid = nullptr;
    QLabel *filtered = nullptr;
    QList<QPushButton *> buttons;
};

// Up and Down move to the previous and next box of the card's entry order; true when the key
// was one of them (the caller swallows it).
bool walkEntryBoxes(const QList<QLineEdit *> &order, QObject *watched, int key);

}  // namespace stores
