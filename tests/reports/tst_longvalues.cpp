// Every printed layout filled with the longest values it meets: each text as long as its column
// is declared to hold (a name 100 characters, an explanation 255, a result 4,000, the hospital's
// lines on the letterhead 255 each), amounts and totals of 9,999,999.99. Read through the
// rendered pages (each text with its box, its font and its measured width), every text prints
// whole, over as many lines and pages as it takes, or ends in an ellipsis where its band cannot
// grow; none runs past its box or over a neighbour; every figure prints whole; one card is
// printed to PDF and read back.
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

#include "frame/printing/reportrunner.h"
#include "platform/report/painter.h"
#include "platform/report/render.h"
#include "reports/accounts/rptBank.h"
#include "reports/accounts/rptBankStat.h"
#include "reports/accounts/rptExp.h"
#include "reports/accounts/rptExpH.h"
#include "reports/accounts/rptGenExp.h"
#include "reports/accounts/rptAccTransRep.h"
#include "reports/accounts/rptCashTrans.h"
#include "reports/accounts/rpt_balancesheet.h"
#include "reports/accounts/rpt_incomestmt.h"
#include "reports/accounts/rpt_trialbalance.h"
#include "reports/frame/rptInvTherm1.h"
#include "reports/frame/rptInvThermSR.h"
#include "reports/frame/rptTestPriceGroup.h"
#include "reports/frame/rptTranDetails.h"
#include "reports/purchasing/PartyDetail.h"
#include "reports/purchasing/rptCompany.h"
#include "reports/purchasing/rptIssuePoint.h"
#include "reports/purchasing/rptPurch.h"
#include "reports/purchasing/rptPurchRep.h"
#include "reports/purchasing/rptPurchRep2.h"
#include "reports/purchasing/rptPurchRet.h"
#include "reports/purchasing/rptSupp.h"
#include "reports/purchasing/rptSuppBal.h"
#include "reports/inpatient/rptGenReceipt.h"
#include "reports/inpatient/rptRecTherm.h"
#include "reports/reception/rptDepartments.h"
#include "reports/reception/rptParchi1.h"
#include "reports/reception/rptParchi2.h"
#include "reports/reception/rptParchi3.h"
#include "reports/reception/rptPAccounts.h"
#include "reports/stores/rptIssue.h"
#include "reports/stores/rptStock.h"
#include "reports/stores/rptStockExpiry.h"
#include "reports/stores/rptStockIssued.h"
#include "reports/stores/rptStockOrder.h"
#include "reports/inpatient/rptPatientAdmnStat.h"
#include "reports/laboratory/rptAdmPatAcc2.h"
#include "reports/reception/rptAdmPatAcc1.h"
#include "reports/reception/rptConsulAcc.h"
#include "reports/laboratory/rptOPDPatAcc.h"
#include "reports/inpatient/rptBeds.h"
#include "reports/inpatient/rptPatSpDg.h"
#include "reports/inpatient/rptRoomTypes.h"
#include "reports/inpatient/rptRooms.h"
#include "reports/laboratory/rptDaysFChem.h"
#include "reports/laboratory/rptPNRep.h"
#include "reports/laboratory/rptSaleMod.h"
#include "reports/laboratory/rptTestDetails2.h"
#include "reports/laboratory/rptTestPrice.h"
#include "reports/laboratory/rptTestSummary.h"
#include "reports/reception/rptEmployees.h"
#include "reports/reception/rptPatients.h"
#include "reports/reception/rptTestAmount.h"
#include "reports/sales/rptCompSale.h"
#include "reports/sales/rptSale.h"
#include "reports/sales/rptSale2.h"
#include "reports/sales/rptSaleInvSum.h"
#include "reports/stores/rptEQPurch.h"
#include "reports/stores/rptEQTransaction.h"
#include "reports/stores/rptEquipments.h"
#include "reports/stores/rptSecEquipment.h"
#include "reports/stores/rptStUnitPosition.h"
#include "reports/stores/rptStockAll.h"
#include "reports/stores/rptStockIssue.h"
#include "reports/stores/rptStockPosition.h"
#include "reports/stores/rptStockPurch.h"
#include "reports/stores/rptStockSale.h"
#include "reports/staff/rptActRouts.h"
#include "reports/staff/rptAdv.h"
#include "reports/staff/rptCalHolidays.h"
#include "reports/staff/rptDesignations.h"
#include "reports/staff/rptDutyType.h"
#include "reports/staff/rptEmergency.h"
#include "reports/staff/rptEmpMain.h"
#include "reports/staff/rptEmpSal.h"
#include "reports/staff/rptEmpSSlip.h"
#include "reports/staff/rptSalary.h"
#include "reports/staff/rptStaffAtt.h"
#include "reports/staff/rptStaffCateg.h"
#include "reports/staff/rptStaffSD.h"
#include "reports/staff/rptStaffType.h"
#include "reports/staff/rptVehicles.h"
#include "reports/frame/rptAccSessions.h"
#include "reports/inpatient/rptAdmPatAcc.h"
#include "reports/inpatient/rptPatTest.h"
#include "reports/inpatient/rptScRep1.h"
#include "reports/inpatient/rptScRep2.h"
#include "reports/inpatient/rptScRepDet.h"
#include "reports/laboratory/rptMulti.h"
#include "reports/laboratory/rptSingle.h"
#include "reports/laboratory/rptTestDetails.h"
#include "reports/laboratory/rptTestImage.h"
#include "reports/laboratory/rptTestM.h"
#include "reports/laboratory/rptTestMLR.h"
#include "reports/reception/rptDeathCert.h"
#include "reports/reception/rptRecThermOPD.h"
#include "reports/reception/rptSplDg.h"
#include "reports/sales/rptBCThermal.h"
#include "reports/sales/rptTBC2.h"
#include "reports/sales/rptTBC3.h"
#include "frame/core/modules.h"
#include "platform/db/schema.h"
#include "support/allschemas.h"
#include "support/longtext.h"
#include "support/pdftext.h"
#include "support/printedtexts.h"

namespace {

// The largest amount the layouts are tried with. Since the second row adds nothing, a column total
// is this same figure, which lets nothingIsCut() recognise totals by their text alone.
const double Total = 9999999.99;

// The widest a text column is declared; a column declared without a width is filled this long.
constexpr int WidestDeclared = 4000;

// The declared width of a text column, "Table.Column" in any case, from the program's schema.
int declaredWidth(const QString &column) {
    // Built once, on the first call, and kept for the rest of the run, because samples are made
    // for every layout and collecting the whole schema each time would be repeated work.
    static const QHash<QString, int> widths = [] {
        // The tables have to be registered before the schema is asked for below, otherwise the
        // lookup would find no columns.
        testsupport::registerAllSchemas();
        QHash<QString, int> w;
        const db::Schema schema = frame::Modules::instance().schema();
        for (const db::TableDef &t : schema.tables())
            for (const db::ColumnDef &c : t.columns)
                if (c.type == db::Type::Text) w.insert((t.name + u'.' + c.name).toLower(), c.length > 0 ? c.length : WidestDeclared);
        // Keys are lower case "table.column", and the lookup lowers its argument too, so a sample
        // may write a name in whatever case reads best.
        return w;
    }();
    const auto it = widths.constFind(column.toLower());
    // An unknown column stops the test instead of falling back to some length. A column renamed in
    // the schema, or one that is not text, then shows up at once in the sample that names it.
    if (it == widths.constEnd()) throw std::runtime_error(("no text column " + column).toStdString());
    return *it;
}

// A text of that many characters, with no "x" (the second row's texts).
QString filled(int length) { return testsupport::longText(length); }

// What a value holds: a text column in braces, "{Patients.PName}", filled as long as the column
// is declared to hold; or one letter:
//   M an amount (9,999,999.99 on the first row, so that every total is 9,999,999.99)
//   R a price (99,999.99), P a discount or tax rate (99.99), Q a quantity (99,999)
//   N a number, D a date, C a count of days (31)
//   S a short text the program makes (a date line, a time, a status, a bar code's data)
QStringList kinds(const QString &pattern) {
    // Splits a pattern into its kinds, in order. "ND{General.Details}M" gives four: N, D,
    // {General.Details} and M. The braces stay on, as they are how isText() tells a column from a
    // letter.
    QStringList out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'{') {
            out << QString(pattern[i]);
            continue;
        }
        // Everything up to the closing brace is one kind, so each opening brace in a pattern must
        // have its closing one.
        const qsizetype end = pattern.indexOf(u'}', i);
        out << pattern.mid(i, end - i + 1);
        // Leaves the index on the closing brace; the loop's own step then moves to the character
        // after it.
        i = end;
    }
    return out;
}

// A text kind is the only sort that starts with a brace. Besides choosing the value, this decides
// which texts renderLong() records for the check that they print whole.
bool isText(const QString &kind) { return kind.startsWith(u'{'); }

QVariant sample(const QString &kind) {
    // Drops the two braces: "{Users.Name}" has 12 characters, and the 10 left in the middle are
    // the column to look up.
    if (isText(kind)) return filled(declaredWidth(kind.mid(1, kind.size() - 2)));
    switch (kind.at(0).unicode()) {
    case 'M': return Total;
    case 'R': return 99999.99;
    case 'P': return 99.99;
    case 'Q': return 99999;
    case 'N': return 123456;
    // A fixed short text, since such values come from the program and have no declared width to
    // fill. Not being a text kind, it is never recorded among the texts to be found whole.
    case 'S': return QStringLiteral("AMX-500");
    case 'D': return QDate(2026, 12, 31);
    case 'C': return 31;
    default: break;
    }
    // A letter outside the list is a mistake in a sample's pattern. Throwing keeps it from
    // printing as an empty box that would pass unnoticed.
    throw std::runtime_error(("no kind " + kind).toStdString());
}

// The second row: nothing to add to the totals.
QVariant small(const QString &kind) {
    // The long texts contain no "x", so this row cannot be mistaken for part of the first row's
    // text when the printed pieces are searched.
    if (isText(kind)) return QStringLiteral("x");
    switch (kind.at(0).unicode()) {
    // Zero in each numeric column keeps every sum at the first row's figure, so 9,999,999.99 + 0
    // is still 9,999,999.99 in the totals.
    case 'M': case 'R': case 'P': case 'Q': case 'N': case 'C': return 0;
    case 'D': return QDate(2026, 1, 1);
    default: return QStringLiteral("x");
    }
}

// Describes how to fill one layout. The kinds given here are turned into values by sample() and
// small() only when renderLong() runs, so the entries themselves stay short strings.
struct Sample {
    // A function and not a finished layout, because rendering changes captions and bindings. Each
    // call gives a new one to work on, and layouts that need arguments can be wrapped in a lambda.
    std::function<report::Layout()> make;
    // Must give exactly one kind for each text box of the detail section. renderLong() throws when
    // there are too few or too many.
    QString detail;                   // kinds of the bound text boxes, in stored order
    // Keyed by the control's name. A caption of a text kind is later searched for in the print; an
    // amount, a date or a number is only drawn.
    QMap<QString, QString> captions;  // labels the callers fill, with their kinds
    // Looked up by the label's name while its caption is filled, so a prefix has an effect only
    // where the captions hold the same key.
    QMap<QString, QString> prefixes;  // text the callers put before the value
    // Needed for text boxes outside the detail that read a column the detail does not supply, such
    // as a group's heading. Sums need no entry, as they are taken to be amounts.
    QMap<QString, QString> fields = {};  // kinds of the named columns read outside the detail
    // When false, nothingIsCut() asks for at least one printed text instead of more than five,
    // because a label sheet has very few.
    bool letterhead = true;              // labels and the test picture print none
};

// This report's function takes arguments and returns a whole request. The wrapper calls it with
// fixed ones and keeps only the layout, which gives it the signature that Sample::make expects.
report::Layout priceList() {
    return reports::rptTestPriceGroup({}, {}, {}, QStringLiteral("Heading"), {"SrNo", "ExpName", "Amount"}, QDate(2026, 12, 31)).layout;
}

// These hold kinds, not texts: the name of the column whose width is to be filled. They stand
// above the maps because constants at file level are initialised in the order they are written,
// and the maps copy them.
const QString PatientName = QStringLiteral("{Patients.PName}"), PrNumber = QStringLiteral("{PHistory.PRNO}"),
              Consultant = QStringLiteral("{Staff.EmpName}"), UserName = QStringLiteral("{Users.Name}"),
              CompanyName = QStringLiteral("{Company.Name}"), SupplierName = QStringLiteral("{Supplier.Name}"),
              ItemCode = QStringLiteral("{Stock.Code}"), ItemName = QStringLiteral("{Stock.Name}"),
              Explanation = QStringLiteral("{AccTransactions.Description}"), Title = QStringLiteral("{AccTitles.account_title}"),
              Charge = QStringLiteral("{PAccount.Details}");

// Shared by the sale receipt and the return receipt, whose samples differ only in the table that
// the item names come from.
const QMap<QString, QString> receiptCaptions{{"Label7", PatientName}, {"Label25", "{Patients.Address}"}, {"Label14", "N"},
                                             {"Label15", "S"}, {"Label8", "{InvM.CompN}"}, {"Label16", UserName},
                                             {"Label18", "M"}, {"Label36", "M"}};
// Shared by the two purchase reports. Label18 is an amount and has no prefix, so it prints the
// bare figure.
const QMap<QString, QString> purchaseReportCaptions{{"Label13", CompanyName}, {"Label14", SupplierName}, {"Label16", ItemName}, {"Label18", "M"}};
const QMap<QString, QString> purchaseReportPrefixes{{"Label13", "Company : "}, {"Label14", "Supplier : "}, {"Label16", "Name : "}};
// Shared by the visit slips and the test list of a patient, and the starting point for the
// statement's captions below.
const QMap<QString, QString> visitCaptions{{"LbName", PatientName}, {"LbPhNo", PrNumber}, {"LbAge", "{PHistory.Age}"},
                                           {"LbGender", "{Patients.Gender}"}, {"LbDate", "S"}, {"LbRef", "{PHistory.Refby}"},
                                           {"LbWt", "{PHistory.PWeight}"}, {"LbBlood", "{PHistory.BP}"}, {"LbConsult", Consultant},
                                           {"LbDep", "{Departments.DepName}"}, {"LbAddress", "{Patients.Address}"}, {"Label4", Consultant},
                                           {"Label2", "{Staff.profTag}"}, {"Label3", "{Staff.Degree}"}, {"Label10", "{Staff.PMDC}"},
                                           {"Label11", "{Staff.DLoc}"}};

// A result card's title block, signature and remarks as the print action fills them.
const QMap<QString, QString> resultCardCaptions{{"lblLabNo", "N"}, {"lblPDate", "S"}, {"lblPName", PatientName}, {"lblAge", "{PHistory.Age}"},
                                                {"lblGender", "{Patients.Gender}"}, {"lblRefBy", Consultant}, {"lblReqTests", "{TMain.NAME}"},
                                                {"lblDonor", "{Lab.DispName}"}, {"lblUser", UserName}, {"lblRemarks", "{LabTest.Remarks}"}};
// Only these two labels carry fixed words before the value; the card's other labels print the
// value alone.
const QMap<QString, QString> resultCardPrefixes{{"lblUser", "Name : "}, {"lblDonor", "Donar Name:"}};
// The cards that print a group name take the common captions and one more. Copying the map keeps
// the two sets in step when a caption is added to the common one.
const QMap<QString, QString> groupedCardCaptions = [] {
    QMap<QString, QString> c = resultCardCaptions;
    c.insert("lblGroup", "{TestRepHeading.HeadName}");
    return c;
}();

// The head of a visit's roll receipt, as the receipt of an admission's tests fills it.
const QMap<QString, QString> rollReceiptCaptions{{"Label12", PrNumber}, {"Label13", "S"}, {"Label14", "S"}, {"Label16", PatientName},
                                                 {"Label17", "{PHistory.Age}"}, {"Label18", "{Patients.Gender}"},
                                                 {"Label19", "{Patients.PContactNo}"}, {"Label15", Consultant}};

// The certificate's values all come from the columns of one table, except Label26, which is a
// date. A field that is a date in meaning, such as Label18, is still declared as text and is
// filled to its width.
const QMap<QString, QString> deathCertCaptions{{"Label1", "{DeathInfo.PRNO}"}, {"Label14", "{DeathInfo.PName}"}, {"Label15", "{DeathInfo.FHName}"},
                                               {"Label16", "{DeathInfo.Religion}"}, {"Label17", "{DeathInfo.CNIC}"}, {"Label18", "{DeathInfo.DOB}"},
                                               {"Label19", "{DeathInfo.DOD}"}, {"Label20", "{DeathInfo.TOD}"}, {"Label21", "{DeathInfo.POD}"},
                                               {"Label22", "{DeathInfo.SPeriod}"}, {"Label23", "{DeathInfo.HospStay}"},
                                               {"Label24", "{DeathInfo.COD}"}, {"Label26", "D"}};

// The statement: the visit's rows, both heading blocks, the bed, the reporting date, the balance.
const QMap<QString, QString> statementCaptions = [] {
    QMap<QString, QString> c = visitCaptions;
    // Label10 and Label11 are already in the visit's captions with other columns. Inserting
    // replaces those entries, so the statement prints heading lines there instead of the
    // consultant's details.
    for (const char *line : {"Label9", "Label10", "Label11"}) c.insert(line, "{Info.Valu}");
    c.insert("Label29", "{Beds.BedRefName}");
    c.insert("lblDate", "S");
    c.insert("Label27", "M");
    return c;
}();

// Used by the stock purchase and stock sale lists. The prefix map below serves further stock
// layouts too, since they put the same word before the company's name in Label14.
const QMap<QString, QString> stockCaptions{{"Label14", CompanyName}, {"Label15", "S"}};
const QMap<QString, QString> stockPrefixes{{"Label14", "Company : "}};
// Shared by the detailed and the summed sale report. Label17 is a line the program makes and takes
// no prefix.
const QMap<QString, QString> saleCaptions{{"Label17", "S"}, {"Label14", Consultant}, {"Label13", CompanyName}, {"Label16", ItemName}};
const QMap<QString, QString> salePrefixes{{"Label14", "Doctors : "}, {"Label13", "Company : "}, {"Label16", "Name : "}};

// One entry for each layout, under the name that becomes its data row. Within an entry the order
// is that of Sample's fields: the layout, the detail kinds, the captions, the prefixes, then the
// named columns and the letterhead flag where needed. In rptBankStat, "ND{General.Details}MMM"
// plus the user name stands for seven detail boxes: a number, a date, a text, three amounts and a
// text. A new layout needs only its entry here to be checked.
QMap<QString, Sample> samples() {
    using namespace reports;
    // An item's code and name side by side, as most stock layouts begin. The label sheets repeat
    // the pair, twice or three times, for the labels in one row.
    const QString cardCodes = ItemCode + ItemName;
    return {
        {"rptBank", {rptBank, "N{Bank.Name}{Bank.AccNo}{Bank.Contact}{Bank.ByName}", {}, {}}},
        {"rptBankStat", {rptBankStat, "ND{General.Details}MMM" + UserName, {{"Label11", "{Bank.Name}"}}, {}}},
        {"rptExp", {rptExp, "ND{General.Details}MMM" + UserName, {{"Label11", "{ExpHead.HName}"}}, {}}},
        {"rptExpH", {rptExpH, "N{ExpHead.HName}", {}, {}}},
        {"rptGenExp", {rptGenExp, "NN{SubAccounts.ExpName}M", {{"Label6", Title}}, {}}},
        {"rptCashTrans", {rptCashTrans, "D" + Explanation + "MM", {{"Label3", "M"}, {"Label10", "M"}, {"Label5", "D"}},
                          {{"Label3", "Opening Balance : "}, {"Label10", "Closing Balance : "}, {"Label5", "From : 31-Dec-2026  To:"}}}},
        {"rptAccTransRep", {rptAccTransRep, "N" + Title + "D" + Explanation + "MN" + UserName, {{"Label9", "D"}, {"Label10", Title}},
                            {{"Label9", "From : 31-December-2026 To : "}, {"Label10", "Account : "}}}},
        {"rpt_trialbalance", {rpt_trialbalance, Title + "NMM", {{"lbl_dr", "M"}, {"lbl_cr", "M"}, {"lbl_date", "D"}},
                              {{"lbl_date", "From: 01-Jan-2026 To: "}}}},
        {"rpt_incomestmt", {rpt_incomestmt, "{incomestmt.Account_Title}M",
                            {{"lbl_trevenue", "M"}, {"lbl_texpense", "M"}, {"lbl_net", "M"}, {"lbl_date", "D"}}, {}}},
        {"rpt_balancesheet", {rpt_balancesheet, "{BalanceSheet.account_title}MM",
                              {{"lbl_tasset", "M"}, {"lbl_tliability", "M"}, {"lbl_tcapital", "M"}, {"lbl_lc", "M"}, {"lbl_date", "D"}}, {}}},
        {"rptInvTherm1", {rptInvTherm1, "{Invoice.Name}RQQPM", receiptCaptions, {}}},
        {"rptInvThermSR", {rptInvThermSR, "{InvoiceR.Name}RQQPM", receiptCaptions, {}}},
        {"rptTestPriceGroup", {priceList, "N{SubAccounts.ExpName}M", {}, {}, {{"Heading", Title}}}},
        {"rptTranDetails", {rptTranDetails, "NN{AccHeads.HeadName}" + Title + "D" + Explanation + "MM" + UserName, {}, {}}},
        {"PartyDetail", {PartyDetail, "DN" + Explanation + "MMM", {{"Label11", SupplierName}, {"Label7", "M"}}, {{"Label7", "Final Balance Rs : "}}}},
        {"rptCompany", {rptCompany, "N{Company.Name}{Company.Address}{Company.Contact}{Company.ShtName}", {}, {}}},
        {"rptIssuePoint", {rptIssuePoint, "N{IssuePoints.IssName}{IssuePoints.Remarks}", {}, {}}},
        {"rptPurch", {rptPurch, "N{Purchase.Code}{Purchase.Name}RQQPRM",
                      {{"Label7", SupplierName}, {"Label14", "N"}, {"Label15", "S"}, {"Label21", "{PurchM.RefNO}"}}, {{"Label7", "1234 / "}}}},
        {"rptPurchRet", {rptPurchRet, "N{PReturn.Code}{PReturn.Name}RQQPRM", {{"Label7", SupplierName}, {"Label14", "N"}, {"Label15", "S"}},
                         {{"Label7", "1234 / "}}}},
        {"rptPurchRep", {rptPurchRep, "DN{Purchase.Code}{Purchase.Name}QPM", purchaseReportCaptions, purchaseReportPrefixes}},
        {"rptPurchRep2", {rptPurchRep2, "{Purchase.Code}{Purchase.Name}QM", purchaseReportCaptions, purchaseReportPrefixes}},
        {"rptSupp", {rptSupp, "N{Supplier.Name}{Supplier.Address}{Supplier.Contact}M", {}, {}}},
        {"rptSuppBal", {rptSuppBal, "N{Supplier.Name}{Supplier.Address}MMM", {}, {}}},
        {"rptDepartments", {rptDepartments, "N{Departments.DepName}", {}, {}}},
        {"rptParchi1", {rptParchi1, "{PHistory.History}{PHistory.Medicine}{PHistory.Advice}{PHistory.Tests}", visitCaptions, {}}},
        {"rptParchi2", {rptParchi2, "{TempAcc.AccTitle}M", visitCaptions, {}}},
        {"rptParchi3", {rptParchi3, "{TempAcc.AccTitle}M",
                        {{"LbName", PatientName}, {"LbPrNo", PrNumber}, {"LbDate", "S"}, {"LbConsult", Consultant}, {"LbDep", "{Departments.DepName}"}},
                        {}}},
        {"rptPAccounts", {rptPAccounts, "D" + Charge + "MMMM", statementCaptions, {}}},
        {"rptRecTherm", {rptRecTherm, "{TempLabAcc.AccTitle}M",
                         {{"Label12", PrNumber}, {"Label13", "S"}, {"Label14", "S"}, {"Label16", PatientName}, {"Label17", "{PHistory.Age}"},
                          {"Label18", "{Patients.Gender}"}, {"Label19", "{Patients.PContactNo}"}, {"Label15", Consultant},
                          {"Label24", "{Beds.BedRefName}"}, {"Label20", "N"}, {"Label21", "N"}},
                         {{"Label20", "Lab # : "}, {"Label21", "PID # : "}}}},
        {"rptGenReceipt", {rptGenReceipt, Charge + "M",
                           {{"Label12", PrNumber}, {"Label14", "S"}, {"Label16", PatientName}, {"Label17", "{PHistory.Age}"},
                            {"Label18", "{Patients.Gender}"}, {"Label19", "{Patients.PContactNo}"}, {"Label15", Consultant}}, {}}},
        {"rptIssue", {rptIssue, "N{IssueDet.Code}{IssueDet.Name}Q", {{"LbPoint", "{IssuePoints.IssName}"}, {"LbIssNo", "N"}, {"LbDate", "S"}}, {}}},
        {"rptStock", {rptStock, cardCodes + "RRPRQM", {{"Label14", CompanyName}}, {{"Label14", "Main Store,     Company : "}}}},
        {"rptStockExpiry", {rptStockExpiry, CompanyName + cardCodes + "{BatchExpiry.Batch}DQ", {{"Label14", CompanyName}}, stockPrefixes}},
        {"rptStockIssued", {rptStockIssued, "{StockIssued.Code}{StockIssued.Name}RRRQQQM", {{"Label14", "{IssuePoints.IssName}"}},
                            {{"Label14", "Section : "}}}},
        {"rptStockOrder", {rptStockOrder, cardCodes + "QQ", {{"Label14", CompanyName}}, stockPrefixes}},
        {"rptActRouts", {rptActRouts, "N{ActRouts.RName}{Vehicles.RegNo}{Vehicles.VName}" + Consultant + "{Staff.ContactNo1}", {{"Label8", "D"}},
                         {{"Label8", "Dated : "}}}},
        {"rptAdv", {rptAdv, "N{Advance.Mont}DMMMN", {{"Label15", Consultant}, {"lblDate", "S"}}, {{"Label15", "Employee : 123456 / "}}}},
        {"rptCalHolidays", {rptCalHolidays, "N{Holidays.HolidayName}DD{Holidays.SchSession}", {{"Label7", "{Holidays.SchSession}"}, {"lblDate", "S"}},
                            {{"Label7", "Session : "}}}},
        {"rptDesignations", {rptDesignations, "N{Designations.Designation}{StaffType.TypeName}{StaffCateg.CategName}", {{"lblDate", "S"}}, {}}},
        {"rptDutyType", {rptDutyType, "N{DutyType.DutyName}", {{"lblDate", "S"}}, {}}},
        {"rptEmergency", {rptEmergency, "N{Emergency.EmName}{ActRouts.RName}{Vehicles.VName}" + Consultant + "{Staff.ContactNo1}{Emergency.Details}",
                          {{"Label8", "D"}}, {{"Label8", "Dated : "}}}},
        {"rptEmpMain", {rptEmpMain,
                        "N{Staff.EmpName}{Staff.Fname}{Staff.Gender}{Staff.CNIC}{Staff.BPS}DD{Staff.ContactNo1}{Staff.ContactNo2}"
                        "{Designations.Designation}{Departments.DepName}{StaffCateg.CategName}{DutyType.DutyName}{Staff.Academic}{Staff.Prof}"
                        "{Staff.Speciality}D{Staff.Remarks}{Staff.DepartureRem}S{Staff.Address}",
                        {{"lblDate", "S"}}, {}}},
        {"rptEmpSal", {rptEmpSal, "MMMMMM", {{"Label5", Consultant}, {"Label6", "{Designations.Designation}"}, {"Label7", "D"}, {"Label8", "{Staff.Fname}"},
                                              {"lblDate", "S"}, {"Label25", "S"}, {"Label17", "M"}}, {}}},
        {"rptEmpSSlip", {[] { return rptEmpSSlip(); },
                         "N{Staff.EmpName}{Staff.Fname}{Staff.Gender}{Staff.CNIC}{Staff.Address}DD{Staff.BPS}{StaffCateg.CategName}"
                         "{Designations.Designation}{Staff.ContactNo1}{MonthSalary.SchSession}M{MonthSalary.Mont}CMMMMMMMMMMM",
                         {{"LbPrc", "M"}, {"LbPOth", "M"}, {"LbDAd", "M"}, {"LbDOP", "M"}, {"LbOth", "M"}, {"LbSec", "M"},
                          {"Label40", "M"}, {"lblDate", "S"}}, {}}},
        {"rptSalary", {rptSalary, "N{MonthSalary.name}MMMMMMMCMMMM{MonthSalary.Mont}", {{"Label2", "{Designations.Designation}"}, {"Label4", "S"}}, {}}},
        {"rptStaffAtt", {rptStaffAtt, "N{StaffAttendance.Name}" + QString("{StaffAttendance.D1}").repeated(31),
                         {{"lblDate", "S"}, {"Label24", "S"}, {"Label3", "S"}}, {}}},
        {"rptStaffCateg", {rptStaffCateg, "N{StaffCateg.CategName}", {{"lblDate", "S"}}, {}}},
        {"rptStaffSD", {rptStaffSD, "D{StaffSecurity.Mont}MM", {{"Label1", Consultant}, {"Label25", "S"}, {"Label7", "M"}}, {}}},
        {"rptStaffType", {rptStaffType, "N{StaffType.TypeName}{StaffCateg.CategName}", {{"lblDate", "S"}}, {}}},
        {"rptVehicles", {rptVehicles, "N{VehType.VTname}{Vehicles.RegNo}{Vehicles.VName}" + Consultant, {{"Label8", "D"}}, {{"Label8", "Date: "}}}},
        {"rptBeds", {rptBeds, "{RoomTypes.RoomType}{Rooms.RoomName}N{Beds.BedRefName}", {}, {}}},
        {"rptRoomTypes", {rptRoomTypes, "N{RoomTypes.RoomType}", {}, {}}},
        {"rptRooms", {rptRooms, "N{Rooms.RoomName}{RoomTypes.RoomType}M", {}, {}}},
        {"rptPatSpDg", {rptPatSpDg, "NS" + Charge, {}, {}}},
        {"rptEmployees", {rptEmployees, "N{Staff.EmpName}{Departments.DepName}{Designations.Designation}D{Staff.ContactNo1}{StaffCateg.CategName}",
                          {{"Label9", "{StaffCateg.CategName}"}, {"Label10", "{Designations.Designation}"}},
                          {{"Label9", " Category :"}, {"Label10", " Designation : "}}}},
        {"rptPatients", {rptPatients, "N" + PatientName + "{Patients.Gender}{Patients.PContactNo}" + PrNumber + "D" + Consultant,
                         {{"Label9", "S"}, {"Label10", Consultant}}, {{"Label10", "Consultant : "}}}},
        {"rptTestAmount", {rptTestAmount, "D{PAccount.PRNO}" + PatientName + Consultant + "MMM",
                           {{"Label6", "S"}, {"Label15", Consultant}, {"lblDate", "S"}}, {{"Label15", "Consultant :"}}}},
        {"rptCompSale", {rptCompSale, "N" + CompanyName + "MM", {{"Label17", "S"}}, {}}},
        {"rptSale", {rptSale, "DNS{Invoice.Code}{Invoice.Name}QQMMMS", saleCaptions, salePrefixes}},
        {"rptSale2", {rptSale2, "S{Invoice.Code}{Invoice.Name}QQMMM", saleCaptions, salePrefixes}},
        {"rptSaleInvSum", {rptSaleInvSum, "SNDS" + Consultant + "MMM", {{"Label17", "S"}, {"Label14", Consultant}}, {{"Label14", "Doctors : "}}}},
        {"rptEQPurch", {rptEQPurch, "DN{EQAssets.FAName}QNN", {{"lblDate", "S"}, {"lblSub", "{EQAssets.FAName}"}}, {{"lblSub", "Item Name : "}}}},
        {"rptEQTransaction", {rptEQTransaction, "DN{EQAssets.FAName}QNN{EQSections.SectionName}", {{"lblDate", "S"}, {"lblSub", "{EQAssets.FAName}"}},
                              {{"lblSub", "Item Name : "}}}},
        {"rptEquipments", {rptEquipments, "N{EQAssets.FAName}{EQAssets.FDesc}QQQQ", {{"lblDate", "S"}, {"lblSub", "S"}}, {}}},
        {"rptSecEquipment", {rptSecEquipment, "N{EQAssets.FAName}{EQAssets.FDesc}QQQQ", {{"lblDate", "S"}, {"lblSub", "{EQSections.SectionName}"}},
                             {{"lblSub", "Section : "}}}},
        {"rptStUnitPosition", {rptStUnitPosition, "ND{GenSummary.A1}N{GenSummary.Details}QQQQ", {{"Label14", ItemName}, {"Label15", "S"}, {"lblClosing", "S"}},
                               {{"Label14", "Item : AMX-500 / "}}}},
        {"rptStockAll", {rptStockAll, cardCodes + "RRPRQQM", {{"Label14", CompanyName}, {"Label15", "S"}}, stockPrefixes}},
        {"rptStockIssue", {rptStockIssue, "DN{IssueDet.Code}{IssueDet.Name}{IssueDet.Batch}Q", {{"Label14", "{IssuePoints.IssName}"}, {"Label15", "S"}},
                           {{"Label14", "To section : "}}}},
        {"rptStockPosition", {rptStockPosition, "ND{GenSummary.A1}N{GenSummary.Details}QQQ", {{"Label14", ItemName}, {"Label15", "S"}},
                              {{"Label14", "Item : AMX-500 / "}}}},
        {"rptStockPurch", {rptStockPurch, "DN{Purchase.Code}{Purchase.Name}{Purchase.Batch}QM", stockCaptions, stockPrefixes}},
        {"rptStockSale", {rptStockSale, "DN{Invoice.Code}{Invoice.Name}{Invoice.Batch}QQM", stockCaptions, stockPrefixes}},
        {"rptDaysFChem", {rptDaysFChem, "N{StockIssued.Code}{StockIssued.Name}QQQQQ", {}, {}}},
        {"rptPNRep", {rptPNRep, "{TMain.CODE}{TMain.NAME}QQQPP", {}, {}}},
        {"rptSaleMod", {rptSaleMod, "{TMain.CODE}{TMain.NAME}QQ", {}, {}}},
        {"rptTestDetails2", {rptTestDetails2, PrNumber + "N" + PatientName + "{General.Des}", {}, {}}},
        {"rptTestPrice", {rptTestPrice, "{TestRepHeading.HeadName}{TMain.POP}{TMain.CODE}{TMain.NAME}R", {}, {}}},
        {"rptTestSummary", {rptTestSummary, "{TMain.CODE}{TMain.NAME}QQQPPN", {}, {}}},
        {"rptPatientAdmnStat", {rptPatientAdmnStat, "ND" + PrNumber + "N" + PatientName + "{Patients.Gender}{Patients.PContactNo}SD",
                                {{"lblCaption", "S"}, {"lblDate", "S"}}, {}}},
        {"rptAdmPatAcc1", {rptAdmPatAcc1, Charge + "MMM", {{"Label3", PatientName}, {"Label2", Consultant}}, {}, {{"Grp", Title}}}},
        {"rptConsulAcc", {rptConsulAcc, "{General.Details}QM", {{"Label1", Consultant}, {"Label2", "{Designations.Designation}"}, {"Label11", "N"},
                                                               {"lblDate", "S"}}, {}, {{"A1", Title}}}},
        {"rptAdmPatAcc2", {rptAdmPatAcc2, "{TempAAAA.PRNO}D{TempAAAA.Details}MMM", {}, {}, {{"GName", "{TempAAAA.GName}"}}}},
        {"rptOPDPatAcc", {rptOPDPatAcc, "NS" + PatientName + Consultant + "MMM", {}, {}}},
        {"rptAccSessions", {rptAccSessions, "NDSDS{AccSessions.DepName}{AccSessions.RecName}M" + UserName,
                            {{"Label3", "{AccSessions.SecName}"}, {"lblDate", "S"}}, {}}},
        {"rptAdmPatAcc", {rptAdmPatAcc, "{Invoice.Code}{Invoice.Name}QMMM",
                          {{"Label3", PatientName}, {"Label2", Consultant}, {"Function4", "M"}, {"Function5", "M"}, {"Function6", "M"}}, {},
                          {{"Grp", Title}, {"Details", Charge}, {"Amt", "M"}, {"DSC", "M"}, {"TAmount", "M"}, {"MNet", "M"}, {"MProfit", "M"},
                           {"MNet2", "M"}, {"GAmt", "M"}, {"GDsc", "M"}, {"GNet", "M"}}}},
        {"rptPatTest", {rptPatTest, "NND{TMain.NAME}{THeading.Heading}{TDes.DES}{LabTest.Result}", visitCaptions, {}}},
        {"rptScRep1", {rptScRep1, "N" + PrNumber + PatientName + "{Patients.Gender}{Departments.DepName}DDSMMS", {{"lblDate", "S"}, {"lblPosition", "S"}}, {}}},
        {"rptScRep2", {rptScRep2, "NN" + PrNumber + PatientName + "{Patients.CNIC}{Patients.PContactNo}DD{PHistory.TrtName}",
                       {{"lblDate", "S"}, {"lblStatus", "S"}, {"lblRange", "S"}}, {}}},
        {"rptScRepDet", {[] { return rptScRepDet(false); }, Title + Charge + "M", {{"lblDate", "S"}, {"lblDSH", "M"}, {"lblHSP", "M"}, {"lblProfit", "M"}}, {},
                         {{"PRNo", PrNumber}, {"PName", PatientName}, {"EmpName", Consultant}, {"TrtName", "{PHistory.TrtName}"}, {"CaseAmt", "M"},
                          {"DedP", "P"}, {"NetCaseAmt", "M"}}}},
        {"rptMulti", {rptMulti, "{TDes.DES}{LabTest.Result}{TDes.UNIT}{TDes.Range}", groupedCardCaptions, resultCardPrefixes,
                      {{"Heading", "{THeading.Heading}"}}}},
        {"rptSingle", {rptSingle, "{TDes.DES}{LabTest.Result}", groupedCardCaptions, resultCardPrefixes, {{"Heading", "{THeading.Heading}"}}}},
        {"rptTestM", {rptTestM, "{TDes.DES}{LabTest.Result}{TDes.Range}{TDes.UNIT}", resultCardCaptions, resultCardPrefixes,
                      {{"HeadName", "{TestRepHeading.HeadName}"}}}},
        {"rptTestMLR", {rptTestMLR, "{TDes.DES}{LabTest.Result}{TDes.Range}", resultCardCaptions, resultCardPrefixes,
                        {{"HeadName", "{TestRepHeading.HeadName}"}}}},
        {"rptTestImage", {[] { return rptTestImage(QImage(40, 30, QImage::Format_RGB32)); }, "", {{"Label1", "{TestImages.PRNO}"}}, {}, {}, false}},
        {"rptTestDetails", {rptTestDetails, "ND" + PatientName + "{PHistory.Age}{Patients.Gender}" + Consultant + "N{TMain.NAME}",
                            {{"lblCaption1", "S"}, {"lblCaption2", "S"}}, {}}},
        {"rptDeathCert", {rptDeathCert, "{Info.Valu}", deathCertCaptions, {}}},
        {"rptRecThermOPD", {rptRecThermOPD, Charge + "M", rollReceiptCaptions, {}}},
        {"rptSplDg", {rptSplDg, "{TempLabAcc.AccTitle}M", rollReceiptCaptions, {}}},
        {"rptBCThermal", {rptBCThermal, cardCodes, {{"LbName", "{Info.Valu}"}}, {}, {{"Typ", "S"}}, false}},
        {"rptTBC2", {rptTBC2, cardCodes + cardCodes, {{"LbName1", "{Info.Valu}"}, {"LbName2", "{Info.Valu}"}}, {}, {{"F1", "S"}, {"B1", "S"}}, false}},
        {"rptTBC3", {rptTBC3, cardCodes + cardCodes + cardCodes, {{"LbName1", "{Info.Valu}"}, {"LbName2", "{Info.Valu}"}, {"LbName3", "{Info.Valu}"}}, {},
                     {{"F1", "S"}, {"B1", "S"}, {"D1", "S"}}, false}},
    };
}

// A layout filled as its caller would, over two rows (the long one and a short one), with what
// each control was given to print.
struct Filled {
    // The rendered pages, from which each check reads the printed texts and their boxes.
    report::Document doc;
    // Holds only values of text kinds, with their prefix. Figures are left out because
    // nothingIsCut() checks them differently: any control absent from this map must print without
    // an ellipsis.
    QMap<QString, QString> texts;  // control -> the text the callers or the data put into it (the first row's)
};

// Works in four steps whose order matters: the letterhead, the captions, one table of two rows
// covering each column the layout reads, and last the binding of the detail boxes. Only then is
// the layout rendered. It throws when the sample and the layout disagree, so a box added to a
// layout makes its test fail until the sample is brought up to date.
Filled renderLong(const Sample &s) {
    Filled out;
    report::Layout layout = s.make();
    // The hospital's lines are kept in Info.Valu, one row each.
    const QString hospitalLine = sample("{Info.Valu}").toString();
    // The letterhead's controls can stand in any section, so all of them are searched. Layouts
    // that have none are left as they are.
    for (report::Section &section : layout.sections())
        for (report::Control &c : section.controls()) {
            // Compared in lower case because the layouts do not all spell these names with the
            // same capitals. The recorded key keeps the control's own spelling, which is the one
            // the rendered texts carry.
            const QString name = c.name.toLower();
            if (name != "lbsc" && name != "lbadr" && name != "lbph") continue;
            c.caption = hospitalLine;
            out.texts.insert(c.name, hospitalLine);
        }
    for (auto it = s.captions.cbegin(); it != s.captions.cend(); ++it) {
        const QString kind = it.value();
        const QVariant v = sample(kind);
        // Callers hand over finished text, so amounts and dates are formatted here as they would
        // be: 9999999.99 with two decimals, and 31-Dec-2026. The remaining kinds are plain numbers
        // or text already.
        const QString text = kind == "M" ? report::formatValue(v, "0.00") : kind == "D" ? v.toDate().toString("dd-MMM-yyyy") : v.toString();
        // A label without a prefix gets an empty one from value(). With one, "Company : " is
        // followed by the name at full length, so the caption is longer than its column.
        layout.control(it.key()).caption = s.prefixes.value(it.key()) + text;
        // The prefix is recorded as well, since the words and the value are drawn as a single text
        // and have to be found as such.
        if (isText(kind)) out.texts.insert(it.key(), s.prefixes.value(it.key()) + text);
    }

    // Detail boxes bound by position get columns of their own; boxes bound by name and the
    // totals read the columns they name.
    report::Table table;
    // The two rows grow together with the table's column names. Each place that adds a column must
    // add one value to both, or the values after it would land under the wrong names.
    QVariantList first, second;
    QStringList positional;
    const QStringList detail = kinds(s.detail);
    int k = 0;
    // The controls are visited in stored order, the same order in which the sample lists its
    // kinds, so the two are matched by counting.
    for (const report::Control &c : layout.section(report::sections::Detail).controls()) {
        // Lines, labels and other drawings in the detail take no data and must not use up a kind.
        if (c.kind != report::Kind::TextBox) continue;
        // Checked before the list is read, so a box beyond the last kind gives a clear message
        // instead of an index out of range.
        if (k >= detail.size()) throw std::runtime_error("the sample's kinds do not match the detail's text boxes");
        const QString kind = detail.at(k++);
        // The counter has already moved on, so the first box without a column of its own gets C1.
        // A number is used up by bound boxes too, so the generated names can have gaps but never
        // repeat.
        const QString column = c.field.isEmpty() ? QStringLiteral("C%1").arg(k) : c.field;
        if (c.field.isEmpty()) positional << column;
        table.columns << column;
        first << sample(kind);
        second << small(kind);
        // Records the first row's value only; the second row's "x" is too short to be worth
        // looking for.
        if (isText(kind)) out.texts.insert(c.name, first.last().toString());
    }
    // The check inside the loop finds too few kinds, and this one finds too many, for instance
    // after a box was removed from the layout.
    if (k != detail.size()) throw std::runtime_error("the sample's kinds do not match the detail's text boxes");
    for (const report::Section &section : layout.sections())
        for (const report::Control &c : section.controls()) {
            // Skips columns that are already supplied, either by the detail or by an earlier
            // control in this pass. A total over a detail column therefore adds up the values
            // given there.
            if (c.field.isEmpty() || table.indexOf(c.field) >= 0) continue;
            // A sum reads an amount by its nature. For other controls the sample has to say what
            // the column holds, and an empty answer is treated as an omission in the sample.
            const QString kind = c.kind == report::Kind::Sum ? QStringLiteral("M") : s.fields.value(c.field);
            if (kind.isEmpty()) throw std::runtime_error(("the sample gives no kind of " + c.field).toStdString());
            table.columns << c.field;
            first << sample(kind);
            second << small(kind);
            // Sums and other kinds of control that name a column are not searched for by text;
            // only a text box shows the column's value as it is.
            if (isText(kind) && c.kind == report::Kind::TextBox) out.texts.insert(c.name, first.last().toString());
        }
    // The long row goes first and the short one second, so the totals and whatever follows the
    // long row are also pushed down by its full height.
    table.append(first);
    table.append(second);
    // When each detail box names its own column there is nothing left to bind by position, and the
    // layout is rendered as it stands.
    if (!positional.isEmpty()) {
        // The runner binds the k-th box to column k; the named columns come after them.
        QStringList columns = positional;
        for (const QString &c : table.columns)
            if (!positional.contains(c)) columns << c;
        // Passes the reordered names and not the table's own order. With a detail of one unnamed
        // box, one box on "Details" and another unnamed box, the table holds C1, Details, C3,
        // while the binding is given C1, C3, Details.
        frame::BindDetail(layout, columns);
    }
    // Rendered directly, without a request or a database, so the captions set above are what is
    // drawn.
    out.doc = report::render(layout, report::Data(table));
    return out;
}

}  // namespace

// Both tests render in memory and judge the placed texts; the second also goes through a PDF.
// m_temp has to stay above m_dir, because members are initialised in the order they are declared
// and m_dir reads the temporary path.
class TestLongValues : public QObject {
    Q_OBJECT
    QTemporaryDir m_temp;
    // WELKARA_REPORT_SAMPLES=<folder> keeps the printed samples there, to look at them.
    QDir m_dir{qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES") ? qEnvironmentVariable("WELKARA_REPORT_SAMPLES") : m_temp.path()};

private slots:
    void nothingIsCut_data() {
        QTest::addColumn<QString>("layout");
        // The map's keys come sorted, so the data rows run in alphabetical order, and a single
        // layout can be run by giving its name on the command line.
        for (const QString &name : samples().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void nothingIsCut() {
        QFETCH(QString, layout);
        // A copy of the entry, taken because samples() builds a new map on each call and this one
        // is gone after the statement.
        const Sample sample = samples().value(layout);
        const Filled filled = renderLong(sample);
        const report::Document &doc = filled.doc;
        // The file is written before anything is judged, so the print can be looked at even when
        // the checks below fail.
        if (qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES")) report::writePdf(doc, m_dir.filePath(layout + ".pdf"));
        // Taken from a newly made layout, as renderLong() keeps its own to itself. The foot margin
        // is checked on sheets only; a roll has no fixed end to run past. The extra 0.01 mm
        // absorbs rounding in the positions.
        const report::PageSetup paper = sample.make().page();
        // Faults are gathered over the whole document and reported together, so one run shows
        // every text that is cut instead of only the first.
        QStringList faults;
        // Both counts guard against passing for nothing: a document that printed no text, or no
        // total, would have no faults either. Totals are recognised with their commas removed, as
        // 9999999.99 or, where the format has no decimals, rounded up to 10000000.
        int texts = 0, totals = 0;
        for (const report::Page &page : doc.pages) {
            for (const report::Primitive &p : page.items) {
                // Lines and pictures have no text to lose, and an empty text takes no room, so
                // neither is counted or measured.
                if (p.kind != report::Primitive::Kind::Text || p.text.isEmpty()) continue;
                ++texts;
                // An empty answer means the text fits its box; otherwise it is the description of
                // the fault, ready for the list.
                if (const QString cut = testsupport::cutAtItsBox(p); !cut.isEmpty()) faults << cut;
                // Figures may be drawn smaller to fit, but not below this size. Without the limit
                // a total could count as whole while being too small to read.
                if (p.font.size < report::NumberLeastSize) faults << QStringLiteral("%1 \"%2\" at %3 pt").arg(p.control, p.text).arg(p.font.size);
                // A caption the layout gives is drawn to hold its text: never cut short.
                if (p.elided && !filled.texts.contains(p.control)) faults << QStringLiteral("%1 \"%2\" is cut short").arg(p.control, p.text);
                // On its sheet, above the foot margin.
                if (paper.kind != report::PageSetup::Kind::Roll && p.rect.bottom() > page.size.height() - paper.bottom + 0.01)
                    faults << QStringLiteral("%1 \"%2\" runs off its page (%3 mm)").arg(p.control, p.text).arg(p.rect.bottom(), 0, 'f', 1);
                // Every total is the whole 9,999,999.99, in the form its format gives.
                if (QString(p.text).remove(u',').contains(QRegularExpression("^(9999999\\.99|10000000)$"))) ++totals;
            }
            // Neighbours can be compared only within one page, so this is done for each page after
            // its single texts have been looked at.
            faults << testsupport::overprinted(page);
        }
        // The texts are searched through the whole document, because a long one may be spread over
        // several lines or pages. An ellipsis is accepted here, for bands that cannot grow;
        // captions of the layout itself were held to the stricter rule above.
        for (auto it = filled.texts.cbegin(); it != filled.texts.cend(); ++it) faults << testsupport::printedWhole(doc, it.key(), it.value(), testsupport::Ellipsis::Allowed);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // With a letterhead there must be more than five texts, which a page with only its heading
        // lines would not reach. Labels and the picture need just one.
        QVERIFY(texts > (sample.letterhead ? 5 : 0));
        // A total is asked for only when the detail has an amount. The list is compared kind by
        // kind, so the capital M inside "{TMain.NAME}" does not count, and a layout such as
        // rptDepartments passes without one.
        QVERIFY(totals > 0 || !kinds(sample.detail).contains("M"));
    }

    // The issue's card: a grand total that lost its leading digit prints whole on paper.
    void theCardsTotalPrintsWholeOnPaper_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("shown");
        // The name of the data row has the separators for reading; the card itself prints the
        // total without them, as the second value says.
        QTest::newRow("1,527,104.23") << 1527104.23 << "1527104.23";
        QTest::newRow("9,999,999.99") << Total << "9999999.99";
    }
    void theCardsTotalPrintsWholeOnPaper() {
        QFETCH(double, total);
        QFETCH(QString, shown);
        report::Layout card = reports::rptPurch();
        // The nine columns stand in the order of the card's detail boxes, since they are bound by
        // position below.
        report::Table t({"SNO", "Code", "Name", "TP", "qty", "Bon", "Disc", "STax", "Net"});
        // With a single row the total is that row's net amount, so the figure expected on paper is
        // exactly the one passed in.
        t.append({1, "AMX", "Muhammad Abdul Rehman Siddiqui", 90, 10, 2, 10, 1.5, total});
        // Must come before rendering: the detail boxes name no columns of their own, and this call
        // ties the first to SNO, the second to Code and so on.
        frame::BindDetail(card, t.columns);
        const report::Document doc = report::render(card, report::Data(t));
        // Refers to the text inside the rendered document, which has to stay alive and unchanged
        // while it is used.
        const report::Primitive &sum = *doc.items("Function1").first();
        QCOMPARE(sum.text, shown);
        // Compared with the size the layout gives the control, which shows that the total was
        // really too wide for its box and was fitted by shrinking.
        QVERIFY(sum.font.size < card.control("Function1").font.size);  // drawn smaller, not cut
        QVERIFY(!sum.elided && testsupport::cutAtItsBox(sum).isEmpty());
        // The figure is part of the file name, so the two data rows do not overwrite each other
        // when the samples are kept in a folder.
        const QString file = m_dir.filePath(QStringLiteral("card-%1.pdf").arg(shown));
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        // The figure is escaped because its decimal point would otherwise match any character.
        // Looking for it straight after the caption makes sure that the total is meant, since the
        // row's net amount shows the same number.
        QVERIFY2(text.contains(QRegularExpression("T\\s*O\\s*T\\s*A\\s*L\\s*:\\s+" + QRegularExpression::escape(shown))), qPrintable(text));
    }
};

QTEST_MAIN(TestLongValues)
#include "tst_longvalues.moc"
