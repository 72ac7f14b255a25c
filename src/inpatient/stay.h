#pragma once
// A bed stay of an admission and the bed picked for the next one.
#include <QDate>
#include <QString>

#include "frame/core/refusal.h"
#include "platform/db/money.h"

namespace inpatient {

struct BedChoice {
    int ward = 0, room = 0, bed = 0;
    db::Money rate, discount;  // daily charge and daily discount
    db::Money net() const { return rate - discount; }
    bool complete() const { return ward > 0 && room > 0 && bed > 0; }
};

struct Stay {
    qint64 sno = 0;
    int ward = 0, room = 0, bed = 0;
    db::Money rate, discount, net;
    int days = 0;
    QDate from, to;  // to: null while the stay is open
    db::Money total;
};

// What a room-charge row carries besides the stay: the day written, consultant, desk and user.
struct ChargeStamp {
    QDate day;
    int consultant = 0;
    QString desk;
    int userId = 0;
};

inline const QString BedTakenText = QStringLiteral("This bed has just been taken by another patient. Please pick another bed.");
inline const QString BedTakenTitle = QStringLiteral("Bed");
inline const QString ChangeRoomTitle = QStringLiteral("Change Room");
inline const QString NotInBedText = QStringLiteral("This patient is not admitted in a bed now, so the room cannot be changed. Nothing was saved.");

// Thrown inside a save when the bed picked is no longer free, so that the save's transaction
// leaves nothing behind; the save turns it into its refusal.
struct BedTaken {};

// The refusal of a save whose bed another patient took since it was picked: the free bed the
// screen listed is gone from the free beds, so the screen lists them again ("Room/Bed No:").
inline frame::Refusal bedTakenRefusal() {
    return frame::Refusal{QStringLiteral("Combo10"), BedTakenText, BedTakenTitle, -1, frame::Meanwhile::NamedGone};
}

}  // namespace inpatient
