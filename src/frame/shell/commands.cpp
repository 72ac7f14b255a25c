/*
 * Holds the table of menu, toolbar and launcher commands and runs the one the user picks. The
 * table is built once from chained rows, and the lookups by name or place hand out pointers into
 * it, which stay valid because the table is not changed afterwards. A click goes through
 * runCommand, which tests the command's rights, then either refuses in the command's own way or
 * performs the action under guard. The gate, which decides whether an entry is enabled or shown,
 * is a separate question answered by gateOpen; an open gate does not replace the rights test of
 * the click.
 */
#include "frame/shell/commands.h"

#include <QCoreApplication>
#include <QHash>
#include <QUrl>

#include "frame/shell/frmMD.h"
#include "frame/widgets/guard.h"
#include "frame/core/loginsteps.h"
#include "frame/core/makerdetails.h"
#include "frame/core/modules.h"
#include "frame/printing/printerqueue.h"
#include "frame/core/session.h"
#include "frame/widgets/screenopen.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

using R = Right;

// One row of the table, written as a chain: entry(...).needs(...).opens(...).modal()
struct Row {
    // The command being filled in. The setters return the row by reference so that they can be
    // chained on a temporary; the temporary lives until the end of the statement, long enough for
    // the list to copy it.
    Command c;

    // Rights tested at the click. One of them is enough, and a second call replaces the list
    // instead of adding to it.
    Row &needs(std::initializer_list<Right> rights) {
        c.rights = rights;
        return *this;
    }
    // The setters opens, does, runs and says overwrite each other's action, so the last one in a
    // chain counts. Options such as modal or tab are kept apart in c.open and may stand before or
    // after this call.
    Row &opens(const char *screen) {
        c.action = Action::OpenScreen;
        c.screen = QString::fromLatin1(screen);
        return *this;
    }
    // For actions that need nothing but their kind. OpenScreen, Named and Message also need a
    // text, which opens, runs and says fill in together with the action.
    Row &does(Action action) {
        c.action = action;
        return *this;
    }
    // The name is resolved by Modules when the command is performed, not while the table is built,
    // so the action need not be registered yet at that time. The open options travel along as its
    // arguments.
    Row &runs(const char *actionName) {
        c.action = Action::Named;
        c.actionName = QString::fromLatin1(actionName);
        return *this;
    }
    // The text appears in a message box that takes the command's caption as its title.
    Row &says(const char *text) {
        c.action = Action::Message;
        c.message = QString::fromLatin1(text);
        return *this;
    }
    Row &modal() {
        c.open.modal = true;
        return *this;
    }
    Row &noFront() {
        c.open.front = false;
        return *this;
    }
    Row &tab(int index) {
        c.open.tab = index;
        return *this;
    }
    // Lets several entries share one screen with different tabs. On frmLabReport the Patient
    // menu's entry shows tabs 1 and 2 and hides 0, 3 and 4, while the Laboratory menu's entry
    // shows tab 0 and hides 1 to 4.
    Row &tabs(QList<int> shown, QList<int> hidden) {
        c.open.shownTabs = std::move(shown);
        c.open.hiddenTabs = std::move(hidden);
        return *this;
    }
    // Sets the caption passed along when the screen opens, not the text of the entry itself:
    // mnuGenRep reads "General Reports" in the menu but passes "OPD Accounts Reports".
    Row &caption(const char *text) {
        c.open.caption = QString::fromLatin1(text);
        return *this;
    }
    // Chooses the message for a click that fails the rights test; the gate is not affected. The
    // last call in a chain counts, which is how single launcher buttons replace the refusal their
    // helper has preset.
    Row &refusal(RightsRefusal kind) {
        c.refusal = kind;
        return *this;
    }
    // A click without the right then does nothing at all: no action and no message.
    Row &silent() { return refusal(RightsRefusal::Silent); }
    Row &restricted() { return refusal(RightsRefusal::Restriction); }
    Row &shortcut(const char *keys) {
        c.shortcut = QString::fromLatin1(keys);
        return *this;
    }
    // Opens the gate for everybody, but rights given with needs are still tested at the click.
    Row &always() {
        c.gate = Gate::Always;
        return *this;
    }
    Row &never() {
        c.gate = Gate::Never;
        return *this;
    }
    // Marks a top menu that is usable without a login, which also keeps it out of workingTopMenus.
    Row &beforeLogin() {
        c.beforeLogin = true;
        return *this;
    }
    // The gate has its own rights, which may differ from those of needs. One of them opens it.
    // When the gate is open but the click's right is missing, the user can pick the entry and gets
    // the refusal.
    Row &enabledBy(std::initializer_list<Right> rights) {
        c.gate = Gate::AnyOf;
        c.gateRights = rights;
        c.effect = GateEffect::Enable;
        return *this;
    }
    // The same gate as enabledBy with the other effect: without a right the entry is hidden
    // instead of greyed. Both write the same fields, so a chain should carry only one of them.
    Row &shownBy(std::initializer_list<Right> rights) {
        c.gate = Gate::AnyOf;
        c.gateRights = rights;
        c.effect = GateEffect::Show;
        return *this;
    }
};

// Sets only what identifies a row and where it belongs; the other fields keep the defaults of
// Command until the chain changes them. The name is the key of findCommand, so a new row needs one
// that is not yet taken.
Row make(Place place, const char *parent, const char *name, const QString &caption) {
    Row r;
    r.c.place = place;
    r.c.parent = QString::fromLatin1(parent);
    r.c.name = QString::fromLatin1(name);
    r.c.caption = caption;
    return r;
}

Row top(const char *name, const char *caption) { return make(Place::TopMenu, "", name, QString::fromLatin1(caption)); }
Row sub(const char *parent, const char *name, const char *caption) { return make(Place::SubMenu, parent, name, QString::fromLatin1(caption)); }
Row entry(const char *menu, const char *name, const char *caption) { return make(Place::MenuEntry, menu, name, QString::fromLatin1(caption)); }
// Menu separators have no name, so findCommand does not know them; their place in the table alone
// decides where they appear.
Row separator(const char *menu) { return make(Place::MenuSeparator, menu, "", QString()); }

// The effect is preset to Show, so a button whose chain uses always or never instead of shownBy
// also has its gate applied to visibility.
Row tool(int position, const char *key, const char *caption) {
    Row r = make(Place::ToolButton, "TbMain", key, QString::fromLatin1(caption));
    r.c.position = position;
    r.c.effect = GateEffect::Show;
    return r;
}
// Unlike menu separators these get a name made from the position, for example TbMainSep2, so that
// each can be looked up and shown or hidden on its own.
Row toolSeparator(int position) {
    Row r = make(Place::ToolSeparator, "TbMain", "", QString());
    r.c.name = QStringLiteral("TbMainSep%1").arg(position);
    r.c.position = position;
    r.c.effect = GateEffect::Show;
    return r;
}
// The parent is the key of the toolbar's Pharmacy button, so renaming that button means changing
// it here too.
Row drop(const char *key, const char *caption) { return make(Place::ToolMenuEntry, "M6", key, QString::fromLatin1(caption)); }
// Launcher buttons refuse with the section message unless the chain names another refusal later.
Row launcher(const char *frame, const char *name, const char *caption) {
    Row r = make(Place::LauncherButton, frame, name, QString::fromLatin1(caption));
    r.refusal(RightsRefusal::Section);
    return r;
}

// The order of the rows matters: commandsAt returns them in this order, and each menu or submenu
// stands before the entries that name it as parent. New rows belong at the spot where they should
// appear within their menu.
QList<Command> buildTable() {
    QList<Row> t;

    // "Mian"
    t << top("mnuMain", "Mian").always();
    // No rights are asked for, so this screen opens for everybody. It is also the screen that the
    // loop at the end of this function sets to maximized.
    t << entry("mnuMain", "mnuMainScreen", "Main Screen ").opens("frmMain");
    // The right is given twice on purpose: enabledBy greys the entry, and needs tests the click
    // itself. Changing only one of them lets what the user sees and what the click allows drift
    // apart.
    t << entry("mnuMain", "mnuHosp", "Hospital Information").needs({R::HospitalInfo}).opens("frmInfo").enabledBy({R::HospitalInfo});
    t << sub("mnuMain", "mnuMaster", "Master Data");
    t << entry("mnuMaster", "mnuDep", "Departments").needs({R::MasterRecordsView}).opens("frmDepartment").modal();
    t << entry("mnuMaster", "mnuRooms", "Rooms").needs({R::MasterRecordsView}).opens("frmRooms").modal();
    t << entry("mnuMaster", "mnuHistory", "History Coding").needs({R::MasterRecordsView}).opens("frmHistCode");
    t << entry("mnuMaster", "mnuPresc", "Prescription Setting").needs({R::MasterRecordsView}).opens("frmPresc").modal();
    t << sub("mnuMain", "mnuEquip", "Equipment Store");
    // Two entries lead to the same screen; only the tab tells them apart, 0 for the sections and 1
    // for the equipment itself.
    t << entry("mnuEquip", "mnuEqSections", "Sections").needs({R::Equipment}).opens("frmFAss").tab(0);
    t << entry("mnuEquip", "mnuEquipment", "Equipment").needs({R::Equipment}).opens("frmFAss").tab(1);
    t << entry("mnuEquip", "mnuEqPurch", "Purchase").needs({R::Equipment}).opens("frmEqPurchase");
    t << entry("mnuEquip", "mnuEqIssue", "Issue").needs({R::Equipment}).opens("frmEqIssue");
    t << entry("mnuEquip", "mnuEqWithdrawal", "Withdrawal").needs({R::Equipment}).opens("frmEqOut");
    t << entry("mnuEquip", "mnuEqReturn", "Return").needs({R::Equipment}).opens("frmEqRet");
    t << entry("mnuMain", "mnuITSec", "IT Section / Account Sessions").needs({R::SessionsView}).opens("frmSession");
    t << entry("mnuMain", "mnuTrans", "Transport").needs({R::TransportView}).opens("frmtransport");
    t << entry("mnuMain", "mnuOptions", "Options").needs({R::Options}).opens("frmOptions").noFront().enabledBy({R::Options});
    // Switched on by the right at login; the click tests it too, so that the entry's
    // shortcut or a stale state never opens the management view without the right.
    t << entry("mnuMain", "mnuAdmin", "Management Section").needs({R::ManagementView}).opens("frmAdminVw").enabledBy({R::ManagementView});
    t << separator("mnuMain");
    t << entry("mnuMain", "mnuLogin", "Change User Login").opens("frmChangePW");
    t << entry("mnuMain", "mnuLogoff", "Log Off User").does(Action::LogOff);
    t << separator("mnuMain");
    t << entry("mnuMain", "mnuPrinterQ", "Printer Queue").shortcut("Ctrl+P").needs({R::PrinterQueue}).opens("frmPrinter").enabledBy({R::PrinterQueue});
    // No right is asked for: stepping through one's own queue with F6 is open to users who may not
    // open the queue screen above, which needs PrinterQueue.
    t << entry("mnuMain", "mnuDefPrinter", "Change Default Printer").shortcut("F6").does(Action::NextPrinter);
    t << separator("mnuMain");
    t << entry("mnuMain", "mnuExit", "Exit").does(Action::Exit);

    // "Patient"
    t << top("mnuPatient", "Patient").enabledBy({R::ReceptionView, R::AdmissionView, R::ConsultationView});
    t << entry("mnuPatient", "mnuReceiption", "Receiption/Registration").needs({R::ReceptionView}).opens("frmPatient");
    t << entry("mnuPatient", "mnuAdmission", "Admission").needs({R::AdmissionView}).opens("frmPatAdmission");
    t << entry("mnuPatient", "mnuPHistory", "History").needs({R::ReceptionAccountReports}).opens("frmPHistory");
    t << entry("mnuPatient", "mnuPReports", "Patient Reports").needs({R::ReceptionReport}).opens("frmReports").tab(0);
    t << entry("mnuPatient", "mnuGenRep", "General Reports").needs({R::LaboratoryReport}).opens("frmLabReport")
             .tabs({1, 2}, {0, 3, 4}).caption("OPD Accounts Reports");
    t << entry("mnuPatient", "mnuPatTrack", "Patient Admission Status Report").needs({R::AdmissionReport}).opens("frmAdmStat");
    t << entry("mnuPatient", "mnuPatAcc", "Patient Accounts").needs({R::ReceptionAccountReports}).opens("frmPAccounts");
    t << separator("mnuPatient");
    t << entry("mnuPatient", "mnuConsult", "Consultant/Treatment").needs({R::ConsultationView}).opens("frmConsultant")
             .enabledBy({R::ConsultationView});
    t << separator("mnuPatient");
    t << entry("mnuPatient", "mnuSehatC", "Sahat Card Management").needs({R::SehatCard}).opens("frmSehatCard").silent()
             .enabledBy({R::SehatCard});
    t << entry("mnuPatient", "mnuSCRep", "Sehat Card Reports").needs({R::SehatCard}).opens("frmSCRep").silent().enabledBy({R::SehatCard});
    t << entry("mnuPatient", "mnuSCRep2", "Sehat Card Report 2").needs({R::SehatCard}).opens("frmSCRep2").silent();

    // "Staff"
    t << top("mnuStaff", "Staff").enabledBy({R::StaffView});
    t << entry("mnuStaff", "mnuStaffBasic", "Staff basics").needs({R::StaffMasterData}).opens("frmStaffBasic").modal();
    t << entry("mnuStaff", "mnuStaffReg", "Staff Registration").needs({R::StaffView}).runs("StaffRegistration");
    t << entry("mnuStaff", "mnuStaffSalary", "Staff Salary").needs({R::StaffSalarySave}).opens("frmEmpSal");
    // Restricted changes only the wording, to "User rights restriction." under the title "Rights";
    // the test of the right is the same as for the other rows.
    t << entry("mnuStaff", "mnuAdvPayment", "Advance Payments").needs({R::StaffAdvances}).opens("frmAdv").restricted();
    t << entry("mnuStaff", "mnuGenSal", "Generate Salary").needs({R::StaffSalaryGenerate}).opens("frmGenerate");
    t << entry("mnuStaff", "mnuSalPay", "Salary Payments/Adjustments").needs({R::StaffSalaryPayments}).opens("frmSalaryAdj");
    // Security deposits are payments out of and back into the salary account.
    t << entry("mnuStaff", "mnuStaffSecD", "Staff Security payments").needs({R::StaffSalaryPayments}).opens("frmSecurity");
    t << entry("mnuStaff", "mnuSalReport", "Salary Reports").needs({R::StaffSalaryReports}).opens("frmSalaryRep").noFront();
    t << separator("mnuStaff");
    t << sub("mnuStaff", "mnuAttMan", "Attendance Mannual");
    t << entry("mnuAttMan", "mnumanageHol", "Manage Holidays").needs({R::StaffAttendance}).opens("frmManageHoliday");
    t << entry("mnuAttMan", "mnuStaffAtt", "Staff Attendance").needs({R::StaffAttendance}).opens("frmStaffAtt");
    t << sub("mnuStaff", "mnuAttBio", "Attendance Biometric");
    t << entry("mnuAttBio", "mnuBioAttRep", "Attendance Reports");

    // "Accounts"
    t << top("mnuAccounts", "Accounts").enabledBy({R::AccountsView});
    t << entry("mnuAccounts", "mnuChartofAcc", "Chart of Accounts").needs({R::AccountsView}).opens("frmAccHead").noFront();
    t << entry("mnuAccounts", "mnuJV", "General Voucher").needs({R::AccountsView}).opens("frmJV");
    t << entry("mnuAccounts", "mnuSubAcc", "Sub Accounts").needs({R::AccountsView}).opens("frmSubAcc");
    t << entry("mnuAccounts", "mnuGenExp", "Manage General Charges").needs({R::AccountsView}).opens("frmGenExp");
    // Hidden instead of greyed for users without the right, because shownBy sets the Show effect.
    // Should the command be reached in another way, silent makes the refusal wordless.
    t << entry("mnuAccounts", "mnuRecConfirm", "Recovery Confirmation").needs({R::RecoveryConfirmation}).silent()
             .runs("RecoveryConfirmation").noFront().shownBy({R::RecoveryConfirmation});
    t << separator("mnuAccounts");
    t << entry("mnuAccounts", "mnuExpense", "Expenses").needs({R::AccountsView}).opens("frmExpenses").restricted();
    t << entry("mnuAccounts", "mnuSuppL", "Supplier Ledger").needs({R::PharmacySupplierAccounts}).opens("frmSuppAcc");
    t << entry("mnuAccounts", "mnuSuppBal", "Supplier Balances").needs({R::PharmacySupplierAccounts}).runs("SupplierBalances");
    t << entry("mnuAccounts", "mnuBank", "Bank Accounts").needs({R::AccountsView}).opens("frmBank").restricted();
    t << separator("mnuAccounts");
    t << entry("mnuAccounts", "mnuCashTran", "Cash Transactions").needs({R::AccountsView}).opens("frmCashTransaction");
    t << entry("mnuAccounts", "mnuTrialBal", "Trial Balance").needs({R::AccountsReport}).opens("frmTrialBal").modal();
    // The statements refill their tables (BalSheet) before they show: the accounts register both.
    t << entry("mnuAccounts", "mnuIncomeStat", "Income Statement").needs({R::AccountsReport}).opens("rpt_incomestmt");
    t << entry("mnuAccounts", "mnuBalSheet", "Balance Sheet").needs({R::AccountsReport}).opens("rpt_balancesheet");
    // A year is closed by the data clearing, which also starts the new account period.
    t << entry("mnuAccounts", "mnuAccClosing", "Annaul Account Closing").needs({R::AccountsPeriodClosing}).opens("frmDataClear");

    // "Laboratory"
    t << top("mnuLaboratory", "Laboratory").enabledBy({R::LaboratoryView, R::LabCollectionView});
    t << entry("mnuLaboratory", "mnuTestEntry", "Test Entry").needs({R::LaboratoryTestSave}).opens("frmTestEntry");
    t << entry("mnuLaboratory", "mnuTestResulEntry", "Test Results Entry").needs({R::LaboratoryTestEdit}).opens("frmTestLabMain");
    t << entry("mnuLaboratory", "mnuTestRep", "Test Reporting").needs({R::LaboratoryReport}).opens("frmTestRep");
    t << separator("mnuLaboratory");
    t << entry("mnuLaboratory", "mnuLabColl", "Lab Collection Point ").needs({R::LabCollectionView}).opens("frmLabSample");
    t << entry("mnuLaboratory", "mnuConsumption", "Stock Consumption").needs({R::StockConsumption}).opens("frmConsume");
    t << entry("mnuLaboratory", "mnuStConsVw2", "Stock Consumption View").needs({R::StockConsumption}).opens("frmConsVw");
    t << separator("mnuLaboratory");
    t << entry("mnuLaboratory", "mnuchemUs", "Chemical Usage Formula").needs({R::LaboratoryTestSave}).opens("frmTestChemicals");
    // This entry and the next share a screen, and their order in the menu is the reverse of the
    // tab order: the view is tab 1, the days count tab 0.
    t << entry("mnuLaboratory", "mnuFormVw", "Formula View").needs({R::LaboratoryReport}).opens("frmDaysFChem").tab(1);
    t << entry("mnuLaboratory", "mnuDaysForm", "Days count for Formula").needs({R::LaboratoryReport}).opens("frmDaysFChem").tab(0);
    t << separator("mnuLaboratory");
    t << sub("mnuLaboratory", "mnuSplDiag", "Special Diagnostics");
    // The order of this list is also the order of the screen's tabs: Ultra Sound is tab 0, X-Ray
    // 1, ECG 2, CT Scan 3, MRI 4 and Test Images 5. Moving or inserting a row shifts the tab of
    // those after it.
    const struct {
        const char *name;
        const char *caption;
    } diagnostics[] = {{"mnuUltraSound", "Ultra Sound"}, {"mnuXRay", "X-Ray"}, {"mnuECG", "ECG"},
                       {"mnuCTScan", "CT Scan"},         {"mnumri", "MRI"},   {"mnuTestImages", "Test Images"}};
    int diagnosticTab = 0;
    for (const auto &d : diagnostics)
        t << entry("mnuSplDiag", d.name, d.caption).needs({R::LaboratoryView}).opens("frmLabExtra").noFront().tab(diagnosticTab++);
    t << separator("mnuLaboratory");
    t << entry("mnuLaboratory", "mnuChartBased", "Chart Based Reports").needs({R::LaboratoryReport}).opens("frmReport2");
    t << entry("mnuLaboratory", "mnuGenReports", "General Reports").needs({R::LaboratoryReport}).opens("frmLabReport").tabs({0}, {1, 2, 3, 4});
    t << entry("mnuLaboratory", "mnuPhDic", "Phrase Dictionary").needs({R::LaboratoryTestSave}).opens("frmDictionary");

    // "Pharmacy"
    t << top("mnuPharmacy", "Pharmacy").enabledBy({R::MedicineView});
    t << entry("mnuPharmacy", "mnuAdd", "Add particulars").needs({R::StoreMasterData}).opens("frmAdd");
    t << entry("mnuPharmacy", "mnuStockCard", "Stock Card").needs({R::StoreSave}).opens("frmStockCard");
    t << entry("mnuPharmacy", "mnuStockIssCard", "Stock Issued Card").needs({R::PharmacyEdit}).opens("frmStockCard2");
    t << sub("mnuPharmacy", "mnuPurchase", "Purchase of Stock");
    t << entry("mnuPurchase", "mnuPurchInv", "Purchase Invoice").needs({R::StoreSave}).opens("frmPurch");
    t << entry("mnuPurchase", "mnuPurchVw", "Purchase View").needs({R::StoreReport}).opens("frmPurchVw");
    t << entry("mnuPurchase", "mnuPReturn", "Purchase Return").needs({R::StorePurchaseReturn}).opens("frmPurchRet");
    t << entry("mnuPurchase", "mnuPurchRetVw", "Purchase Return View").needs({R::StorePurchaseReturn}).opens("frmPurchRetVw");
    t << sub("mnuPharmacy", "mnuStIss", "Stock Issue");
    t << entry("mnuStIss", "mnuStockIssueP", "Stock Issue to Points").needs({R::StoreIssue}).opens("frmStockIssue");
    t << entry("mnuStIss", "mnuStIssVw", "Stock Issue View").needs({R::StoreIssue}).opens("frmStockIssVw");
    t << separator("mnuStIss");
    t << entry("mnuStIss", "mnuIssRet", "Issue Return").needs({R::PharmacyIssueReturn}).opens("frmIssueRet");
    t << entry("mnuStIss", "mnuIssRetVw", "Issue Return View").needs({R::PharmacyIssueReturn}).opens("frmIssueRetVw");
    t << sub("mnuPharmacy", "mnuSaleInv", "Sale of Stock");
    t << entry("mnuSaleInv", "mnuInvSale", "Sale Invoice").needs({R::PharmacySave}).opens("frmInv");
    t << entry("mnuSaleInv", "mnuInvVw", "Invoice View").needs({R::PharmacySave}).opens("frmInvVw");
    t << entry("mnuSaleInv", "mnuSaleRet", "Sale Invoice Return").needs({R::PharmacySave}).opens("frmInvR");
    t << entry("mnuSaleInv", "mnuSalRetVw", "Return View").needs({R::PharmacySave}).opens("frmInvRVw");
    t << separator("mnuPharmacy");
    t << entry("mnuPharmacy", "mnuuPurchRep", "Purchase Reports").needs({R::StoreReporting}).opens("frmPurchRep");
    t << entry("mnuPharmacy", "mnuSaleRep", "Sale Reports").needs({R::PharmacyStockReport}).opens("frmSale");
    t << entry("mnuPharmacy", "nuStockPos", "Stock Positions").opens("frmStockReport");
    t << entry("mnuPharmacy", "mnuBCPr", "Bar Code Printing").needs({R::PharmacyStockReport}).opens("frmBC");
    t << entry("mnuPharmacy", "mnuGeneric", "Generics").needs({R::StoreMasterData}).opens("frmGeneric");

    // "Reports": entries without a command yet.
    t << top("mnuReports", "Reports").enabledBy({R::OtherView});
    t << entry("mnuReports", "mnuUserAcc", "User Accounts");
    t << entry("mnuReports", "mnuAccRep", "Account Reports");
    t << entry("mnuReports", "mnuExpenseRep", "Expenses");
    t << entry("mnuReports", "mnuBankStat", "Bank Statements");

    // "Database" (shown on a server install only; the login decides).
    t << top("mnudatabase", "Database").always();
    t << entry("mnudatabase", "mnuManageData", "Manage Database").needs({R::DeleteAllRecords}).opens("frmManageData").modal();
    t << entry("mnudatabase", "mnudataEmpty", "Make Database Empty").needs({R::DeleteAllRecords}).opens("frmDataClear");
    t << entry("mnudatabase", "mnuDataback", "Data Backup").needs({R::BackupDatabase}).opens("frmDataSetting");
    t << entry("mnudatabase", "mnuDataupdate", "Database Update").does(Action::DatabaseUpdate);
    t << entry("mnudatabase", "mnuSQLVwUp", "SQL Views Update").does(Action::ViewsUpdate);
    t << entry("mnudatabase", "mnuTempUpd", "Temp Update").does(Action::TempUpdate);
    t << entry("mnudatabase", "mnuposting", "Posting Records").does(Action::PostingRepair);

    // The maker's menu stays usable without a login. The web entry's caption carries the
    // configured address (Row caption is completed when the menu is built).
    t << top("mnuZandrel", "Zandrel").always().beforeLogin();
    t << entry("mnuZandrel", "mnuZanWeb", "Web Site: ").does(Action::WebPage);
    // The menu is open before a login, yet this entry still tests its own right at the click.
    t << entry("mnuZandrel", "mnuDExe", "Download Update Exe Files").needs({R::DownloadUpdate}).does(Action::DownloadPage);
    t << entry("mnuZandrel", "mnuAbout", "About Us").opens("frmabout").modal();

    // The toolbar TbMain, by position.
    t << tool(1, "M1", "Main").always().opens("frmMain");
    t << toolSeparator(2).always();
    t << tool(3, "M3", "Patient").shownBy({R::ReceptionView}).needs({R::ReceptionView}).opens("frmPatient");
    // The keys do not follow the positions: M2 stands at position 4 and M3 at position 3. Code
    // that looks a button up should use the key, and the position only for the arrangement.
    t << tool(4, "M2", "Admission").shownBy({R::AdmissionView}).needs({R::AdmissionView}).opens("frmPatAdmission");
    t << tool(5, "M4", "Consultant").shownBy({R::ConsultationView}).needs({R::ConsultationView}).opens("frmConsultant");
    t << tool(6, "M5", "Lab").shownBy({R::LaboratoryTestEdit}).needs({R::LaboratoryTestEdit}).opens("frmTestLabMain");
    t << tool(7, "M6", "Pharmacy").shownBy({R::ReceptionView}).needs({R::PharmacySave}).opens("frmInv");
    t << toolSeparator(8).shownBy({R::ReceptionView, R::AdmissionView, R::ConsultationView, R::LaboratoryView, R::LabCollectionView,
                                   R::MedicineView});
    t << tool(9, "M8", "Employee").shownBy({R::StaffView}).needs({R::StaffView}).opens("frmEmp");
    t << tool(10, "M10", "Account").shownBy({R::AccountsView}).needs({R::AccountsSave}).opens("frmAccHead");
    t << tool(11, "M11", "P.Account").shownBy({R::ReceptionView}).needs({R::AccountsSave}).opens("frmPAccounts");
    t << toolSeparator(12).shownBy({R::StaffView, R::TransportView, R::MasterRecordsView});
    t << tool(13, "M13", "Add").shownBy({R::MasterRecordsView}).needs({R::StoreMasterData}).opens("frmAdd").tab(0);
    t << tool(14, "M14", "Supp.Acc").shownBy({R::AccountsView}).needs({R::PharmacySupplierAccounts}).opens("frmSuppAcc");
    // Never shown; the row only keeps position 15 occupied, so the numbers of the buttons after it
    // stay as they are.
    t << toolSeparator(15).never();
    t << tool(16, "M16", "Bank").shownBy({R::OtherView}).needs({R::AccountsView}).opens("frmBank");
    // Either report right is enough for the click, while the button is shown by a third right,
    // OtherView.
    t << tool(17, "M17", "Reports").shownBy({R::OtherView}).needs({R::ReceptionReport, R::StaffReport}).opens("frmReports").tab(0);
    t << toolSeparator(18).never();
    // Shown to the users with the store's report right; the click tests that right as well.
    t << tool(19, "E11", "Expiry").shownBy({R::StoreReport}).needs({R::StoreReport}).runs("StockExpiryReport");
    t << tool(20, "M19", "Close").always().does(Action::Exit);

    // The pharmacy drop-down of button M6.
    t << drop("S1", "Add Particular").needs({R::StoreMasterData}).opens("frmAdd");
    t << drop("S2", "Main Stock Card").needs({R::StoreSave}).opens("frmStockCard");
    t << drop("S21", "Issue Point Stock Card").needs({R::PharmacySave}).opens("frmStockCard2");
    t << drop("S3", "Purchase ").needs({R::StoreSave}).opens("frmPurch");
    t << drop("S31", "Purch. View").needs({R::StoreReport}).opens("frmPurchVw");
    t << drop("S4", "Purchase Return").needs({R::StorePurchaseReturn}).opens("frmPurchRet");
    t << drop("S41", "Purch. Ret View").needs({R::StorePurchaseReturn}).opens("frmPurchRetVw");
    t << drop("S5", "Stock Issue").needs({R::StoreIssue}).opens("frmStockIssue");
    t << drop("S51", "Stock Issue View").needs({R::StoreIssue}).opens("frmStockIssVw");
    t << drop("S6", "Sale Invoice").needs({R::PharmacySave}).opens("frmInv");
    t << drop("S61", "Invoice View").needs({R::PharmacySave}).opens("frmInvVw");
    t << drop("S62", "Sale Return").needs({R::PharmacySave}).opens("frmInvR");
    t << drop("S7", "Issue Return").needs({R::PharmacyIssueReturn}).opens("frmIssueRet");
    t << drop("S71", "Issue Return View").needs({R::PharmacyIssueReturn}).opens("frmIssueRetVw");
    t << drop("S9", "Stock Demand");

    // The launcher's buttons, frame by frame.
    t << launcher("Frame1", "WanButton1", "Reception").enabledBy({R::ReceptionView}).needs({R::ReceptionView}).opens("frmPatient");
    t << launcher("Frame1", "WanButton6", "Consulting").enabledBy({R::ConsultationView}).needs({R::ConsultationView}).opens("frmConsultant");
    t << launcher("Frame1", "WanButton5", "Laboratory").enabledBy({R::LaboratoryView}).needs({R::LaboratoryTestEdit})
             .opens("frmTestLabMain").refusal(RightsRefusal::Standard);
    t << launcher("Frame2", "WanButton2", "Stock Purchase").enabledBy({R::StoreSave}).needs({R::StoreSave}).opens("frmPurch");
    t << launcher("Frame2", "WanButton8", "Accounts").enabledBy({R::AccountsView}).needs({R::AccountsView}).opens("frmAccHead");
    t << launcher("Frame2", "WanButton7", "Patient Admission").enabledBy({R::AdmissionView}).needs({R::AdmissionView}).opens("frmPatAdmission");
    t << launcher("Frame3", "WanButton3", "Pharmacy").enabledBy({R::PharmacySave}).needs({R::PharmacySave}).opens("frmInv");
    // Gate and click differ here: a user with ReceptionView can press the button, but without
    // AccountsView gets "Permission not granted." The refusal at the end of the chain replaces the
    // section message preset by launcher.
    t << launcher("Frame3", "WanButton11", "P. Accounts").enabledBy({R::ReceptionView}).needs({R::AccountsView}).opens("frmPAccounts")
             .refusal(RightsRefusal::Standard);
    t << launcher("Frame3", "WanButton10", "Employees").enabledBy({R::StaffView}).needs({R::StaffView}).opens("frmEmp").noFront();
    t << launcher("Frame4", "WanButton4", "Account Sessions").enabledBy({R::SessionsView}).needs({R::SessionsView}).opens("frmSession").silent();
    t << launcher("Frame4", "WanButton9", "Close").always().does(Action::Exit);
    t << launcher("Frame4", "WanButton12", "Expenses").enabledBy({R::AccountsView}).needs({R::AccountsView}).opens("frmExpenses").restricted();

    // The rows were only a means of writing the table; from here on plain commands are kept, in
    // the same order.
    QList<Command> out;
    out.reserve(t.size());
    for (const Row &r : t) out.append(r.c);
    // The launcher fills the main window whichever way it is reached.
    for (Command &c : out)
        if (c.screen == QLatin1String("frmMain")) c.open.maximized = true;
    return out;
}

// A static inside the function is created at the first call, so the handler exists no matter how
// early another part asks for it. It is returned by reference because setProgramExit assigns to
// it. Until then, leaving means ending the event loop with code 0.
std::function<void()> &exitHandler() {
    static std::function<void()> handler = [] { QCoreApplication::exit(0); };
    return handler;
}

// An address that is empty or only blanks gives a message instead of an attempt to open nothing.
// fromUserInput completes an address typed without a scheme, so the configured value may be
// written either way.
void openWebAddress(const QString &address) {
    if (address.trimmed().isEmpty()) {
        ui::message(QStringLiteral("No web address has been set for this entry."), QStringLiteral("Welkara Suite"), ui::Icon::Information);
        return;
    }
    ui::openUrl(QUrl::fromUserInput(address.trimmed()));
}

// Does no rights test of its own: runCommand has to test first and to call this under guard, since
// failures here are not handled. The switch has no default, so a compiler that checks enum
// switches can point out a newly added action that has no case.
void perform(const Command &command) {
    switch (command.action) {
    case Action::None:
        return;
    case Action::OpenScreen:
        openScreen(command.screen, command.open);
        return;
    case Action::Named:
        // The command's open options, such as noFront on the recovery confirmation, reach the
        // named action as arguments.
        Modules::instance().runAction(command.actionName, command.open.arguments());
        return;
    case Action::LogOff:
        // The instance may be null when there is no main window; logging off then does nothing.
        if (frmMD *main = frmMD::instance()) main->LogOff();
        return;
    case Action::Exit:
        exitProgram();
        return;
    case Action::NextPrinter:
        // The queue step comes first because it changes the session's printer, and the window
        // title is built from that name. The other way round the title would still show the
        // previous printer.
        NextQueuedPrinter();
        refreshMainWindowCaption();
        return;
    case Action::WebPage:
        openWebAddress(makerDetails(session().systemPath).webAddress);
        return;
    case Action::DownloadPage:
        openWebAddress(makerDetails(session().systemPath).downloadAddress);
        return;
    case Action::DatabaseUpdate:
        runDatabaseUpdate(db::mainConnection());
        return;
    case Action::ViewsUpdate:
        runViewsUpdate(db::mainConnection());
        return;
    case Action::TempUpdate:
        // The posting repair comes first. The screen after it opens only when a module has
        // registered it, so without that module the command ends with the repair.
        runPostingRepair(db::mainConnection());
        if (Modules::instance().hasScreen(QStringLiteral("FillMissingItemNames"))) openScreen(QStringLiteral("FillMissingItemNames"));
        return;
    case Action::PostingRepair:
        runPostingRepair(db::mainConnection());
        return;
    case Action::Message:
        // The caption is trimmed because some captions in the table end in a blank, as "Main
        // Screen " does.
        ui::message(command.message, command.caption.trimmed(), ui::Icon::Information);
        return;
    }
}

}  // namespace

// Built at the first call and shared from then on. Callers keep addresses of its elements, so the
// list must stay const: growing or copying it on write would leave those pointers dangling.
const QList<Command> &commandTable() {
    static const QList<Command> table = buildTable();
    return table;
}

// The index is built once from the shared table and stores addresses, not copies. Nameless rows
// are left out. If two rows had the same name, the later one would replace the earlier in the
// index. An unknown name gives null, which the caller has to test.
const Command *findCommand(const QString &name) {
    static const QHash<QString, const Command *> byName = [] {
        QHash<QString, const Command *> h;
        for (const Command &c : commandTable())
            if (!c.name.isEmpty()) h.insert(c.name, &c);
        return h;
    }();
    return byName.value(name, nullptr);
}

// The top menus that depend on a login, in table order from mnuMain to mnudatabase. The maker's
// menu is missing because its row is marked beforeLogin.
const QStringList &workingTopMenus() {
    static const QStringList names = [] {
        QStringList out;
        for (const Command &c : commandTable())
            if (c.place == Place::TopMenu && !c.beforeLogin) out.append(c.name);
        return out;
    }();
    return names;
}

// Collected anew on each call, in table order. The pointers refer to the shared table, so they
// outlive the returned list; a place without rows gives an empty list.
QList<const Command *> commandsAt(Place place) {
    QList<const Command *> out;
    for (const Command &c : commandTable())
        if (c.place == place) out.append(&c);
    return out;
}

// Silent leaves the switch and gives an empty text; refuse returns before it would show that.
QString refusalText(RightsRefusal refusal) {
    switch (refusal) {
    case RightsRefusal::Standard:
        return QStringLiteral("Permission not granted.");
    case RightsRefusal::Restriction:
        return QStringLiteral("User rights restriction.");
    case RightsRefusal::Section:
        return QStringLiteral("Permission not granted to this section");
    case RightsRefusal::Silent:
        break;
    }
    return {};
}

// Has to cover the same kinds as refusalText: a new kind added to only one of them would show a
// box without a title or without a text.
QString refusalTitle(RightsRefusal refusal) {
    switch (refusal) {
    case RightsRefusal::Restriction:
        return QStringLiteral("Rights");
    case RightsRefusal::Standard:
    case RightsRefusal::Section:
        return QStringLiteral("User Rights");
    case RightsRefusal::Silent:
        break;
    }
    return {};
}

// The early return keeps a silent refusal from showing an empty message box.
void refuse(RightsRefusal refusal) {
    if (refusal == RightsRefusal::Silent) return;
    ui::message(refusalText(refusal), refusalTitle(refusal), ui::Icon::Critical);
}

// An empty list means that the command is open to everybody. Otherwise the first right the user
// has decides: for the toolbar's Reports button, StaffReport alone is enough.
bool rightsGranted(const Command &command) {
    if (command.rights.isEmpty()) return true;
    const Session &s = session();
    for (Right r : command.rights)
        if (s.has(r)) return true;
    return false;
}

// Follows and Always set no condition here, and only AnyOf goes on to the loop. Unlike in
// rightsGranted, an empty list does not open anything: AnyOf without rights runs through the loop
// and stays closed.
bool gateOpen(const Command &command) {
    switch (command.gate) {
    case Gate::Follows:
    case Gate::Always:
        return true;
    case Gate::Never:
        return false;
    case Gate::AnyOf:
        break;
    }
    const Session &s = session();
    for (Right r : command.gateRights)
        if (s.has(r)) return true;
    return false;
}

// The rights are tested against the current session at each click, so a change of user counts at
// once, whatever state the menus are in. Only the action itself runs under guard, which takes the
// failures that perform lets through.
void runCommand(const Command &command) {
    if (!rightsGranted(command)) {
        refuse(command.refusal);
        return;
    }
    guard([&] { perform(command); });
}

// A name that is not in the table is ignored without a message, so a misspelt name shows up only
// as a command that does nothing.
void runCommand(const QString &name) {
    if (const Command *c = findCommand(name)) runCommand(*c);
}

// An empty function brings back the default instead of being stored, because calling an empty
// std::function throws. The handler can therefore be called at any time without a test.
void setProgramExit(std::function<void()> exit) {
    exitHandler() = exit ? std::move(exit) : [] { QCoreApplication::exit(0); };
}

// The first pair of brackets fetches the handler, the second calls it. The Exit entry and the two
// Close buttons come here, so a replaced handler applies to them alike.
void exitProgram() { exitHandler()(); }

// A printer named Laser ends the title with "(Printer : Laser )"; an empty name leaves the
// brackets with nothing but the label.
QString mainWindowCaption(const QString &printerName) {
    return QStringLiteral("Welkara Suite    (Printer : ") + printerName + QStringLiteral(" )");
}

// Reads the name from the session, so the session has to be updated before this call. Without a
// main window nothing happens.
void refreshMainWindowCaption() {
    if (frmMD *main = frmMD::instance()) main->setWindowTitle(mainWindowCaption(session().settings.printerName));
}

}  // namespace frame
