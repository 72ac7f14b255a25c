#include "inpatient/screens/staydesk.h"

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "inpatient/admissioncharges.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "platform/ui/ui.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/generalchargesview.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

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

private:
    AdmissionScreen &m_screen;
};

}  // namespace

reception::DiagnosticsView *stayDiagnostics(AdmissionScreen &screen, QWidget *parent) {
    return new reception::DiagnosticsView(std::make_unique<StayDiagnostics>(screen), parent);
}

reception::GeneralChargesView *stayGeneralCharges(AdmissionScreen &screen, QWidget *parent) {
    return new reception::GeneralChargesView(std::make_unique<StayGeneralCharges>(screen), parent);
}

}  // namespace inpatient
