/*
 * Fills and reads the numbered or lettered entries of combo boxes, shows chosen header fields of a
 * loaded test, and stops a save over an empty box. Entries are matched by their leading code and
 * not by their text, so a group or layout is still found when its wording differs.
 */
#include "laboratory/screens/testentrylists.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/widgets/boxkinds.h"
#include "frame/data/dataaccess.h"
#include "frame/widgets/fillcontrols.h"
#include "laboratory/cataloguestore.h"
#include "platform/ui/ui.h"

namespace laboratory {

void fillLayoutList(QComboBox *combo, bool singleLine) {
    combo->clear();
    if (singleLine)
        combo->addItems({QStringLiteral("C     Mixed Short Reults"), QStringLiteral("D     Mixed Long Results")});
    else
        combo->addItems({QStringLiteral("A     One Test on one page"), QStringLiteral("B     Multi Tests on one page")});
    combo->setCurrentIndex(0);
}

// Case and outer blanks are ignored, so "d " picks the D entry. A layout that matches no entry, an
// empty one included, falls to the second entry, or to the first when the list has no second.
void chooseLayout(QComboBox *combo, const QString &layout) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).left(1).compare(layout.trimmed(), Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    combo->setCurrentIndex(combo->count() > 1 ? 1 : 0);
}

void chooseGroup(QComboBox *combo, std::optional<qint64> group) {
    combo->setCurrentIndex(-1);
    if (!group) return;
    for (int i = 0; i < combo->count(); ++i)
        if (!combo->itemText(i).trimmed().isEmpty() && frame::ComboCode(combo->itemText(i)) == *group) {
            combo->setCurrentIndex(i);
            return;
        }
}

void refillGroupList(QComboBox *combo) {
    // Read before clear() empties the box. Only its number is looked up again, so a renamed group
    // stays chosen. With the signals blocked, a caller whose other widgets depend on the group
    // must refresh them itself, as TestGroupsTab::refillGroups does.
    const QString chosen = combo->currentText();
    const QSignalBlocker quiet(combo);
    combo->clear();
    frame::FillCombo(CatalogueStore::groups(), combo, true, false);
    chooseGroup(combo, chosen.trimmed().isEmpty() ? std::nullopt : std::optional<qint64>(frame::ComboCode(chosen)));
}

QString accountEntry(qint64 accTid, const QString &title) { return QString::number(accTid) + QStringLiteral("     ") + title; }

// Digits are skipped only up to the first other character: "21     3 Tests" gives "3 Tests".
QString comboName(const QString &entry) {
    const QString t = entry.trimmed();
    qsizetype start = 0;
    while (start < t.size() && t.at(start).isDigit()) ++start;
    return t.mid(start).trimmed();
}

QStringList changedFields(const frame::RecordCheck &check, const QStringList &all) {
    if (check.state == frame::RecordState::Unchanged) return {};
    return check.captions.isEmpty() ? all : check.captions;
}

// Boxes whose caption is not in the list are left alone, so what was typed there survives.
void showHeaderFields(const TestHeaderBoxes &boxes, const LoadedTest &test, const QStringList &fields, const QString &defaultAccount) {
    if (fields.contains(testfield::Name)) boxes.name->setText(test.header.name);
    if (fields.contains(testfield::Price)) frame::showAmount(boxes.price, test.header.price);
    if (fields.contains(testfield::Group)) chooseGroup(boxes.group, test.group);
    if (fields.contains(testfield::Layout)) chooseLayout(boxes.layout, test.header.layout);
    if (fields.contains(testfield::Account)) {
        const frame::Row account = frame::ReadRow(CatalogueStore::accountTitle(test.header.account), 2);
        boxes.account->setText(test.header.account ? accountEntry(test.header.account, account[1].toString().trimmed()) : defaultAccount);
    }
}

// Text of blanks alone counts as missing. True means the save must stop.
bool refuseMissingAccount(const QLineEdit *account) {
    if (!account->text().trimmed().isEmpty()) return false;
    ui::message(QStringLiteral("Manage an Account head please."), QStringLiteral("Account"), ui::Icon::Critical);
    return true;
}

bool refuseMissingField(QLineEdit *box, const QString &text, const QString &title) {
    if (!box->text().trimmed().isEmpty()) return false;
    ui::message(text, title, ui::Icon::Critical);
    box->setFocus();
    return true;
}

}  // namespace laboratory
