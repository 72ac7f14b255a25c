#pragma once
// Laboratory orders for the result desk's tests: a small catalogue with one or two tests of
// each card layout, two visits, and their orders with results, some lines left unprintable.
//
//   Order 1 (P2403-00011, Saima Bano, Dr Nadia): CBC (A), ESR (A), LFT (B), SUG (C), URE (C,
//            printed before), WID (D).
//   Order 2 (P2403-00012, a donor order): SUG (C), LFT (B).
//   Order 3 (P2403-00012): SUG (C).
#include <QDate>
#include <QStringList>

#include "platform/db/connection.h"

namespace labfixture {

inline db::Connection &conn() { return db::mainConnection(); }

inline const QDate OrderDay(2024, 3, 1);

struct Line {
    QString des;
    QString result;    // "<null>" stores Null
    QString prt = QStringLiteral("Y");
};

// A test with its headings, each with its lines (unit "u", range "r" + the line's text).
inline void addTest(int sno, const QString &code, const QString &name, int hid, const QString &layout,
                    const QList<QPair<QString, QStringList>> &headings) {
    conn().execute("insert into TMain (SNO, CODE, NAME, HID, POP, Price, AccTID) values (?, ?, ?, ?, ?, 100, 120)",
                   {sno, code, name, hid, layout});
    int hsno = 0;
    for (const auto &[heading, lines] : headings) {
        ++hsno;
        conn().execute("insert into THeading (Code, HSNO, Heading, HPNO) values (?, ?, ?, ?)", {code, hsno, heading, hsno});
        int dsno = 0;
        for (const QString &des : lines) {
            ++dsno;
            conn().execute("insert into TDes (CODE, HSNO, DSNO, DES, UNIT, RESULT, Range, DPNO) values (?, ?, ?, ?, ?, '', ?, ?)",
                           {code, hsno, dsno, des, QStringLiteral("u-") + des, QStringLiteral("r-") + des, dsno});
        }
    }
}

// The ordered test's rows, one per catalogue line in heading and line order, with these results.
inline void order(int invNo, int sno, const QString &code, const QList<Line> &results, int prints = 0,
                  const QString &remarks = QStringLiteral("...")) {
    const QList<QVariantList> lines = conn().query("select d.HSNO, d.DSNO, t.SNO from TDes d join TMain t on t.CODE = d.CODE "
                                                   "where d.CODE = ? order by d.HSNO, d.DSNO", {code}).rows();
    for (int k = 0; k < lines.size(); ++k) {
        const Line &l = results.at(k);
        conn().execute("insert into LabTest (RnSNO, SNO, InvNo, TSNO, Code, HSNO, DSNO, Result, Remarks, Prints, PRT, TrackR) "
                       "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
                       {k + 1, sno, invNo, lines[k][2], code, lines[k][0], lines[k][1],
                        l.result == QLatin1String("<null>") ? QVariant() : QVariant(l.result), remarks, prints, l.prt});
    }
}

inline void seedPeople() {
    conn().execute("insert into Departments (DepID, DepName) values (3, 'Medicine')");
    conn().execute("insert into Staff (EID, EmpName) values (7, 'Dr Nadia')");
    conn().execute("insert into Patients (PID, PName, Gender) values (41, 'Saima Bano', 'Female'), (42, 'Ali Raza', 'Male')");
    conn().execute("insert into PHistory (SNO, PRNO, PID, EID, DepID, Age) values (1, 'P2403-00011', 41, 7, 3, '34 Y'), "
                   "(2, 'P2403-00012', 42, 7, 3, '25 Y')");
}

inline void seedCatalogue() {
    conn().execute("insert into TestRepHeading (HID, HeadName) values (1, 'Haematology'), (2, 'Chemistry'), (3, 'Serology')");
    addTest(10, "CBC", "Blood count", 1, "A", {{"Red cells", {"RBC", "HCT", "MCV"}}, {"White cells", {"WBC"}}});
    addTest(15, "ESR", "Sedimentation rate", 1, "A", {{"ESR", {"ESR"}}});
    addTest(20, "LFT", "Liver profile", 2, "B", {{"Bilirubin", {"Total bilirubin", "Direct bilirubin"}}, {"Enzymes", {"ALT"}}});
    addTest(30, "SUG", "Blood sugar", 2, "C", {{"Blood sugar", {"Blood sugar"}}});
    addTest(40, "URE", "Urea", 2, "C", {{"Urea", {"Urea"}}});
    addTest(50, "WID", "Widal", 3, "D", {{"Widal", {"Widal"}}});
}

inline void seedOrders() {
    const QString lab = QStringLiteral("insert into Lab (InvNo, PRNO, dat, DelDat, EID, isDnr, DispName) values (?, ?, ?, ?, 7, ?, ?)");
    conn().execute(lab, {1, "P2403-00011", OrderDay, OrderDay, 0, "Saima Bano"});
    conn().execute(lab, {2, "P2403-00012", OrderDay, OrderDay, 1, "Donor Ali"});
    conn().execute(lab, {3, "P2403-00012", OrderDay.addDays(1), OrderDay.addDays(1), 0, "Ali Raza"});
    // CBC: HCT has no result, MCV is not to be printed, WBC is a single blank: one line
    // prints, and the heading "White cells" prints without lines.
    order(1, 1, "CBC", {{"RBC", "5.1"}, {"HCT", "<null>"}, {"MCV", "90", "N"}, {"WBC", " "}}, 0, "fasting sample");
    order(1, 2, "ESR", {{"ESR", "12"}});
    order(1, 3, "LFT", {{"Total bilirubin", "0.8"}, {"Direct bilirubin", "0.2", "N"}, {"ALT", ""}}, 0, "repeat in a week");
    order(1, 4, "SUG", {{"Blood sugar", "110"}});
    order(1, 5, "URE", {{"Urea", "30"}}, 1);
    order(1, 6, "WID", {{"Widal", "Negative"}});
    order(2, 1, "SUG", {{"Blood sugar", "95"}});
    order(2, 2, "LFT", {{"Total bilirubin", "0.7"}, {"Direct bilirubin", "0.1"}, {"ALT", "30"}});
    order(3, 1, "SUG", {{"Blood sugar", "101"}});
}

inline void seedAll() {
    seedPeople();
    seedCatalogue();
    seedOrders();
}

// "code:prints" of the order's tests, by serial.
inline QStringList printCounts(int invNo) {
    db::Result r = conn().query("select Code, max(Prints) from LabTest where InvNo = ? group by SNO, Code order by SNO", {invNo});
    QStringList out;
    while (r.next()) out << r.value(0).toString() + u':' + r.value(1).toString();
    return out;
}

}  // namespace labfixture
