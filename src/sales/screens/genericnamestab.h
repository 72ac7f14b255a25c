#pragma once
// The "Generic Name List" tab of the generics screen: the edited name, its save and delete,
// and the list of names with its search.
#include <QWidget>

#include "frame/data/masteronscreen.h"
#include "sales/genericnamestore.h"
#include "sales/masters.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class GenericNamesTab : public QWidget {
    Q_OBJECT
public:
    explicit GenericNamesTab(QWidget *parent = nullptr);

    // The names holding the search text, in name order.
    void LoadGridGn(const QString &search);
    // A new name's proposed number into Text1; the next save adds a name.
    void proposeNumber();

signals:
    // A name was added, renamed or deleted: the name lists elsewhere are stale.
    void namesChanged();
    // "Clear": the whole screen is reset.
    void clearRequested();

private:
    void Command1_Click();  // Save
    void Command3_Click();  // Delete
    void MSGn_DblClick();
    // The name of the number as stored, read first as its save compares it; a name gone since
    // leaves the tab to a new entry (false).
    bool showStored(qint64 gid);
    // A new entry: the number proposed, the name box empty.
    void offerNew();

    GenericNameStore m_store;
    // The name loaded from the list (or just saved), as read: only that one is renamed; or the
    // number proposed for a new one.
    frame::MasterOnScreen m_name{genericNameTable()};  // "GID #" is read-only: never typed

    QLineEdit *Text1 = nullptr;  // GID #, read-only
    QLineEdit *Text2 = nullptr;  // name
    QLineEdit *Text3 = nullptr;  // search
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    frame::FlexGrid *MSGn = nullptr;
};

}  // namespace sales
