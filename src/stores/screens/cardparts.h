#pragma once
// Small pieces both item cards use: the type options with their Sehat Card marker, the
// company-list readers and the column widths of their grids.
#include <QList>
#include <QString>

#include "stores/storetypes.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace frame {
class Form;
class FlexGrid;
}  // namespace frame

namespace stores {

// "All" (optional), "General" and "Sehat Card" side by side, and the marker shown beside them
// while "Sehat Card" is chosen.
struct TypeOptions {
    QRadioButton *all = nullptr;
    QRadioButton *general = nullptr;
    QRadioButton *sehatCard = nullptr;
    QLabel *marker = nullptr;
    QWidget *box = nullptr;
    ProductType type() const;
};
TypeOptions makeTypeOptions(frame::Form form, const QString &frameName, const QString &caption, const QStringList &names,
                            const QString &markerName);

// The company of an entry by id ("12      Medico"); none for the blank entry.
std::optional<int> companyOf(const QString &entry);
// The company of an entry by name ("Medico      12", "All      -1"); none for "All".
std::optional<int> companyOfNameEntry(const QString &entry);
// The name part of a by-name entry ("All" for all).
QString companyNameOf(const QString &entry);

void setColumnWidths(frame::FlexGrid *grid, const QList<int> &twips);

}  // namespace stores
