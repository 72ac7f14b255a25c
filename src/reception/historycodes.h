#pragma once
// The history codes a consultant types for a phrase of clinical history.
//
//   reception::HistoryCodes codes;
//   frame::FillGrid(reception::HistoryCodes::list(Text3->text(), byCode), MSP);
//   if (codes.inUse(code) && !askedToReplace()) return;
//   const auto saved = codes.save(shownSerial, code, description, m_read);
//   if (saved.refusal) show(*saved.refusal); else Label4->setNum(saved.serial);
#include <QString>
#include <optional>

#include "frame/data/recordread.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "reception/refusal.h"

namespace reception {

struct HistoryCode {
    qint64 serial = 0;
    QString code, description;
};

class HistoryCodes {
public:
    explicit HistoryCodes(db::Connection &connection = db::mainConnection()) : m_connection(connection) {}

    // CHID, Code, Description in serial order: every code for a blank search, else the codes
    // starting with the text (byCode) or the descriptions holding it; the text taken literally.
    static db::Statement list(const QString &search, bool byCode, db::Backend backend);
    qint64 nextSerial();
    bool inUse(const QString &code);
    // The row of a serial as the screen shows it, for its read before it shows it.
    static frame::RecordShape record(qint64 serial);
    std::optional<HistoryCode> find(qint64 serial);
    // Saves the description under the code and gives the serial written:
    // - a code already in use: the first row carrying it takes the description;
    // - else the row being edited (loaded from the list or saved before; 0 for none) takes
    //   the description and keeps its code;
    // - else a new row under the next serial, taken in the save.
    // Refused, nothing written, when the row being edited is no longer as read (another desk
    // changed or deleted it since it was shown).
    SavedEntry save(qint64 editing, const QString &code, const QString &description, const frame::RecordRead &read = {});

private:
    db::Connection &m_connection;
};

}  // namespace reception
