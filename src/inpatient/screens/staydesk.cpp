#include "inpatient/screens/staydesk.h"

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "inpatient/screens/admissionreceipts.h"
#include "inpatient/screens/admissionscreen.h"
#include "reception/screens/diagnosticsview.h"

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

}  // namespace

reception::DiagnosticsView *stayDiagnostics(AdmissionScreen &screen, QWidget *parent) {
    return new reception::DiagnosticsView(std::make_unique<StayDiagnostics>(screen), parent);
}

}  // namespace inpatient
