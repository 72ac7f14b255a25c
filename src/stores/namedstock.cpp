/*
 * Builds the records a save asks the frame to guard, each from a table, a key, a text for the
 * refusal and the field to return to. Most also carry the name the screen showed, so that a later
 * check can tell the same record from a new one under its key. firstGone takes such items after
 * the stock locks and judges them by what the locks found.
 */
#include "stores/namedstock.h"

#include "frame/data/shownrecord.h"
#include "stores/masters.h"

namespace stores {

frame::NamedRecord namedItem(const QString &code, const frame::Shown &shown, const QString &field, int line) {
    return frame::namedAsShown(itemTable(), {code}, shown, QStringLiteral("Item ") + code.trimmed(), field, line);
}

// Keyed by point and code together, and built without a shown name, so it carries none to compare.
frame::NamedRecord namedPointItem(int point, const QString &code, const QString &field, int line) {
    return frame::namedRecord(frame::RecordKey{QStringLiteral("StockIssued"), {QStringLiteral("IssID"), QStringLiteral("Code")}, {point, code}},
                              QStringLiteral("Item ") + code.trimmed(), field, line);
}

frame::NamedRecord namedCompany(int company, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(companyTable(), {company}, shown, frame::shownRecord(QStringLiteral("Company"), company, shown.name()), field);
}

frame::NamedRecord namedPoint(int point, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(issuePointTable(), {point}, shown, frame::shownRecord(QStringLiteral("Issue point"), point, shown.name()), field);
}

frame::NamedRecord namedSection(qint64 section, const frame::Shown &shown, const QString &field) {
    return frame::namedAsShown(sectionTable(), {section}, shown, frame::shownRecord(QStringLiteral("Section"), section, shown.name()), field);
}

frame::NamedRecord namedEquipment(qint64 item, const QString &name, const frame::Shown &shown, const QString &field, int line) {
    return frame::namedAsShown(equipmentTable(), {item}, shown, frame::shownRecord(QStringLiteral("Equipment"), item, name), field, line);
}

std::optional<frame::Refusal> firstGone(const QList<frame::NamedRecord> &items, const HeldItems &held, const QString &title, db::Connection &c) {
    // The locks read the names too: only an item held under another name than its line showed
    // (renamed since, or made anew under the code) is looked at again.
    QList<frame::NamedRecord> otherNames;
    for (const frame::NamedRecord &item : items) {
        if (!held.holds(item.key)) return frame::Refusal{item.field, frame::deletedRecordText(item.name), title, item.line, frame::Meanwhile::NamedGone};
        if (!held.bearsShownName(item)) otherNames << item;
    }
    return frame::firstMadeAnew(otherNames, title, c);
}

}  // namespace stores
