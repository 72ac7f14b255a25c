#include "reception/prescriptionlists.h"

#include "platform/db/identifier.h"
#include "platform/db/numbering.h"
#include "platform/db/transaction.h"

namespace reception {

PhraseListStore::PhraseListStore(PhraseList list, db::Connection &connection)
    : m_list{db::checkedIdentifier(list.table, {QStringLiteral("Medicines"), QStringLiteral("PrescTiming"),
                                                 QStringLiteral("Preventions"), QStringLiteral("Advices")}),
             db::checkedIdentifier(list.phrase, {QStringLiteral("ItemName"), QStringLiteral("Timings"),
                                                  QStringLiteral("Prevention"), QStringLiteral("Advice")})},
      m_connection(connection) {}

db::Statement PhraseListStore::rows() const {
    return {QStringLiteral("select SNO, Code as \"Code\", %1 as \"%1\" from %2 order by SNO").arg(m_list.phrase, m_list.table), {}};
}

qint64 PhraseListStore::nextSerial() { return db::nextNumber(m_connection, m_list.table, QStringLiteral("SNO")); }

qint64 PhraseListStore::save(const QString &code, const QString &phrase) {
    const QString c = code.trimmed(), p = phrase.trimmed();
    qint64 serial = 0;
    db::saveWithNumberRetry(m_connection, [&] {
        const QVariant row = m_connection.scalar(QStringLiteral("select SNO from %1 where CODE = ?").arg(m_list.table), {c});
        if (!row.isNull()) {
            serial = row.toLongLong();
            m_connection.execute(QStringLiteral("update %1 set %2 = ? where SNO = ?").arg(m_list.table, m_list.phrase), {p, serial});
            return;
        }
        serial = db::nextNumber(m_connection, m_list.table, QStringLiteral("SNO"));
        m_connection.execute(QStringLiteral("insert into %1 (SNO, CODE, %2) values (?, ?, ?)").arg(m_list.table, m_list.phrase),
                             {serial, c, p});
    });
    return serial;
}

void PhraseListStore::remove(const QString &code) {
    m_connection.execute(QStringLiteral("delete from %1 where CODE = ?").arg(m_list.table), {code});
}

}  // namespace reception
