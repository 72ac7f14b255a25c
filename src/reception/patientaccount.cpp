/*
 * Reads a visit's ledger rows from PAccount for the account grid, sums them, and builds the
 * printed statement of the account. patientStatement looks the visit up first, starts the request
 * from the ledger query and the visit's captions, then sets single captions by the options and
 * fills the heading blocks. The balance comes from the account the caller passes in, together with
 * its lines, or else is summed from the database.
 */
#include "reception/patientaccount.h"

#include "frame/ledger/journallisting.h"
#include "platform/db/dialect.h"
#include "reception/patientstore.h"
#include "reception/visitprints.h"
#include "reports/reception/rptPAccounts.h"

namespace reception {

// Gives the statement without running it. The visit number is the only filter, so charges of every
// location code appear together, in SNO order.
db::Statement PatientAccount::lines(const QString &prNo) {
    // The headings are the grid's: quoted, so that both servers hand them back as written.
    return {QStringLiteral("select SNO as \"SNO\", dat as \"Dat\", Details as \"Details\", Amount as \"Amount\", "
                           "Disc as \"Disc\", AmountIn as \"Net\", AmtRec as \"Received\" "
                           "from PAccount where PRNO = ? order by SNO"),
            {prNo}};
}

// The server does the summing, through the money sum its dialect needs; the first total is the net
// amount, the second what was received.
AccountTotals PatientAccount::totals(const QString &prNo) {
    const db::Backend b = m_connection.backend();
    db::Result r = m_connection.query(QStringLiteral("select %1, %2 from PAccount where PRNO = ?")
                                          .arg(db::dialect::moneySum(b, QStringLiteral("AmountIn")),
                                               db::dialect::moneySum(b, QStringLiteral("AmtRec"))),
                                      {prNo});
    if (!r.next()) return {};
    return {db::Money::fromVariant(r.value(0)), db::Money::fromVariant(r.value(1))};
}

namespace {

// The two three-line heading blocks: rows 5 to 7 and 8 to 10 of Info, each shown when the
// switch of its first row is on; with neither on, the frame around them goes too.
void applyHeadingBlocks(reports::ReportRequest &request, db::Connection &c) {
    // A missing Info row leaves its caption empty, as value() gives an empty string for an absent
    // key; a missing row 5 or 8 leaves its whole block off.
    QMap<int, QString> text;
    bool first = false, second = false;
    db::Result r = c.query(QStringLiteral("select SNO, CHK, Valu from Info where SNO >= 5 and SNO <= 10 order by SNO"));
    while (r.next()) {
        const int sno = r.value(0).toInt();
        text.insert(sno, r.value(2).isNull() ? QString() : r.value(2).toString());
        if (sno == 5) first = r.value(1).toInt() == 1;
        if (sno == 8) second = r.value(1).toInt() == 1;
    }
    if (first) {
        request.captions.insert(QStringLiteral("Label4"), text.value(5));
        request.captions.insert(QStringLiteral("Label2"), text.value(6));
        request.captions.insert(QStringLiteral("Label3"), text.value(7));
    }
    if (second) {
        request.captions.insert(QStringLiteral("Label9"), text.value(8));
        request.captions.insert(QStringLiteral("Label10"), text.value(9));
        request.captions.insert(QStringLiteral("Label11"), text.value(10));
    }
    if (!first && !second)
        for (const char *frame : {"Shape2", "line32"}) request.layout.control(QLatin1String(frame)).visible = false;
}

}  // namespace

// Gives nullopt when no visit has the trimmed number, so the caller must check before printing.
std::optional<reports::ReportRequest> patientStatement(const QString &typedPrNo, const StatementOptions &options, db::Connection &c) {
    const QString prNo = typedPrNo.trimmed();
    PatientStore patients(c);
    const std::optional<VisitRecord> visit = patients.visitByPrNumber(prNo);
    if (!visit) return std::nullopt;

    reports::ReportRequest request{reports::rptPAccounts(),
                                   {QStringLiteral("select dat, Details, Amount, Disc, AmountIn, AmtRec from PAccount "
                                                   "where PRNO = ? order by SNO"),
                                    {prNo}},
                                   visitCaptions(*visit)};
    // Inserted after visitCaptions has filled the map, because insert replaces a value already
    // under the key.
    if (options.date == StatementDate::WithTimeInBrackets)
        request.captions.insert(QStringLiteral("LbDate"), visit->visit.date.toString(QStringLiteral("dd-MMM-yyyy")) +
                                                              QStringLiteral(" (") + visitTimeText(visit->visit.time) + u')');
    if (visit->departmentName.trimmed().isEmpty()) request.captions.insert(QStringLiteral("LbDep"), QStringLiteral(".."));
    if (options.bedLocation) request.captions.insert(QStringLiteral("Label29"), patients.bedLocation(visit->saved.pid));
    request.captions.insert(QStringLiteral("lblDate"), frame::reportingDate(options.today));
    applyHeadingBlocks(request, c);
    db::Money balance;
    if (options.account) {
        // The lambda captures its own copy of the lines, so a later read doesn't depend on the
        // options still existing.
        request.read = [lines = options.account->lines] { return lines; };
        balance = options.account->balance;
    } else {
        balance = PatientAccount(c).totals(prNo).balance();
    }
    // Only the printed figure is rounded to whole units: a balance of 1249.60 shows as 1250.
    request.captions.insert(QStringLiteral("Label27"), balance.roundedToUnits().toString(0));
    request.heading = request.logo = options.heading;
    return request;
}

}  // namespace reception
