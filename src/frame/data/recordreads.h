#pragma once
// Several records a screen shows and saves as one: the numbered settings rows of the options
// screen, a user's row and the twelve sections of his rights. Each is a frame::RecordRead of its
// own (so that a refusal names the fields by the captions of its own row); they are taken
// together and held together, the first found otherwise refusing.
//
//   m_read = frame::RecordReads::of(SettingsStore::optionRecords());   // before the screen's read
//   if (auto refused = read.holdAsRead(QStringLiteral("Options"), c)) return *refused;
#include <QList>
#include <optional>

#include "frame/data/recordread.h"

namespace frame {

class RecordReads {
public:
    RecordReads() = default;
    // Reads taken one by one (a screen that keeps each row's read to take it again alone).
    explicit RecordReads(QList<RecordRead> reads) : m_reads(std::move(reads)) {}

    static RecordReads of(const QList<RecordShape> &shapes, db::Connection &connection = db::mainConnection()) {
        RecordReads reads;
        for (const RecordShape &shape : shapes) reads.m_reads << RecordRead::of(shape, connection);
        return reads;
    }

    bool isEmpty() const { return m_reads.isEmpty(); }
    const QList<RecordRead> &reads() const { return m_reads; }

    // Inside the save's transaction, before it writes: every record held until the commit and
    // compared; the refusal of the first found otherwise. Nothing when all are as read (or
    // nothing was read).
    std::optional<Refusal> holdAsRead(const QString &title, db::Connection &connection, const QString &field = {}) const {
        for (const RecordRead &read : m_reads)
            if (std::optional<Refusal> refused = read.holdAsRead(title, connection, field)) return refused;
        return std::nullopt;
    }

private:
    QList<RecordRead> m_reads;
};

}  // namespace frame
