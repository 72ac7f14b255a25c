/*
 * Stores each entry's code in the item beside its visible text, so that a selection leads back to
 * codes without taking the text apart.
 */
#include "laboratory/screens/reportentries.h"

#include <QComboBox>
#include <QListWidget>

namespace laboratory {

void addEntries(QComboBox *combo, const QList<ListEntry> &entries) {
    combo->clear();
    for (const ListEntry &e : entries) combo->addItem(e.text, e.code);
    if (combo->count() > 0) combo->setCurrentIndex(0);
}

void addEntries(QListWidget *list, const QList<ListEntry> &entries) {
    list->clear();
    for (const ListEntry &e : entries) {
        // Constructing the item with the list as parent already appends it and gives the list
        // ownership.
        auto *item = new QListWidgetItem(e.text, list);
        item->setData(Qt::UserRole, e.code);
    }
}

QStringList selectedCodes(const QListWidget *list) {
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) codes << list->item(i)->data(Qt::UserRole).toString();
    return codes;
}

}  // namespace laboratory
