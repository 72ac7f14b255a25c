#pragma once
// The history codes a consultant types for a phrase of clinical history.
//
//   reception::HistoryCodes codes;
//   frame::FillGrid(reception::HistoryCodes::list(Text3->text(), byCode), MSP);
//   if (codes.inUse(code) && !askedToReplace()) return;
//   Label4->setNum(codes.save(shownSerial, code, description));
#include <QString>

#include "platform/db/connection.h"
#include "platform/db/statement.h"

namespace reception {

class HistoryCodes {
public:
    explicit HistoryCodes(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // CHID, Code, Description in serial order: every code for a blank search, else the codes
    // starting with the text (byCode) or the descriptions holding it; the text taken literally.
    static db::Statement list(const QString &search, bool byCode, db::Backend backend);
    qint64 nextSerial();
    bool inUse(const QString &code);
    // Saves the description under the code and gives the serial written:
    // - a code already in use: the first row carrying it takes the description;
    // - else the row being edited (loaded from the list or saved before; 0 for none) takes
    //   the description and keeps its code;
    // - else a new row under the next serial, taken in the save.
    qint64 save(qint64 editing, const QString &code, const QString &description);

private:
    db::Connection &m_connection;
};

}  // namespace reception
