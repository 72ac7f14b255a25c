#pragma once
// Pick lists of the laboratory's report screens filled with entries that carry their code
// (Qt::UserRole), and the codes read back whole from what is picked.
#include <QList>
#include <QStringList>

#include "laboratory/reportlists.h"

class QComboBox;
class QListWidget;

namespace laboratory {

// Empties the list and adds the entries; a combo's first entry becomes current.
void addEntries(QComboBox *combo, const QList<ListEntry> &entries);
void addEntries(QListWidget *list, const QList<ListEntry> &entries);
// The codes of the selected entries as text, in list order.
QStringList selectedCodes(const QListWidget *list);

}  // namespace laboratory
