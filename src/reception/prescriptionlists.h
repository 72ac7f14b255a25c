#pragma once
// The four lists the consultant's page composes prescriptions and advice from: medicines,
// timing phrases, prevention phrases and advice phrases. Each is a table of serial, code and
// phrase, kept by one editor.
//
//   reception::PhraseListStore store(reception::PhraseList::timings());
//   frame::FillGrid(store.rows(), MST);
//   const qint64 sno = store.save(code, phrase);   // an existing code keeps its serial
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace reception {

struct PhraseList {
    QString table;   // SNO, CODE and the phrase column
    QString phrase;  // the phrase column

    static PhraseList medicines() { return {QStringLiteral("Medicines"), QStringLiteral("ItemName")}; }
    static PhraseList timings() { return {QStringLiteral("PrescTiming"), QStringLiteral("Timings")}; }
    static PhraseList preventions() { return {QStringLiteral("Preventions"), QStringLiteral("Prevention")}; }
    static PhraseList advices() { return {QStringLiteral("Advices"), QStringLiteral("Advice")}; }
};

class PhraseListStore {
public:
    explicit PhraseListStore(PhraseList list, db::Connection &connection = db::mainConnection());

    // SNO, Code and the phrase in serial order.
    db::Statement rows() const;
    qint64 nextSerial();
    // The phrase stored under the code (trimmed): the row of that code changes, keeping its
    // serial; a new code is added under the next serial, taken in the save. Gives the serial.
    qint64 save(const QString &code, const QString &phrase);
    void remove(const QString &code);

private:
    PhraseList m_list;
    db::Connection &m_connection;
};

}  // namespace reception
