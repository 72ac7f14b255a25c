// Every printed layout filled with the longest values it meets: a long hospital name and
// address on the letterhead, long names of patients, suppliers and items, and amounts and
// totals of 9,999,999.99. Read through the rendered pages (each text with its box, its font and
// its measured width), no text runs past its box or is cut at it and every figure prints
// whole; one card is printed to PDF and read back.
#include <QFontMetricsF>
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
#include "support/pdftext.h"

namespace {

const QString HospitalName = QStringLiteral("AL-NOOR CHARITABLE TRUST HOSPITAL & RESEARCH CENTRE");
const QString HospitalAddress = QStringLiteral("Plot 14-B, Main Boulevard, Gulberg III, near Liberty Chowk, Lahore");
const QString HospitalPhone = QStringLiteral("Ph: 042-35761234, 042-35761235, 0300-1234567");
const QString LongName = QStringLiteral("Muhammad Abdul Rehman Siddiqui");  // 30 characters
const double Total = 9999999.99;

// What a value holds, one letter per bound text box or caption:
//   M an amount (9,999,999.99 on the first row, so that every total is 9,999,999.99)
//   R a price (99,999.99), P a discount or tax rate (99.99), Q a quantity (99,999)
//   N a number or code, S a short text, D a date, C a count of days (31), L a one-letter mark,
//   K a PR number, I a CNIC number, F a telephone number
//   T a long name, W a long note (wrapped boxes), H a head of the chart of accounts
QVariant sample(QChar kind) {
    switch (kind.unicode()) {
    case 'M': return Total;
    case 'R': return 99999.99;
    case 'P': return 99.99;
    case 'Q': return 99999;
    case 'N': return 123456;
    case 'S': return QStringLiteral("AMX-500");
    case 'D': return QDate(2026, 12, 31);
    case 'C': return 31;
    case 'L': return QStringLiteral("P");
    case 'K': return QStringLiteral("202612-99999");
    case 'I': return QStringLiteral("35202-1234567-1");
    case 'F': return QStringLiteral("0300-1234567");
    case 'T': return LongName;
    case 'H': return QStringLiteral("Operating Expenses");
    case 'W': return (LongName + u' ').repeated(12).trimmed();
    default: break;
    }
    return {};
}

// The second row: nothing to add to the totals.
QVariant small(QChar kind) {
    switch (kind.unicode()) {
    case 'M': case 'R': case 'P': case 'Q': case 'N': case 'C': return 0;
    case 'D': return QDate(2026, 1, 1);
    default: return QStringLiteral("x");
    }
}

struct Sample {
    std::function<report::Layout()> make;
    QString detail;                  // kinds of the bound text boxes, in stored order
    QMap<QString, QString> captions;  // labels the callers fill, with their kinds
    QMap<QString, QString> prefixes;  // text the callers put before the value
    QMap<QString, QString> fields = {};  // kinds of named columns read outside the detail (a long name when not given)
    bool letterhead = true;              // labels and the test picture print none
};

report::Layout priceList() {
    return reports::rptTestPriceGroup({}, {}, {}, QStringLiteral("Heading"), {"SrNo", "ExpName", "Amount"}, QDate(2026, 12, 31)).layout;
}

const QMap<QString, QString> receiptCaptions{{"Label7", "T"}, {"Label25", "T"}, {"Label14", "N"}, {"Label15", "S"},
                                             {"Label8", "S"}, {"Label16", "T"}, {"Label18", "M"}, {"Label36", "M"}};
const QMap<QString, QString> purchaseReportCaptions{{"Label13", "T"}, {"Label14", "T"}, {"Label16", "T"}, {"Label18", "M"}};
const QMap<QString, QString> purchaseReportPrefixes{{"Label13", "Company : "}, {"Label14", "Supplier : "}, {"Label16", "Name : "}};
const QMap<QString, QString> visitCaptions{{"LbName", "T"}, {"LbPhNo", "S"}, {"LbAge", "S"}, {"LbGender", "S"}, {"LbDate", "S"},
                                           {"LbRef", "T"}, {"LbWt", "S"}, {"LbBlood", "S"}, {"LbConsult", "T"}, {"LbDep", "T"},
                                           {"LbAddress", "T"}, {"Label4", "T"}, {"Label2", "T"}, {"Label3", "T"},
                                           {"Label10", "S"}, {"Label11", "S"}};

// A result card's title block, signature and remarks as the print action fills them.
const QMap<QString, QString> resultCardCaptions{{"lblLabNo", "N"}, {"lblPDate", "S"}, {"lblPName", "T"}, {"lblAge", "S"},
                                                {"lblGender", "S"}, {"lblRefBy", "T"}, {"lblReqTests", "W"}, {"lblDonor", "T"},
                                                {"lblUser", "T"}, {"lblRemarks", "W"}};
const QMap<QString, QString> resultCardPrefixes{{"lblUser", "Name : "}};
const QMap<QString, QString> groupedCardCaptions = [] {
    QMap<QString, QString> c = resultCardCaptions;
    c.insert("lblGroup", "T");
    return c;
}();

// The head of a visit's roll receipt, as the receipt of an admission's tests fills it.
const QMap<QString, QString> rollReceiptCaptions{{"Label12", "K"}, {"Label13", "S"}, {"Label14", "S"}, {"Label16", "T"},
                                                 {"Label17", "S"}, {"Label18", "S"}, {"Label19", "F"}, {"Label15", "T"}};

const QMap<QString, QString> deathCertCaptions{{"Label1", "K"}, {"Label14", "T"}, {"Label15", "T"}, {"Label16", "S"}, {"Label17", "I"},
                                               {"Label18", "D"}, {"Label19", "D"}, {"Label20", "S"}, {"Label21", "T"}, {"Label22", "S"},
                                               {"Label23", "S"}, {"Label24", "W"}, {"Label26", "D"}};

// The statement: the visit's rows, both heading blocks, the bed, the reporting date, the balance.
const QMap<QString, QString> statementCaptions = [] {
    QMap<QString, QString> c = visitCaptions;
    for (const char *line : {"Label9", "Label10", "Label11", "Label29"}) c.insert(line, "T");
    c.insert("lblDate", "S");
    c.insert("Label27", "M");
    return c;
}();

QMap<QString, Sample> samples() {
    using namespace reports;
    return {
        {"rptBank", {rptBank, "NTSST", {}, {}}},
        {"rptBankStat", {rptBankStat, "NDTMMMS", {{"Label11", "T"}}, {}}},
        {"rptExp", {rptExp, "NDTMMMS", {{"Label11", "T"}}, {}}},
        {"rptExpH", {rptExpH, "NT", {}, {}}},
        {"rptGenExp", {rptGenExp, "NNTM", {{"Label6", "T"}}, {}}},
        {"rptCashTrans", {rptCashTrans, "DTMM", {{"Label3", "M"}, {"Label10", "M"}, {"Label5", "D"}},
                          {{"Label3", "Opening Balance : "}, {"Label10", "Closing Balance : "}, {"Label5", "From : 31-Dec-2026  To:"}}}},
        {"rptAccTransRep", {rptAccTransRep, "NTDTMNT", {{"Label9", "D"}, {"Label10", "T"}},
                            {{"Label9", "From : 31-December-2026 To : "}, {"Label10", "Account : "}}}},
        {"rpt_trialbalance", {rpt_trialbalance, "TNMM", {{"lbl_dr", "M"}, {"lbl_cr", "M"}, {"lbl_date", "D"}},
                              {{"lbl_date", "From: 01-Jan-2026 To: "}}}},
        {"rpt_incomestmt", {rpt_incomestmt, "TM", {{"lbl_trevenue", "M"}, {"lbl_texpense", "M"}, {"lbl_net", "M"}, {"lbl_date", "D"}}, {}}},
        {"rpt_balancesheet", {rpt_balancesheet, "TMM", {{"lbl_tasset", "M"}, {"lbl_tliability", "M"}, {"lbl_tcapital", "M"}, {"lbl_lc", "M"},
                                                         {"lbl_date", "D"}}, {}}},
        {"rptInvTherm1", {rptInvTherm1, "WRQQPM", receiptCaptions, {}}},
        {"rptInvThermSR", {rptInvThermSR, "WRQQPM", receiptCaptions, {}}},
        {"rptTestPriceGroup", {priceList, "NTM", {}, {}}},
        {"rptTranDetails", {rptTranDetails, "NNHTDTMMS", {}, {}}},
        {"PartyDetail", {PartyDetail, "DNWMMM", {{"Label11", "T"}, {"Label7", "M"}}, {{"Label7", "Final Balance Rs : "}}}},
        {"rptCompany", {rptCompany, "NTTSS", {}, {}}},
        {"rptIssuePoint", {rptIssuePoint, "NTT", {}, {}}},
        {"rptPurch", {rptPurch, "NSTRQQPRM", {{"Label7", "T"}, {"Label14", "N"}, {"Label15", "S"}, {"Label21", "S"}}, {{"Label7", "1234 / "}}}},
        {"rptPurchRet", {rptPurchRet, "NSTRQQPRM", {{"Label7", "T"}, {"Label14", "N"}, {"Label15", "S"}}, {{"Label7", "1234 / "}}}},
        {"rptPurchRep", {rptPurchRep, "DNSTQPM", purchaseReportCaptions, purchaseReportPrefixes}},
        {"rptPurchRep2", {rptPurchRep2, "STQM", purchaseReportCaptions, purchaseReportPrefixes}},
        {"rptSupp", {rptSupp, "NTTSM", {}, {}}},
        {"rptSuppBal", {rptSuppBal, "NTTMMM", {}, {}}},
        {"rptDepartments", {rptDepartments, "NT", {}, {}}},
        {"rptParchi1", {rptParchi1, "WWWW", visitCaptions, {}}},
        {"rptParchi2", {rptParchi2, "TM", visitCaptions, {}}},
        {"rptParchi3", {rptParchi3, "TM", {{"LbName", "T"}, {"LbPrNo", "S"}, {"LbDate", "S"}, {"LbConsult", "T"}, {"LbDep", "T"}}, {}}},
        {"rptPAccounts", {rptPAccounts, "DTMMMM", statementCaptions, {}}},
        {"rptRecTherm", {rptRecTherm, "TM", {{"Label12", "S"}, {"Label13", "S"}, {"Label14", "S"}, {"Label16", "T"}, {"Label17", "S"},
                                             {"Label18", "S"}, {"Label19", "S"}, {"Label15", "T"}, {"Label24", "T"}, {"Label20", "S"},
                                             {"Label21", "S"}}, {{"Label20", "Lab # : "}, {"Label21", "PID # : "}}}},
        {"rptGenReceipt", {rptGenReceipt, "WM", {{"Label12", "S"}, {"Label14", "S"}, {"Label16", "T"}, {"Label17", "S"}, {"Label18", "S"},
                                                 {"Label19", "S"}, {"Label15", "T"}}, {}}},
        {"rptIssue", {rptIssue, "NSTQ", {{"LbPoint", "T"}, {"LbIssNo", "N"}, {"LbDate", "S"}}, {}}},
        {"rptStock", {rptStock, "STRRPRQM", {{"Label14", "T"}}, {}}},
        {"rptStockExpiry", {rptStockExpiry, "TSTSDQ", {{"Label14", "T"}}, {}}},
        {"rptStockIssued", {rptStockIssued, "STRRRQQQM", {{"Label14", "T"}}, {}}},
        {"rptStockOrder", {rptStockOrder, "STQQ", {{"Label14", "T"}}, {}}},
        {"rptActRouts", {rptActRouts, "NSSSTS", {{"Label8", "D"}}, {{"Label8", "Dated : "}}}},
        {"rptAdv", {rptAdv, "NSDMMMN", {{"Label15", "T"}, {"lblDate", "S"}}, {{"Label15", "Employee : 123456 / "}}}},
        {"rptCalHolidays", {rptCalHolidays, "NTDDS", {{"Label7", "S"}, {"lblDate", "S"}}, {{"Label7", "Session : "}}}},
        {"rptDesignations", {rptDesignations, "NTTT", {{"lblDate", "S"}}, {}}},
        {"rptDutyType", {rptDutyType, "NT", {{"lblDate", "S"}}, {}}},
        {"rptEmergency", {rptEmergency, "NTSSTSW", {{"Label8", "D"}}, {{"Label8", "Dated : "}}}},
        {"rptEmpMain", {rptEmpMain, "NTTSSNDDSSTTTTTTTDTTST", {{"lblDate", "S"}}, {}}},
        {"rptEmpSal", {rptEmpSal, "MMMMMM", {{"Label5", "T"}, {"Label6", "T"}, {"Label7", "D"}, {"Label8", "T"}, {"lblDate", "S"},
                                          {"Label25", "S"}, {"Label17", "M"}}, {}}},
        {"rptEmpSSlip", {[] { return rptEmpSSlip(); }, "NTTSSTDDNTTSSMSCMMMMMMMMMMM",
                         {{"LbPrc", "M"}, {"LbPOth", "M"}, {"LbDAd", "M"}, {"LbDOP", "M"}, {"LbOth", "M"}, {"LbSec", "M"},
                          {"Label40", "M"}, {"lblDate", "S"}}, {}}},
        {"rptSalary", {rptSalary, "NTMMMMMMMCMMMMS", {{"Label2", "T"}, {"Label4", "S"}}, {}}},
        {"rptStaffAtt", {rptStaffAtt, "NT" + QString(31, u'L'), {{"lblDate", "S"}, {"Label24", "S"}, {"Label3", "S"}}, {}}},
        {"rptStaffCateg", {rptStaffCateg, "NT", {{"lblDate", "S"}}, {}}},
        {"rptStaffSD", {rptStaffSD, "DSMM", {{"Label1", "T"}, {"Label25", "S"}, {"Label7", "M"}}, {}}},
        {"rptStaffType", {rptStaffType, "NTT", {{"lblDate", "S"}}, {}}},
        {"rptVehicles", {rptVehicles, "NSSST", {{"Label8", "D"}}, {{"Label8", "Date: "}}}},
        {"rptBeds", {rptBeds, "TTST", {}, {}}},
        {"rptRoomTypes", {rptRoomTypes, "NT", {}, {}}},
        {"rptRooms", {rptRooms, "NTTM", {}, {}}},
        {"rptPatSpDg", {rptPatSpDg, "NST", {}, {}}},
        {"rptEmployees", {rptEmployees, "NTSSDSS", {{"Label9", "T"}, {"Label10", "T"}}, {}}},
        {"rptPatients", {rptPatients, "NTSSKDT", {{"Label9", "T"}, {"Label10", "T"}}, {}}},
        {"rptTestAmount", {rptTestAmount, "DKTTMMM", {{"Label6", "T"}, {"Label15", "T"}, {"lblDate", "S"}}, {}}},
        {"rptCompSale", {rptCompSale, "NTMM", {{"Label17", "S"}}, {}}},
        {"rptSale", {rptSale, "DNLSTQQMMMS", {{"Label17", "S"}, {"Label14", "T"}, {"Label13", "T"}, {"Label16", "T"}},
                     {{"Label14", "Doctors : "}, {"Label13", "Company : "}, {"Label16", "Name : "}}}},
        {"rptSale2", {rptSale2, "LSTQQMMM", {{"Label17", "S"}, {"Label14", "T"}, {"Label13", "T"}, {"Label16", "T"}},
                      {{"Label14", "Doctors : "}, {"Label13", "Company : "}, {"Label16", "Name : "}}}},
        {"rptSaleInvSum", {rptSaleInvSum, "LNDSTMMM", {{"Label17", "S"}, {"Label14", "T"}}, {{"Label14", "Doctors : "}}}},
        {"rptEQPurch", {rptEQPurch, "DNTQNN", {{"lblDate", "S"}, {"lblSub", "T"}}, {}}},
        {"rptEQTransaction", {rptEQTransaction, "DNTQNNT", {{"lblDate", "S"}, {"lblSub", "T"}}, {}}},
        {"rptEquipments", {rptEquipments, "NTTQQQQ", {{"lblDate", "S"}, {"lblSub", "T"}}, {}}},
        {"rptSecEquipment", {rptSecEquipment, "NTTQQQQ", {{"lblDate", "S"}, {"lblSub", "T"}}, {}}},
        {"rptStUnitPosition", {rptStUnitPosition, "NDSNTQQQQ", {{"Label14", "T"}, {"Label15", "T"}, {"lblClosing", "T"}}, {}}},
        {"rptStockAll", {rptStockAll, "STRRPRQQM", {{"Label14", "T"}, {"Label15", "T"}}, {}}},
        {"rptStockIssue", {rptStockIssue, "DNSTSQ", {{"Label14", "T"}, {"Label15", "T"}}, {}}},
        {"rptStockPosition", {rptStockPosition, "NDSNTQQQ", {{"Label14", "T"}, {"Label15", "T"}}, {}}},
        {"rptStockPurch", {rptStockPurch, "DNSTSQM", {{"Label14", "T"}, {"Label15", "T"}}, {}}},
        {"rptStockSale", {rptStockSale, "DNSTSQQM", {{"Label14", "T"}, {"Label15", "T"}}, {}}},
        {"rptDaysFChem", {rptDaysFChem, "NSTQQQQQ", {}, {}}},
        {"rptPNRep", {rptPNRep, "STQQQPP", {}, {}}},
        {"rptSaleMod", {rptSaleMod, "STQQ", {}, {}}},
        {"rptTestDetails2", {rptTestDetails2, "KNTW", {}, {}}},
        {"rptTestPrice", {rptTestPrice, "TLSTR", {}, {}}},
        {"rptTestSummary", {rptTestSummary, "STQQQPPN", {}, {}}},
        {"rptPatientAdmnStat", {rptPatientAdmnStat, "NDKNTSSSD", {{"lblCaption", "T"}, {"lblDate", "S"}}, {}}},
        {"rptAdmPatAcc1", {rptAdmPatAcc1, "TMMM", {{"Label3", "T"}, {"Label2", "T"}}, {}, {{"Grp", "H"}}}},
        {"rptConsulAcc", {rptConsulAcc, "TQM", {{"Label1", "T"}, {"Label2", "T"}, {"Label11", "N"}, {"lblDate", "S"}}, {}, {{"A1", "H"}}}},
        {"rptAdmPatAcc2", {rptAdmPatAcc2, "KDTMMM", {}, {}, {{"GName", "H"}}}},
        {"rptOPDPatAcc", {rptOPDPatAcc, "NKTTMMM", {}, {}}},
        {"rptAccSessions", {rptAccSessions, "NDSDSSSMS", {{"Label3", "T"}, {"lblDate", "S"}}, {}}},
        {"rptAdmPatAcc", {rptAdmPatAcc, "STQMMM", {{"Label3", "T"}, {"Label2", "T"}, {"Function4", "M"}, {"Function5", "M"}, {"Function6", "M"}}, {},
                          {{"Grp", "H"}, {"Amt", "M"}, {"DSC", "M"}, {"TAmount", "M"}, {"MNet", "M"}, {"MProfit", "M"}, {"MNet2", "M"},
                           {"GAmt", "M"}, {"GDsc", "M"}, {"GNet", "M"}}}},
        {"rptPatTest", {rptPatTest, "NNDTHTS", visitCaptions, {}}},
        {"rptScRep1", {rptScRep1, "NKSSSDDSMMS", {{"lblDate", "S"}, {"lblPosition", "T"}}, {}}},
        {"rptScRep2", {rptScRep2, "NNKTIFDDS", {{"lblDate", "S"}, {"lblStatus", "T"}, {"lblRange", "T"}}, {}}},
        {"rptScRepDet", {[] { return rptScRepDet(false); }, "HTM", {{"lblDate", "S"}, {"lblDSH", "M"}, {"lblHSP", "M"}, {"lblProfit", "M"}}, {},
                         {{"PRNo", "K"}, {"CaseAmt", "M"}, {"DedP", "P"}, {"NetCaseAmt", "M"}}}},
        {"rptMulti", {rptMulti, "TSSS", groupedCardCaptions, resultCardPrefixes, {{"Heading", "H"}}}},
        {"rptSingle", {rptSingle, "TS", groupedCardCaptions, resultCardPrefixes, {{"Heading", "H"}}}},
        {"rptTestM", {rptTestM, "TSSS", resultCardCaptions, resultCardPrefixes, {{"HeadName", "H"}}}},
        {"rptTestMLR", {rptTestMLR, "TWW", resultCardCaptions, resultCardPrefixes, {{"HeadName", "H"}}}},
        {"rptTestImage", {[] { return rptTestImage(QImage(40, 30, QImage::Format_RGB32)); }, "", {{"Label1", "K"}}, {}, {}, false}},
        {"rptTestDetails", {rptTestDetails, "NDTSSTNT", {{"lblCaption1", "T"}, {"lblCaption2", "T"}}, {}}},
        {"rptDeathCert", {rptDeathCert, "T", deathCertCaptions, {}}},
        {"rptRecThermOPD", {rptRecThermOPD, "TM", rollReceiptCaptions, {{"Label20", "Lab # : "}, {"Label21", "PID # : "}}}},
        {"rptSplDg", {rptSplDg, "TM", rollReceiptCaptions, {}}},
        {"rptBCThermal", {rptBCThermal, "SS", {{"LbName", "T"}}, {}, {{"Typ", "S"}}, false}},
        {"rptTBC2", {rptTBC2, "SSSS", {{"LbName1", "T"}, {"LbName2", "T"}}, {}, {{"F1", "S"}, {"B1", "S"}}, false}},
        {"rptTBC3", {rptTBC3, "SSSSSS", {{"LbName1", "T"}, {"LbName2", "T"}, {"LbName3", "T"}}, {}, {{"F1", "S"}, {"B1", "S"}, {"D1", "S"}}, false}},
    };
}

// Fills the layout as its caller would and renders two rows: the long one and a short one.
report::Document renderLong(const Sample &s) {
    report::Layout layout = s.make();
    for (report::Section &section : layout.sections())
        for (report::Control &c : section.controls()) {
            const QString name = c.name.toLower();
            if (name == "lbsc") c.caption = HospitalName;
            else if (name == "lbadr") c.caption = HospitalAddress;
            else if (name == "lbph") c.caption = HospitalPhone;
        }
    for (auto it = s.captions.cbegin(); it != s.captions.cend(); ++it) {
        const QChar kind = it.value().at(0);
        const QVariant v = sample(kind);
        const QString text = kind == u'M' ? report::formatValue(v, "0.00") : v.toString();
        layout.control(it.key()).caption = s.prefixes.value(it.key()) + text;
    }

    // Detail boxes bound by position get columns of their own; boxes bound by name and the
    // totals read the columns they name.
    report::Table table;
    QVariantList first, second;
    QStringList positional;
    int k = 0;
    for (const report::Control &c : layout.section(report::sections::Detail).controls()) {
        if (c.kind != report::Kind::TextBox) continue;
        const QChar kind = s.detail.at(k++);
        const QString column = c.field.isEmpty() ? QStringLiteral("C%1").arg(k) : c.field;
        if (c.field.isEmpty()) positional << column;
        table.columns << column;
        first << sample(kind);
        second << small(kind);
    }
    if (k != s.detail.size()) throw std::runtime_error("the sample's kinds do not match the detail's text boxes");
    for (const report::Section &section : layout.sections())
        for (const report::Control &c : section.controls()) {
            if (c.field.isEmpty() || table.indexOf(c.field) >= 0) continue;
            const QChar kind = c.kind == report::Kind::Sum ? u'M' : s.fields.value(c.field, QStringLiteral("T")).at(0);
            table.columns << c.field;
            first << sample(kind);
            second << small(kind);
        }
    table.append(first);
    table.append(second);
    if (!positional.isEmpty()) {
        // The runner binds the k-th box to column k; the named columns come after them.
        QStringList columns = positional;
        for (const QString &c : table.columns)
            if (!positional.contains(c)) columns << c;
        frame::BindDetail(layout, columns);
    }
    return report::render(layout, report::Data(table));
}

// The width a text takes in its font, measured on its own (shaped as a whole, 1/100 mm).
double measured(const report::Primitive &p) {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.setDotsPerMeterX(100000);
        img.setDotsPerMeterY(100000);
        return img;
    }();
    return QFontMetricsF(report::toQFont(p.font), &device).horizontalAdvance(p.text) / 100.0;
}

// Where a text is drawn across its line (mm): its measured width placed in its box as the
// box aligns it.
struct Drawn {
    const report::Primitive *text;
    double left, right;
};
Drawn drawnSpan(const report::Primitive &p) {
    const double width = std::min(measured(p), p.rect.width());
    double left = p.rect.left();
    if (p.align & Qt::AlignRight) left = p.rect.right() - width;
    else if (p.align & Qt::AlignHCenter) left = p.rect.center().x() - width / 2;
    return {&p, left, left + width};
}

// Texts of one line that touch read as one ("BalanceUser", "1,00071").
constexpr double LeastGap = 0.3;

QStringList runTogether(const report::Page &page) {
    QList<Drawn> spans;
    for (const report::Primitive &p : page.items)
        if (p.kind == report::Primitive::Kind::Text && !p.wrap && !p.text.trimmed().isEmpty()) spans << drawnSpan(p);
    QStringList faults;
    for (qsizetype i = 0; i < spans.size(); ++i)
        for (qsizetype j = i + 1; j < spans.size(); ++j) {
            const report::Primitive &a = *spans[i].text, &b = *spans[j].text;
            const double shared = std::min(a.rect.bottom(), b.rect.bottom()) - std::max(a.rect.top(), b.rect.top());
            if (shared < 0.5 * std::min(a.rect.height(), b.rect.height())) continue;  // not on one line
            const double gap = std::max(spans[i].left, spans[j].left) - std::min(spans[i].right, spans[j].right);
            // The receipts print a whole total's ".00" as a label of its own, meant to touch it.
            const report::Primitive &second = spans[i].left < spans[j].left ? b : a;
            if (gap < LeastGap && !second.text.startsWith(u'.'))
                faults << QStringLiteral("%1 \"%2\" and %3 \"%4\" run together (%5 mm apart)")
                              .arg(a.control, a.text, b.control, b.text).arg(gap, 0, 'f', 1);
        }
    return faults;
}

}  // namespace

class TestLongValues : public QObject {
    Q_OBJECT
    QTemporaryDir m_temp;
    // WELKARA_REPORT_SAMPLES=<folder> keeps the printed samples there, to look at them.
    QDir m_dir{qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES") ? qEnvironmentVariable("WELKARA_REPORT_SAMPLES") : m_temp.path()};

private slots:
    void nothingIsCut_data() {
        QTest::addColumn<QString>("layout");
        for (const QString &name : samples().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void nothingIsCut() {
        QFETCH(QString, layout);
        const Sample sample = samples().value(layout);
        const report::Document doc = renderLong(sample);
        if (qEnvironmentVariableIsSet("WELKARA_REPORT_SAMPLES")) report::writePdf(doc, m_dir.filePath(layout + ".pdf"));
        QStringList faults;
        int texts = 0, totals = 0;
        for (const report::Page &page : doc.pages)
            for (const report::Primitive &p : page.items) {
                if (p.kind != report::Primitive::Kind::Text || p.text.isEmpty() || p.wrap) continue;
                ++texts;
                const double width = measured(p);
                if (p.clip || width > p.rect.width() + 0.05 || p.font.size < report::NumberLeastSize)
                    faults << QStringLiteral("%1 \"%2\": %3 mm at %4 pt in %5 mm%6")
                                  .arg(p.control, p.text).arg(width, 0, 'f', 1).arg(p.font.size).arg(p.rect.width())
                                  .arg(p.clip ? " (cut)" : "");
                // Every total is the whole 9,999,999.99, in the form its format gives.
                if (QString(p.text).remove(u',').contains(QRegularExpression("^(9999999\\.99|10000000)$")))
                    ++totals;
            }
        for (const report::Page &page : doc.pages) faults << runTogether(page);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(texts > (sample.letterhead ? 5 : 0));
        if (sample.letterhead) {
            // The letterhead prints the whole of the hospital's name and address.
            QCOMPARE(doc.texts("LbSC"), QStringList{HospitalName});
            QCOMPARE(doc.texts("LbAdr"), QStringList{HospitalAddress});
        }
        QVERIFY(totals > 0 || !sample.detail.contains(u'M'));
    }

    // The issue's card: a grand total that lost its leading digit prints whole on paper.
    void theCardsTotalPrintsWholeOnPaper_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1,527,104.23") << 1527104.23 << "1527104.23";
        QTest::newRow("9,999,999.99") << Total << "9999999.99";
    }
    void theCardsTotalPrintsWholeOnPaper() {
        QFETCH(double, total);
        QFETCH(QString, shown);
        report::Layout card = reports::rptPurch();
        report::Table t({"SNO", "Code", "Name", "TP", "qty", "Bon", "Disc", "STax", "Net"});
        t.append({1, "AMX", LongName, 90, 10, 2, 10, 1.5, total});
        frame::BindDetail(card, t.columns);
        const report::Document doc = report::render(card, report::Data(t));
        const report::Primitive &sum = *doc.items("Function1").first();
        QCOMPARE(sum.text, shown);
        QVERIFY(sum.font.size < card.control("Function1").font.size);  // drawn smaller, not cut
        QVERIFY(!sum.clip);
        const QString file = m_dir.filePath(QStringLiteral("card-%1.pdf").arg(shown));
        report::writePdf(doc, file);
        const QString text = testsupport::pdfText(file);
        QVERIFY2(text.contains(QRegularExpression("T\\s*O\\s*T\\s*A\\s*L\\s*:\\s+" + QRegularExpression::escape(shown))), qPrintable(text));
    }
};

QTEST_MAIN(TestLongValues)
#include "tst_longvalues.moc"
