#include "stores/namedstock.h"

#include "frame/data/shownrecord.h"

namespace stores {

frame::NamedRecord namedItem(const QString &code, const QString &field, int line) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("Stock"), QStringLiteral("Code"), code), QStringLiteral("Item ") + code.trimmed(),
                              field, line);
}

frame::NamedRecord namedPointItem(int point, const QString &code, const QString &field, int line) {
    return frame::namedRecord(frame::RecordKey{QStringLiteral("StockIssued"), {QStringLiteral("IssID"), QStringLiteral("Code")}, {point, code}},
                              QStringLiteral("Item ") + code.trimmed(), field, line);
}

frame::NamedRecord namedCompany(int company, const QString &name, const QString &field) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("Company"), QStringLiteral("ID"), company),
                              frame::shownRecord(QStringLiteral("Company"), company, name), field);
}

frame::NamedRecord namedPoint(int point, const QString &name, const QString &field) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("IssuePoints"), QStringLiteral("IssID"), point),
                              frame::shownRecord(QStringLiteral("Issue point"), point, name), field);
}

frame::NamedRecord namedSection(qint64 section, const QString &name, const QString &field) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("EQSections"), QStringLiteral("ScID"), section),
                              frame::shownRecord(QStringLiteral("Section"), section, name), field);
}

frame::NamedRecord namedEquipment(qint64 item, const QString &name, const QString &field, int line) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("EQAssets"), QStringLiteral("FID"), item),
                              frame::shownRecord(QStringLiteral("Equipment"), item, name), field, line);
}

std::optional<frame::Refusal> firstGone(const QList<frame::NamedRecord> &items, const HeldItems &held, const QString &title) {
    for (const frame::NamedRecord &item : items)
        if (!held.holds(item.key)) return frame::Refusal{item.field, frame::deletedRecordText(item.name), title, item.line, frame::Meanwhile::NamedGone};
    return std::nullopt;
}

}  // namespace stores
