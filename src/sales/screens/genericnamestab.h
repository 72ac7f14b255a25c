#pragma once
// The "Generic Name List" tab of the generics screen: the edited name, its save and delete,
// and the list of names with its search.
#include <QWidget>
#include <optional>

#include "frame/data/recordread.h"
#include "sales/genericnamestore.h"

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
    // leaves the tab to a new entry.
    void showStored(qint64 gid);

    GenericNameStore m_store;
    // The number of the name loaded from the list (or just saved): only that one is renamed.
    std::optional<qint64> m_loaded;
    frame::RecordRead m_read;  // of the loaded name

    QLineEdit *Text1 = nullptr;  // GID #, read-only
    QLineEdit *Text2 = nullptr;  // name
    QLineEdit *Text3 = nullptr;  // search
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    frame::FlexGrid *MSGn = nullptr;
};

}  // namespace sales
