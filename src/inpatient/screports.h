#pragma once
// The reads of the two Sehat Card report screens: the case list with what is due and received,
// the printed case list, the detailed case report, the case sheet and the list of Sehat Card
// patients by status and dates. Nothing here writes.
//
//   frame::FillGrid(SehatCardReports::caseList({50, CasePosition::Pending, Text1->text()}, ui::Clock::today()), MSF1);
//   frame::ShowReport(SehatCardReports::caseListReport(filter, MSF1->Rows() - 1, ui::Clock::today()));
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "frame/data/rowset.h"
#include "inpatient/screports_shares.h"
#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/report/data.h"
#include "platform/report/layout.h"
#include "reports/frame/reportrequest.h"

namespace inpatient {

// A case is settled ("Received") when what is due less what was received is 0.
enum class CasePosition { All, Received, Pending };

struct CaseListFilter {
    int top = 50;
    CasePosition position = CasePosition::All;
    QString search;  // part of the PR number, or the start of the name
};

// A detailed case report: the case (group) with its lines nested under it, from the case's
// account as it stands on the day (AccountOfDay).
struct CaseDetailReport {
    report::Layout layout;
    report::Data data;
    CaseProfit figures;
};

using DateRange = std::pair<QDate, QDate>;  // both days included

struct PatientListFilter {
    bool discharged = true;            // "Discharged"; else "Presently Admitted"
    std::optional<DateRange> admission;
    std::optional<DateRange> discharge;  // only with discharged
};

class SehatCardReports {
public:
    // The grid of frmSCRep on `today`: newest cases first, only cases with ledger lines. A case
    // still in bed reads its account of the day (AccountOfDay), as the card desk and "Detailed
    // Rep 1" do, in its figures, its position and the position filter; a discharged one what
    // its discharge wrote.
    static frame::RowSet caseList(const CaseListFilter &filter, const QDate &today, db::Connection &c = db::mainConnection());
    // The printed list: as the grid without the search and without the doctor, numbered.
    static frame::RowSet caseListPrint(int top, CasePosition position, const QDate &today, db::Connection &c = db::mainConnection());
    // The cases the list reads, newest first, with their figures as written: those of the filter,
    // and a case in bed whatever its written figures say, `room` more than the count asked.
    static db::Statement caseCandidates(const CaseListFilter &filter, int room = 0, db::Connection &c = db::mainConnection());
    static QString positionCaption(CasePosition position, int rowsShown);
    static reports::ReportRequest caseListReport(int top, CasePosition position, int rowsShown, const QDate &today,
                                                 db::Connection &c = db::mainConnection());

    // "Detailed Rep 1" (itemised) or "Detailed Rep 2" (one line per account title) of the case's
    // account on `today`; its charges are every line except cash (107) and treatment services (150).
    static CaseDetailReport caseDetail(const QString &prNo, bool byAccount, const QDate &today,
                                       db::Connection &c = db::mainConnection());

    // The case sheet: one row per case of the filter, the fifteen columns after PRNO, RgDate,
    // Doctor and PName.
    static QStringList caseSheetColumns();
    static CaseSheetFigures caseSheetFigures(const QString &prNo, db::Connection &c = db::mainConnection());
    static frame::RowSet caseSheet(const CaseListFilter &filter, db::Connection &c = db::mainConnection());

    // frmSCRep2.
    static QString statusCaption(const PatientListFilter &filter);
    static QString rangeCaption(const PatientListFilter &filter);
    static db::Statement patientList(const PatientListFilter &filter, db::Connection &c = db::mainConnection());
    static db::Statement patientSheet(const PatientListFilter &filter, db::Connection &c = db::mainConnection());
    static reports::ReportRequest patientListReport(const PatientListFilter &filter, const QDate &today,
                                                    db::Connection &c = db::mainConnection());
};

}  // namespace inpatient
