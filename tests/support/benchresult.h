#pragma once
// The laboratory bench at another desk: a result typed and saved on result entry, through its own
// store on a connection of its own, while the screen under test keeps what it showed.
//
//   QVERIFY(testsupport::resultSavedAtTheBench(order, "C", "pale"));
#include <QString>

#include "laboratory/resultentrystore.h"
#include "support/otherdesk.h"

namespace testsupport {

// The first line (by heading and line) of the order's test `code` as result entry lists it; the
// key's serial is 0 when the order has no such test.
inline laboratory::ResultLineKey firstResultLine(db::Connection &c, int order, const QString &code) {
    laboratory::ResultLineKey line{.labNo = order, .code = code};
    db::Result r = c.query(QStringLiteral("select SNO, RnSNO, HSNO, DSNO from LabTest where InvNo = ? and Code = ? order by HSNO, DSNO"), {order, code});
    if (!r.next()) return line;
    line.serial = r.value(0).toInt();
    line.runNo = r.value(1).toInt();
    line.heading = r.value(2).toInt();
    line.line = r.value(3).toInt();
    return line;
}

// That line's result saved as the bench saves it; true when saved.
inline bool resultSavedAtTheBench(int order, const QString &code, const QString &result) {
    return atOtherDesk([&](db::Connection &bench) {
        const laboratory::ResultLineKey line = firstResultLine(bench, order, code);
        if (line.serial == 0) return false;
        laboratory::ResultEntryStore store(bench);
        return store.saveResult(line, result, store.readTests(order).value(line.serial)).isSaved();
    });
}

}  // namespace testsupport
