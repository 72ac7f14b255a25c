#include "inpatient/screens/staydesk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/shownrecord.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissionaccount.h"
#include "inpatient/admissionstore.h"
#include "inpatient/admissioncharges.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "platform/ui/ui.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/generalchargesview.h"
#include "reception/screens/laboratoryview.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// A charge refused for the admission itself (another desk discharged and settled it, or deleted
// it): the whole screen shows it as stored, not only the tab's lines.
void showAdmissionWhenRefusedForIt(AdmissionScreen &screen, const frame::Refusal &refusal) {
    if (reception::refusedForTheVisit(refusal)) screen.showAsStored();
}

// The stay's special diagnostics: a new line's row numbered by its place, a second line of an
// item declined on a loaded stay made a new line (its old row replaced by the save), a discount
// typed on any session's line (none on a Sehat Card stay), Save on while there is something to
// save, the work rows kept for the receipt's counts, and the rows' token drawn by the first save
// after the lines are read.
class StayDiagnostics final : public reception::DiagnosticsDesk {
public:
    explicit StayDiagnostics(AdmissionScreen &screen) : m_screen(screen) {}

    reception::DiagnosticsSettings settings() const override {
        return {.desk = reception::ChargeDesk::Admission,
                .tab = QStringLiteral("DiagnosticsTab"),
                .search = QStringLiteral("txtSearch"),
                .priceList = QStringLiteral("MsPriceList"),
                .add = QStringLiteral("cmdAddUpdate"),
                .lines = QStringLiteral("MsDiagnostics"),
                .total = QStringLiteral("txtDiagTotal"),
                .save = QStringLiteral("cmdSaveDiag"),
                .remove = QStringLiteral("cmdDeleteDiag"),
                .printGroup = QStringLiteral("optPrintGroup"),
                .printSelected = QStringLiteral("optPrintSelectedDiag"),
                .print = QStringLiteral("cmdPrintDiag"),
                .receiptBox = QStringLiteral("DiagnosticsReceipt"),
                .priceListCaption = QStringLiteral("Special diagnostics price list"),
                .linesCaption = QStringLiteral("Special diagnostics of the stay"),
                .wholeUnits = true,
                .pickNeedsAdd = true,
                .numberLines = true,
                .replaceDeclined = true,
                .groupFirst = true,
                .saveNeedsLines = true,
                .keepsWorkRows = true,
                .listStretch = 2};
    }
    reception::ChargeDocument header() const override {
        return reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Diagnostics, m_screen.visit().prNo,
                                         m_voucherToken, m_screen.consultant());
    }
    bool noVisit() const override { return m_screen.visit().prNo.trimmed().isEmpty(); }
    bool visitLoaded() const override { return m_screen.visit().loaded; }
    reception::DiagnosticsEntry entry(bool on) const override {
        return {.add = on, .remove = on, .save = on, .priceList = true, .search = true, .discounts = true, .print = true};
    }
    bool lineLocked(const reception::ChargeLine &, bool) const override {
        return !hasRight(Right::ReceptionDiscount) || m_screen.isSehatCard();
    }
    void linesRead() override { m_voucherToken.clear(); }
    void saved(const reception::SavedCharges &saved) override { m_voucherToken = saved.voucherToken; }
    void accountChanged() override { m_screen.ledgerChanged(); }
    void print(reception::DiagnosticsView &view, bool group) override { printDiagnosticsReceipt(m_screen, view, group); }

    void refused(const frame::Refusal &refusal) override { showAdmissionWhenRefusedForIt(m_screen, refusal); }

private:
    AdmissionScreen &m_screen;
    QString m_voucherToken;  // the rows' token (RNDT); drawn by the first save after the lines are read
};

// The stay's general charges, from any title's price list: each Add and each Delete saved at
// once (the question about the expense is the desk's acceptance of the line), the stay's receipt
// token kept from the save, a line never taken back, and no discount typed on a Sehat Card stay.
class StayGeneralCharges final : public reception::GeneralChargesDesk {
public:
    explicit StayGeneralCharges(AdmissionScreen &screen) : m_screen(screen) {}

    reception::GeneralChargesSettings settings() const override {
        return {.desk = reception::ChargeDesk::Admission,
                .tab = QStringLiteral("ChargesTab"),
                .heading = QStringLiteral("LbChargesHeading"),
                .code = QStringLiteral("txtCode"),
                .name = QStringLiteral("txtName"),
                .rate = QStringLiteral("txtRate"),
                .discount = QStringLiteral("txtDisc"),
                .net = QStringLiteral("txtNet"),
                .add = {.name = QStringLiteral("cmdAdd"), .text = QStringLiteral("Add"), .tip = QStringLiteral("Add New Patient")},
                .clear = {.name = QStringLiteral("cmdClearCharge"), .text = QStringLiteral("Clear"), .tip = QStringLiteral("Clear the above list")},
                .pickList = QStringLiteral("MsExp"),
                .lines = QStringLiteral("MsCharges"),
                .remove = QStringLiteral("cmdDeleteCharge"),
                .linesCaption = QStringLiteral("Charges of the stay"),
                .pickListShown = false,
                .removeQuestion = QStringLiteral("Do you want to deletd the selected Charges from the  Patient Account?"),
                .keys = {.discountCut = true, .buttonsTakeKeys = true},
                .closedSession = {.removal = QStringLiteral("Records of previous session cannot be deleted."),
                                  .removalTitle = QStringLiteral("Delete")}};
    }
    QList<reception::ChargeColumn> columns() const override {
        using reception::ChargeLine;
        return {{.caption = "Dat", .width = 1200, .text = [](const ChargeLine &l) { return l.day.toString("dd/MM/yyyy"); }},
                frame::fieldColumn("Details", 4000, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                reception::priceColumn("Amount", 1000), reception::discountColumn("Disc", 800), reception::netColumn("Net", 1000),
                frame::fieldColumn("ActNo", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                frame::fieldColumn("TmpRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token)};
    }
    reception::ChargeDocument header() const override {
        const AdmissionVisit &visit = m_screen.visit();
        return reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::General, visit.prNo, visit.receiptToken,
                                         m_screen.consultant());
    }
    bool noVisit() const override { return m_screen.visit().prNo.trimmed().isEmpty(); }
    std::vector<reception::ChargeLine> storedLines() override { return AdmissionCharges().lines(m_screen.visit().prNo); }
    reception::GeneralChargesEntry entry(bool on) const override {
        return {.code = on, .name = on, .rate = on, .discount = on && !m_screen.isSehatCard() && hasRight(Right::AdmissionDiscount),
                .add = on, .clear = on, .remove = on};
    }
    bool rateOpen() const override { return hasRight(Right::AdmissionEdit); }
    bool discountClosed() const override { return m_screen.isSehatCard(); }
    bool acceptNew(const reception::GeneralCharge &, const std::vector<reception::ChargeLine> &) override {
        return ui::question(QStringLiteral("Do you want to save the expense?"), QStringLiteral("Expense")) == ui::Answer::Yes;
    }
    reception::ChargeLine newLine(const reception::GeneralCharge &charge, db::Money rate, db::Money discount) const override {
        return stayChargeLine(charge, rate, discount);
    }
    void saved(const reception::SavedCharges &saved) override {
        m_screen.keepReceiptToken(saved.voucherToken);
        m_screen.ledgerChanged();  // the charges listed again with the ledger
    }

    void refused(const frame::Refusal &refusal) override { showAdmissionWhenRefusedForIt(m_screen, refusal); }

private:
    AdmissionScreen &m_screen;
};

// The stay's laboratory order: the tab's own catalogue list finds the tests and the entry row
// stays as typed, each test is announced to the laboratory at once, the title of "Account
// Head:", the order's header naming the patient or the donor ("Test For"), its alerts written
// under the number shown, a discount typed on a line of the open session only while the charge
// controls are on, the order saved whenever asked (its header takes the entry row's amounts and
// the donor as they are), and the receipt in the bottom row, printable once the list is saved.
class StayLaboratoryDesk final : public reception::LaboratoryDesk, public StayLaboratory {
public:
    explicit StayLaboratoryDesk(AdmissionScreen &screen) : m_screen(screen) {}

    reception::LaboratorySettings settings() const override {
        return {.desk = reception::ChargeDesk::Admission,
                .tab = QStringLiteral("AdmissionLabTab"),
                .code = QStringLiteral("txtTestCode"),
                .name = QStringLiteral("txtTestName"),
                .price = QStringLiteral("txtPrice"),
                .discount = QStringLiteral("txtTestDisc"),
                .net = QStringLiteral("txtTestNet"),
                .orderNumber = QStringLiteral("txtLabNo"),
                .search = {.name = QStringLiteral("cmdLookUp"), .text = QStringLiteral("..."), .spoken = QStringLiteral("Look up")},
                .add = {.name = QStringLiteral("cmdAddTest"), .text = QStringLiteral("Add")},
                .clear = {.name = QStringLiteral("cmdClearTest"), .text = QStringLiteral("Clear"), .tip = QStringLiteral("Clear the above list")},
                .newOrder = QStringLiteral("cmdNewOrder"),
                .pickList = QStringLiteral("MsTestList"),
                .orders = QStringLiteral("lstLabNo"),
                .lines = QStringLiteral("MsLab"),
                .total = QStringLiteral("txtLabTotal"),
                .save = QStringLiteral("cmdSaveLab"),
                .remove = QStringLiteral("cmdDeleteTest"),
                .ordersCaption = QStringLiteral("Laboratory numbers"),
                .tooLargeTitle = QStringLiteral("Extra Lanrge Disc"),
                .titleShare = 2,
                .linesShare = 5,
                .ownEntryRow = true,
                .savesUnchanged = true,
                .announceAtOnce = true,
                .wholeTotal = true,
                .savedUntilChanged = true,
                .tabOrder = {"txtTestCode", "cmdLookUp", "txtTestName", "txtPrice", "txtTestDisc", "txtTestNet", "txtLabNo", "cmdAddTest",
                             "cmdClearTest", "cmdDeleteTest", "cmdNewOrder", "cmdSaveLab", "optPatient", "optDonor", "MsTestList", "lstLabNo",
                             "MsLab", "txtLabTotal", "Text14", "Combo11", "optPrintAll", "optPrintSelected", "cmdPrintLab"}};
    }
    reception::LaboratoryHead build(frame::Form &f) override {
        m_title = f.lineEdit("Text14", "Account Head:");
        m_title->setReadOnly(true);
        m_forPatient = f.option("optPatient", QStringLiteral("Patient"));
        m_forDonor = f.option("optDonor", QStringLiteral("Blood Donar"));
        m_forPatient->setChecked(true);
        m_donors = f.comboBox("Combo11", frame::Caption::unlabelled("Second Blood Donar"));
        m_donors->setEditable(false);
        auto *testFor = new QLabel(QStringLiteral("Test For:"), &view());
        m_receipt = new AdmissionLabReceipt(m_screen, view(), [this] { return m_forDonor->isChecked() ? m_donors->currentText() : QString(); },
                                            &view());
        for (QRadioButton *option : {m_forPatient, m_forDonor}) QObject::connect(option, &QRadioButton::clicked, &view(), [this] { TestFor_Click(); });
        return {.title = m_title, .afterNew = {{testFor, 0}, {m_forPatient, 0}, {m_forDonor, 0}, {m_donors, 1}}, .afterRemove = {m_receipt}};
    }
    reception::ChargeDocument header() const override {
        reception::ChargeDocument d = reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::Laboratory, prNo(),
                                                                m_voucherToken, m_screen.consultant());
        reception::LabOrderHeader order;
        order.donor = m_forDonor->isChecked();
        const QString donorName = m_donors->currentText().trimmed();
        order.patientName = order.donor && !donorName.isEmpty() ? donorName : m_screen.patientName();
        order.shortResultKeys = true;
        d.order = order;
        return d;
    }
    QString voucherToken() const override { return m_voucherToken; }
    int account() const override { return m_title->text().left(5).trimmed().toInt(); }
    QString accountName() const override { return frame::listedName(m_title->text()); }
    QList<int> orders() const override { return AdmissionAccount(frame::session().computerName).labNumbers(prNo()); }
    bool noVisit() const override { return prNo().trimmed().isEmpty(); }
    reception::LaboratoryEntry entry(bool on, bool) override {
        m_entryOn = on;
        for (QRadioButton *option : {m_forPatient, m_forDonor}) option->setEnabled(on);
        // The order's save is the laboratory's, under the reception's right, as at the reception.
        return {.code = on, .search = on, .name = on, .price = on,
                .discount = on && !m_screen.isSehatCard() && hasRight(Right::AdmissionDiscount),
                .add = on, .clear = on, .newOrder = on, .save = on && hasRight(Right::ReceptionSave), .remove = on};
    }
    bool lineLocked(const reception::ChargeLine &, bool ofClosedSession) const override {
        return ofClosedSession || !(m_entryOn && hasRight(Right::AdmissionSave));
    }
    void reset() override {
        m_voucherToken.clear();
        m_title->setText(AdmissionStore().sectionHead());
    }
    void orderLoaded(bool) override {
        // The PR number's laboratory token when it has one; none: the first save draws it.
        m_voucherToken = AdmissionAccount(frame::session().computerName).laboratoryToken(prNo());
        showTestFor();
    }
    void orderStarted() override { showTestFor(); }
    void orderChosen(int order) override { m_screen.loadAccount(order); }
    void saved(const reception::SavedCharges &saved) override {
        keepVoucherToken(saved.voucherToken);
        if (saved.labNo == 0) return;  // the order lost its last test
        view().FillLabOrderList();
        ui::message(QStringLiteral("Record Saved successfully"), QStringLiteral("Saved"), ui::Icon::Information);
        m_screen.ledgerChanged();
    }
    void linesChanged(int count) override { m_receipt->showPrintable(count > 0); }

    void showDonors(const QStringList &names) override {
        m_donors->clear();
        m_donors->addItems(names);
    }
    void keepVoucherToken(const QString &token) override {
        if (!token.isEmpty()) m_voucherToken = token;
    }

    void refused(const frame::Refusal &refusal) override { showAdmissionWhenRefusedForIt(m_screen, refusal); }

private:
    QString prNo() const { return m_screen.visit().prNo; }
    void TestFor_Click() { m_donors->setEnabled(m_forDonor->isChecked()); }
    // "Test For" as the order in hand says.
    void showTestFor() {
        frame::guard([this] {
            const AdmissionAccount::TestFor testFor =
                view().lineCount() == 0 ? AdmissionAccount::TestFor{}
                                        : AdmissionAccount(frame::session().computerName).testFor(prNo(), view().orderNumber());
            (testFor.donor ? m_forDonor : m_forPatient)->setChecked(true);
            if (testFor.donor) {
                if (m_donors->findText(testFor.donorName) < 0) m_donors->addItem(testFor.donorName);
                m_donors->setCurrentIndex(m_donors->findText(testFor.donorName));
            }
            TestFor_Click();
        });
    }

    AdmissionScreen &m_screen;
    QLineEdit *m_title = nullptr;  // "Account Head:", the laboratory's title
    QRadioButton *m_forPatient = nullptr, *m_forDonor = nullptr;
    QComboBox *m_donors = nullptr;  // the donor box of "Test For"
    AdmissionLabReceipt *m_receipt = nullptr;
    QString m_voucherToken;  // the PR number's laboratory rows'; empty until a save draws it
    bool m_entryOn = false;
};

}  // namespace

StayLaboratoryTab stayLaboratory(AdmissionScreen &screen, QWidget *parent) {
    auto desk = std::make_unique<StayLaboratoryDesk>(screen);
    StayLaboratory *stay = desk.get();
    return {new reception::LaboratoryView(std::move(desk), parent), stay};
}

reception::DiagnosticsView *stayDiagnostics(AdmissionScreen &screen, QWidget *parent) {
    return new reception::DiagnosticsView(std::make_unique<StayDiagnostics>(screen), parent);
}

reception::GeneralChargesView *stayGeneralCharges(AdmissionScreen &screen, QWidget *parent) {
    return new reception::GeneralChargesView(std::make_unique<StayGeneralCharges>(screen), parent);
}

}  // namespace inpatient
