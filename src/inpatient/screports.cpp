#include "inpatient/screports.h"

#include <QLocale>
#include <algorithm>

#include "frame/ledger/locationcodes.h"
#include "inpatient/accountofday.h"
#include "inpatient/admission.h"
#include "inpatient/reportday.h"
#include "platform/db/dialect.h"
#include "platform/db/like.h"
#include "platform/report/tableread.h"
#include "reports/inpatient/rptScRep1.h"
#include "reports/inpatient/rptScRep2.h"
#include "reports/inpatient/rptScRepDet.h"

namespace inpatient {

namespace {

constexpr int CashAccount = 107;
constexpr int TreatmentServicesAccount = 150;
constexpr int LaboratoryLocation = 18;
constexpr int ChargesLocation = 19;
constexpr int XRayAccount = 123;
constexpr int ScanAccount = 124;      // ultrasound and ECG
constexpr int TheatreAccount = 127;   // anaesthesia, implant, OTA

// Whole units with thousands grouped, as the report's bound amounts print ("#,##0").
QString unitsText(db::Money m) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(m.roundedToUnits().cents() / 100); }

struct CaseQueryParts {
    QString source = QStringLiteral("QPatientRecord h inner join PAccount a on a.PRNO = h.PRNo");
    QString where;
    QString having;
    QVariantList params;
};

// What a case still owes, over its ledger lines (of the alias given), rounded as money compares.
QString balanceExpression(db::Backend backend, const QString &lines = QStringLiteral("a")) {
    return db::dialect::moneyRounded(backend, db::dialect::moneySum(backend, lines + QStringLiteral(".AmountIn"), lines + QStringLiteral(".AmtRec")));
}

// Which cases a position keeps by their written figures: every case, or a case in bed whatever
// they say (its figures are those of its account of the day, which only the program works out).
enum class WrittenPosition { Always, UnlessInBed };

QString positionTest(CasePosition position) { return position == CasePosition::Received ? QStringLiteral("=") : QStringLiteral(">"); }

// What makes a case one of the list, asked of its own ledger lines: that it has some and,
// for a position, that they leave it settled or owing (a sum over no lines is 0, not settled).
QString caseQualifies(db::Backend backend, CasePosition position, WrittenPosition written) {
    const QString hasLines = QStringLiteral("exists (select 1 from PAccount x where x.PRNO = q.PRNo)");
    if (position == CasePosition::All) return hasLines;
    const QString owes = QStringLiteral("(select %1 from PAccount x where x.PRNO = q.PRNo) %2 0")
                             .arg(balanceExpression(backend, QStringLiteral("x")), positionTest(position));
    if (written == WrittenPosition::UnlessInBed)
        return hasLines + QStringLiteral(" and (q.admitted = %1 or %2)").arg(int(AdmissionState::Admitted)).arg(owes);
    return hasLines + QStringLiteral(" and ") + owes;
}

// The conditions shared by the list, the printed list and the case sheet.
CaseQueryParts caseConditions(db::Backend backend, const CaseListFilter &f, bool withSearch,
                              WrittenPosition written = WrittenPosition::Always) {
    CaseQueryParts p;
    const QString search = f.search.trimmed();
    // The newest N cases of the position are picked first, walking the cases newest first and
    // asking each of its own lines, so that only their lines are summed, not every case's.
    // Picked first (a cross join keeps SQLite from turning the order round), then joined.
    // The walk reads the visit rows alone: a typed name start is looked up once in the
    // patients' name index, not in each case's patient row (a name nobody has walked every
    // case's patient). The PR numbers the program makes are ASCII, asked as SQLite's like asks
    // them on both servers.
    QString picked = QStringLiteral("q.admType = ?");
    QVariantList pickedParams{int(AdmissionType::SehatCard)};
    if (withSearch && !search.isEmpty()) {
        picked += QStringLiteral(" and (") + db::likeAsciiCondition(backend, QStringLiteral("q.PRNO")) +
                  QStringLiteral(" or q.PID in (select n.PID from Patients n where ") + db::foldedPrefixCondition(backend, QStringLiteral("n.PName")) +
                  QStringLiteral("))");
        pickedParams << db::likeContains(search) << db::foldedPrefix(backend, search);
    }
    p.source = QStringLiteral("(select q.SNO from PHistory q where ") + picked + QStringLiteral(" and ") + caseQualifies(backend, f.position, written) +
               QStringLiteral(" order by q.SNO desc limit ?) n cross join QPatientRecord h inner join PAccount a on a.PRNO = h.PRNo");
    // The cases picked are the list's; the outer conditions only keep the join to them.
    p.where = QStringLiteral("h.SNO = n.SNO and h.AdmType = ?");
    p.params = pickedParams;
    p.params << f.top << int(AdmissionType::SehatCard);
    if (f.position != CasePosition::All) {
        const QString owes = balanceExpression(backend) + u' ' + positionTest(f.position) + QStringLiteral(" 0");
        p.having = written == WrittenPosition::UnlessInBed
                       ? QStringLiteral(" having (h.Admitted = %1 or %2)").arg(int(AdmissionState::Admitted)).arg(owes)
                       : QStringLiteral(" having ") + owes;
    }
    return p;
}

QString positionExpression(db::Backend backend) {
    return QStringLiteral("case when ") + balanceExpression(backend) + QStringLiteral(" = 0 then 'Received' else 'Pending' end");
}

constexpr auto kCaseGroup = "group by h.PRNo, h.PName, h.Gender, h.DepName, h.EmpName, h.RgDate, h.DischargeDate, h.SNO, h.Admitted ";
constexpr auto kStatus = "case when h.Admitted = 1 then 'Admitted' else 'Discharged' end";

db::Money moneyOf(const QVariant &v) { return db::Money::fromVariant(v).roundedToUnits(); }

// The case list, newest first: the leading columns, then the dates, the status and what is
// due and received; the grid and the printed list differ only in the leading columns.
db::Statement caseRows(db::Backend b, const QString &leading, CaseQueryParts p, int top) {
    p.params << top;
    return {QStringLiteral("select ") + leading +
                QStringLiteral(", h.RgDate, h.DischargeDate as DischDate, %1 as Status, %2 as AmountDue, %3 as Received, %4 as Position "
                               "from %8 where %5 %6%7 "
                               "order by h.SNO desc, h.PName desc limit ?")
                    .arg(QLatin1String(kStatus), db::dialect::moneySum(b, QStringLiteral("a.AmountIn")),
                         db::dialect::moneySum(b, QStringLiteral("a.AmtRec")), positionExpression(b), p.where, QLatin1String(kCaseGroup),
                         p.having, p.source),
            p.params};
}

const QString ListLeading = QStringLiteral("h.PRNo, h.PName as \"Patient Name\", h.Gender, h.DepName as Department, h.EmpName as Doctor");
const QString PrintLeading =
    QStringLiteral("row_number() over (order by h.SNO desc, h.PName desc) as SrNo, h.PRNo, h.PName, h.Gender, h.DepName as Department");

bool keeps(CasePosition position, db::Money balance) {
    switch (position) {
    case CasePosition::All: return true;
    case CasePosition::Received: return balance.isZero();
    case CasePosition::Pending: return balance > db::Money();
    }
    return true;
}

// The list's rows on the day: the candidates as written, newest first; a case still in bed
// takes the figures of its account of the day (as the desk and the detailed report read it)
// and stays only when they are of the position asked; then the first `top`, numbered again
// where the rows are numbered.
frame::RowSet caseRowsOn(const QString &leading, const CaseListFilter &filter, bool withSearch, const QDate &today, db::Connection &c) {
    const db::Backend b = c.backend();
    // Under a position, each case in bed may drop out on the day: as many more candidates as
    // there are such cases.
    const int inBed = filter.position == CasePosition::All
                          ? 0
                          : c.scalar(QStringLiteral("select count(*) from PHistory where admType = ? and admitted = ?"),
                                     {int(AdmissionType::SehatCard), int(AdmissionState::Admitted)})
                                .toInt();
    CaseListFilter candidates = filter;
    candidates.top += inBed;
    frame::RowSet rows =
        frame::readRowSet(caseRows(b, leading, caseConditions(b, candidates, withSearch, WrittenPosition::UnlessInBed), candidates.top), c);
    const auto column = [&rows](const char *name) {  // PostgreSQL hands unquoted names back in lower case
        for (int i = 0; i < rows.columns.size(); ++i)
            if (rows.columns.at(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
        return -1;
    };
    const int prNo = column("PRNo"), status = column("Status"), due = column("AmountDue"), received = column("Received"),
              position = column("Position"), serial = column("SrNo");
    QList<QVariantList> kept;
    for (QVariantList &row : rows.rows) {
        if (kept.size() >= filter.top) break;
        if (row.at(status).toString() == QLatin1String("Admitted")) {
            const AccountOfDay account = AccountOfDay::read(row.at(prNo).toString(), today, c);
            if (!keeps(filter.position, account.balance())) continue;
            row[due] = account.net().toVariant();
            row[received] = account.received().toVariant();
            row[position] = account.balance().isZero() ? QStringLiteral("Received") : QStringLiteral("Pending");
        }
        if (serial >= 0) row[serial] = kept.size() + 1;
        kept.append(row);
    }
    rows.rows = kept;
    return rows;
}

}  // namespace

db::Statement SehatCardReports::caseCandidates(const CaseListFilter &filter, int room, db::Connection &c) {
    const db::Backend b = c.backend();
    CaseListFilter candidates = filter;
    candidates.top += room;
    return caseRows(b, ListLeading, caseConditions(b, candidates, true, WrittenPosition::UnlessInBed), candidates.top);
}

frame::RowSet SehatCardReports::caseList(const CaseListFilter &filter, const QDate &today, db::Connection &c) {
    return caseRowsOn(ListLeading, filter, true, today, c);
}

frame::RowSet SehatCardReports::caseListPrint(int top, CasePosition position, const QDate &today, db::Connection &c) {
    return caseRowsOn(PrintLeading, {top, position, {}}, false, today, c);
}

QString SehatCardReports::positionCaption(CasePosition position, int rowsShown) {
    const QString head = position == CasePosition::Received  ? QStringLiteral("Position : Received ,    (Last ")
                         : position == CasePosition::Pending ? QStringLiteral("Position : Pending,    (Last ")
                                                             : QStringLiteral("Position : All ,    (Last ");
    return head + QString::number(rowsShown) + QStringLiteral(" Records )");
}

reports::ReportRequest SehatCardReports::caseListReport(int top, CasePosition position, int rowsShown, const QDate &today,
                                                        db::Connection &c) {
    reports::ReportRequest request{reports::rptScRep1(),
                                   {},
                                   {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + dayText(today)},
                                    {QStringLiteral("lblPosition"), positionCaption(position, rowsShown)}}};
    request.read = [top, position, today, &c] {
        const frame::RowSet rows = caseListPrint(top, position, today, c);
        report::Table table(rows.columns);
        table.rows = rows.rows;
        return table;
    };
    return request;
}

CaseDetailReport SehatCardReports::caseDetail(const QString &prNo, bool byAccount, const QDate &today, db::Connection &c) {
    // The case's account as the admission desk shows it on the day; its charges are every line
    // but the cash received and the treatment package.
    const AccountOfDay account = AccountOfDay::read(prNo, today, c);
    const QMap<int, QString> titles = account.accountTitles(c);
    QList<AccountOfDay::Line> charges = account.lines();
    charges.removeIf([](const AccountOfDay::Line &l) { return l.account == CashAccount || l.account == TreatmentServicesAccount; });
    const auto titleOf = [&titles](const AccountOfDay::Line &l) {
        return titles.contains(l.account) ? QVariant(titles.value(l.account)) : QVariant(QMetaType(QMetaType::QString));
    };

    CaseDetailReport r;
    db::Money total;
    for (const AccountOfDay::Line &l : charges) total += l.net;
    r.figures.charges = total.roundedToUnits();
    r.figures.netCaseAmount = db::Money::fromVariant(
        c.scalar(QStringLiteral("select NetCaseAmt from QPatientRecord where PRNo = ? and AdmType = ?"), {prNo, int(AdmissionType::SehatCard)}));
    r.data = report::readWhole(c, {QStringLiteral("select PRNo, PName, EmpName, TrtName, TrtAmount, CaseAmt, DedP, NetCaseAmt from QPatientRecord "
                                                  "where AdmType = ? and PRNo = ?"),
                                   {int(AdmissionType::SehatCard), prNo}});
    report::Table lines({QStringLiteral("PRNO"), QStringLiteral("account_title"), QStringLiteral("Details"), QStringLiteral("Net")});
    if (byAccount) {
        // One line per account title, in the titles' order.
        QList<std::pair<QVariant, db::Money>> byTitle;
        for (const AccountOfDay::Line &l : charges) {
            const QVariant title = titleOf(l);
            const auto same = std::find_if(byTitle.begin(), byTitle.end(), [&title](const auto &t) {
                return t.first.isNull() == title.isNull() && t.first.toString().compare(title.toString(), Qt::CaseInsensitive) == 0;
            });
            if (same == byTitle.end())
                byTitle.append({title, l.net});
            else
                same->second += l.net;
        }
        std::stable_sort(byTitle.begin(), byTitle.end(), [](const auto &a, const auto &b) {
            if (a.first.isNull() != b.first.isNull()) return a.first.isNull();
            return a.first.toString().compare(b.first.toString(), Qt::CaseInsensitive) < 0;
        });
        for (const auto &[title, net] : byTitle) lines.append({prNo, title, QStringLiteral("...."), net.toVariant()});
    } else {
        for (const AccountOfDay::Line &l : charges) lines.append({prNo, titleOf(l), l.details, l.net.toVariant()});
    }
    r.data.nest(lines, {{QStringLiteral("PRNo"), QStringLiteral("PRNO")}});
    r.layout = reports::rptScRepDet(byAccount);
    r.layout.control(QStringLiteral("lblDate")).caption = QStringLiteral("Reporting Date : ") + dayText(today);
    r.layout.control(QStringLiteral("lblDSH")).caption = unitsText(r.figures.doctorShare());
    r.layout.control(QStringLiteral("lblHSP")).caption = unitsText(r.figures.hospitalShare());
    r.layout.control(QStringLiteral("lblProfit")).caption = unitsText(r.figures.profit());
    return r;
}

QStringList SehatCardReports::caseSheetColumns() {
    return {QStringLiteral("Case Name"),        QStringLiteral("Case Amount"),     QStringLiteral("After 10% Ded Amount"),
            QStringLiteral("Medicine Gross"),   QStringLiteral("Laboratory"),      QStringLiteral("X-RAY"),
            QStringLiteral("Ultrasound"),       QStringLiteral("ECG"),             QStringLiteral("Anesthesia Share"),
            QStringLiteral("Implant Share"),    QStringLiteral("OTA Share"),       QStringLiteral("Amount Rec"),
            QStringLiteral("Net Amount"),       QStringLiteral("Hospital Share 60%"), QStringLiteral("Dr Share 40%")};
}

CaseSheetFigures SehatCardReports::caseSheetFigures(const QString &prNo, db::Connection &c) {
    const db::Backend b = c.backend();
    // One pass over the case's ledger: each column a sum of the lines it names. The medicines
    // are what each invoice and return charged the case (its ledger row, in whole units), not
    // its lines' nets: so the sheet agrees with the desk, the ledger and the receivable.
    auto part = [&](const QString &condition) {
        return db::dialect::moneySum(b, QStringLiteral("case when ") + condition + QStringLiteral(" then a.AmountIn end"));
    };
    const QString charge = QStringLiteral("a.ActNo = %1 and a.LOC = %2 and ").arg(ScanAccount).arg(ChargesLocation);
    const QString theatre = QStringLiteral("a.ActNo = %1 and a.LOC = %2 and ").arg(TheatreAccount).arg(ChargesLocation);
    const QString like = QStringLiteral("a.Details like ?");
    db::Result r = c.query(QStringLiteral("select %1, %2, %3, %4, %5, %6, %7, %8, %9, %10 from PAccount a where a.PRNO = ?")
                               .arg(part(QStringLiteral("a.LOC = %1").arg(LaboratoryLocation)),
                                    part(QStringLiteral("a.ActNo = %1").arg(XRayAccount)), part(charge + like), part(charge + like),
                                    part(theatre + like), part(theatre + like), part(theatre + like),
                                    db::dialect::moneySum(b, QStringLiteral("a.AmtRec")), part(QStringLiteral("a.LOC = %1").arg(frame::Loc::Sale)),
                                    part(QStringLiteral("a.LOC = %1").arg(frame::Loc::SaleReturn))),
                           {QStringLiteral("Ultra%"), QStringLiteral("ECG%"), QStringLiteral("Anes%"), QStringLiteral("Implant%"),
                            QStringLiteral("OTA%"), prNo});
    CaseSheetFigures f;
    if (r.next()) {
        f.laboratory = moneyOf(r.value(0));
        f.xray = moneyOf(r.value(1));
        f.ultrasound = moneyOf(r.value(2));
        f.ecg = moneyOf(r.value(3));
        f.anaesthesia = moneyOf(r.value(4));
        f.implant = moneyOf(r.value(5));
        f.ota = moneyOf(r.value(6));
        f.received = moneyOf(r.value(7));
        f.medicineSold = moneyOf(r.value(8));
        f.medicineReturned = -moneyOf(r.value(9));  // a return's row is charged negative
    }
    return f;
}

frame::RowSet SehatCardReports::caseSheet(const CaseListFilter &filter, db::Connection &c) {
    const db::Backend b = c.backend();
    CaseQueryParts p = caseConditions(b, filter, true);
    p.params << filter.top;
    frame::RowSet cases = frame::readRowSet(
        {QStringLiteral("select h.PRNo as PRNO, h.RgDate, h.EmpName as Doctor, h.PName, h.TrtName, h.TrtAmount "
                        "from %3 where %1 "
                        "group by h.SNO, h.PRNo, h.PName, h.EmpName, h.RgDate, h.TrtName, h.TrtAmount%2 "
                        "order by h.SNO desc, h.PName desc limit ?")
             .arg(p.where, p.having, p.source),
         p.params},
        c);
    frame::RowSet sheet;
    sheet.columns = QStringList{QStringLiteral("PRNO"), QStringLiteral("RgDate"), QStringLiteral("Doctor"), QStringLiteral("PName")} +
                    caseSheetColumns();
    sheet.types = QList<QMetaType>(cases.types.mid(0, 4)) + QList<QMetaType>(caseSheetColumns().size(), QMetaType(QMetaType::QString));
    for (const QVariantList &row : cases.rows) {
        CaseSheetFigures f = caseSheetFigures(row.at(0).toString(), c);
        f.treatmentAmount = moneyOf(row.at(5));
        auto units = [](db::Money m) { return QVariant(m.toString(0)); };
        sheet.rows << QVariantList{row.at(0),
                                   row.at(1),
                                   row.at(2),
                                   row.at(3),
                                   row.at(4),
                                   units(f.treatmentAmount),
                                   units(f.afterDeduction()),
                                   units(f.medicine()),
                                   units(f.laboratory),
                                   units(f.xray),
                                   units(f.ultrasound),
                                   units(f.ecg),
                                   units(f.anaesthesia),
                                   units(f.implant),
                                   units(f.ota),
                                   units(f.received),
                                   units(f.net()),
                                   units(f.hospitalShare()),
                                   units(f.doctorShare())};
    }
    return sheet;
}

// --- frmSCRep2 -----------------------------------------------------------------------------

namespace {

struct PatientConditions {
    QString where;
    QVariantList params;
};

PatientConditions patientConditions(const PatientListFilter &f) {
    PatientConditions p{QStringLiteral("AdmType = ? and Admitted = ?"),
                        {int(AdmissionType::SehatCard), int(f.discharged ? AdmissionState::Discharged : AdmissionState::Admitted)}};
    if (f.admission) {
        p.where += QStringLiteral(" and RgDate between ? and ?");
        p.params << f.admission->first << f.admission->second;
    }
    if (f.discharged && f.discharge) {
        p.where += QStringLiteral(" and DischargeDate between ? and ?");
        p.params << f.discharge->first << f.discharge->second;
    }
    return p;
}

}  // namespace

QString SehatCardReports::statusCaption(const PatientListFilter &f) {
    return f.discharged ? QStringLiteral("Status:  Discharged ") : QStringLiteral("Status:  Admitted ");
}

QString SehatCardReports::rangeCaption(const PatientListFilter &f) {
    QString admission, discharge;
    if (f.admission)
        admission = QStringLiteral("Admission Date From :") + dayText(f.admission->first) + QStringLiteral(" To :") + dayText(f.admission->second);
    if (f.discharged && f.discharge)
        discharge = QStringLiteral("Discharge Date From :") + dayText(f.discharge->first) + QStringLiteral(" To :") + dayText(f.discharge->second);
    return admission + QStringLiteral("   ") + discharge;
}

db::Statement SehatCardReports::patientList(const PatientListFilter &filter, db::Connection &) {
    const PatientConditions p = patientConditions(filter);
    return {QStringLiteral("select row_number() over (order by RgDate, SNO) as SrNo, VisitID, PRNo as MRNo, PName, CNIC, PContactNo, "
                           "RgDate, DischargeDate, TrtName from QPatientRecord where %1 order by RgDate, SNO")
                .arg(p.where),
            p.params};
}

db::Statement SehatCardReports::patientSheet(const PatientListFilter &filter, db::Connection &c) {
    const PatientConditions p = patientConditions(filter);
    auto dotted = [&](const QString &column) {
        return QStringLiteral("replace(") + db::dialect::dayMonthYear(c.backend(), column) + QStringLiteral(", '-', '.')");
    };
    return {QStringLiteral("select VisitID, PRNo as MRNO, PName as \"Patient Name\", Gender, CNIC, PContactNo as Contact, EmpName as Doctor, "
                           "%1 as \"Admission Date\", %2 as \"Discharge Date\", TrtName as Treatment from QPatientRecord where %3 "
                           "order by RgDate, SNO")
                .arg(dotted(QStringLiteral("RgDate")), dotted(QStringLiteral("DischargeDate")), p.where),
            p.params};
}

reports::ReportRequest SehatCardReports::patientListReport(const PatientListFilter &filter, const QDate &today, db::Connection &c) {
    return {reports::rptScRep2(), patientList(filter, c),
            {{QStringLiteral("lblDate"), QStringLiteral("Reporting Date : ") + dayText(today)},
             {QStringLiteral("lblStatus"), statusCaption(filter)},
             {QStringLiteral("lblRange"), rangeCaption(filter)}}};
}

}  // namespace inpatient
