#include "stores/namedstock.h"

namespace stores {

namespace {

// "Issue point 4 Ward Store", or "Issue point 4" when the screen had no name for it.
QString numbered(const QString &kind, qint64 number, const QString &name) {
    QString text = kind + u' ' + QString::number(number);
    if (!name.trimmed().isEmpty()) text += u' ' + name.trimmed();
    return text;
}

}  // namespace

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
                              numbered(QStringLiteral("Company"), company, name), field);
}

frame::NamedRecord namedPoint(int point, const QString &name, const QString &field) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("IssuePoints"), QStringLiteral("IssID"), point),
                              numbered(QStringLiteral("Issue point"), point, name), field);
}

frame::NamedRecord namedSection(qint64 section, const QString &name, const QString &field) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("EQSections"), QStringLiteral("ScID"), section),
                              numbered(QStringLiteral("Section"), section, name), field);
}

frame::NamedRecord namedEquipment(qint64 item, const QString &name, const QString &field, int line) {
    return frame::namedRecord(frame::RecordKey::of(QStringLiteral("EQAssets"), QStringLiteral("FID"), item),
                              numbered(QStringLiteral("Equipment"), item, name), field, line);
}

std::optional<frame::Refusal> firstGone(const QList<frame::NamedRecord> &items, const HeldItems &held, const QString &title) {
    for (const frame::NamedRecord &item : items)
        if (!held.holds(item.key)) return frame::Refusal{item.field, frame::deletedRecordText(item.name), title, item.line, frame::Meanwhile::NamedGone};
    return std::nullopt;
}

}  // namespace stores
