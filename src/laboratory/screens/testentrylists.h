#pragma once
// What the two test tabs share: the entries of the layout lists, the choosing of a group or
// layout entry by its code, the account entry and the refusals both saves give.
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/data/recordread.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace laboratory {

// "A     One Test on one page" and "B     Multi Tests on one page" (multi) or the C and D
// entries (single), the first selected.
void fillLayoutList(QComboBox *combo, bool singleLine);
// Selects the entry whose letter is the layout, else the list's second entry when the layout
// is not the first's (the layouts come in pairs).
void chooseLayout(QComboBox *combo, const QString &layout);
// Selects the group entry of that number; none (an empty group) when the list lacks it.
void chooseGroup(QComboBox *combo, std::optional<qint64> group);
// Fills the group list again as stored now, the chosen group kept while it still exists; its
// signals are held back.
void refillGroupList(QComboBox *combo);
// "21     Laboratory": the account number, five blanks, the title.
QString accountEntry(qint64 accTid, const QString &title);
// The name of a group or account entry: what follows its number.
QString comboName(const QString &entry);

struct LoadedTest;

// A test tab's boxes of a test's header (TMain).
struct TestHeaderBoxes {
    QLineEdit *name = nullptr;
    QLineEdit *price = nullptr;
    QComboBox *group = nullptr;
    QComboBox *layout = nullptr;
    QLineEdit *account = nullptr;
};
// The captions (testfield) of what a check found changed: those it names, every one of `all`
// when rows came or went, none when unchanged.
QStringList changedFields(const frame::RecordCheck &check, const QStringList &all);
// The header fields of those captions shown as the test stands (the account: its own title, the
// default entry when it has none).
void showHeaderFields(const TestHeaderBoxes &boxes, const LoadedTest &test, const QStringList &fields, const QString &defaultAccount);

// The checks both saves make before writing, in order; the first refusal is shown, the focus
// goes to its box, and true is given back.
bool refuseMissingAccount(const QLineEdit *account);
bool refuseMissingField(QLineEdit *box, const QString &text, const QString &title);

}  // namespace laboratory
