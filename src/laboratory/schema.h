#pragma once
#include <QDate>

#include "platform/db/schema.h"
#include "platform/db/statement.h"

namespace laboratory {

void declareTables(db::Schema &schema);
void declareCatalogueViews(db::Schema &schema);
void declareOrderViews(db::Schema &schema);
// The rows of QTestInvGroup ordered on the days from..to (both included), to read from under an
// alias of the reader's, its two values first: for a month's reports, which would otherwise
// group every order's lines or read every result line to find the period's.
db::Statement orderedTestsOn(db::Backend backend, const QDate &from, const QDate &to);
// The rows of TestPVt (each ordered test with the patient's sex counted) out of `orderedTests`.
QString testsDoneFrom(const QString &orderedTests);
// The result lines as result entry reads them (QLabTestWOR).
void declareResultViews(db::Schema &schema);
// QTestChem (pending chemical use of the charged tests) and QDaysFChem2 (days of stock).
void declareChemicalViews(db::Schema &schema);
void declareReportViews(db::Schema &schema);
// A date as its month, "2024-03", as the month lists and charts show it: the text sorts as time
// runs.
QString monthText(db::Backend backend, const QString &dateColumn);
// The ledger lines the charts count: special diagnostics charged to out-patients (7) and
// admitted patients (19), and what the patients paid for consultation (4).
inline constexpr auto SpecialDiagnosticsLines = "LOC in (7, 19)";
inline constexpr auto ConsultationLines = "LOC = 4";

}  // namespace laboratory
