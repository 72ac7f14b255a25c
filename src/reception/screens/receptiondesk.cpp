#include "reception/screens/receptiondesk.h"

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "platform/ui/ui.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/receiptprinting.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {

// The visit's special diagnostics at the reception: the grid carries the visit's work-row
// columns, the search box is the desk's code box, the entry follows the reception's rights, and
// a save refreshes the accounts.
class ReceptionDiagnostics final : public DiagnosticsDesk {
public:
    explicit ReceptionDiagnostics(ChargeTabHost host) : m_host(std::move(host)) {}

    DiagnosticsSettings settings() const override {
        return {.desk = ChargeDesk::Reception,
                .tab = QStringLiteral("SpecialDiagnostics"),
                .search = QStringLiteral("Text14"),
                .priceList = QStringLiteral("MsExLab"),
                .add = QStringLiteral("WBadd"),
                .lines = QStringLiteral("DgGen"),
                .total = QStringLiteral("Text25"),
                .save = QStringLiteral("WanButton11"),
                .remove = QStringLiteral("WanButton4"),
                .printGroup = QStringLiteral("Option3"),
                .printSelected = QStringLiteral("Option4"),
                .print = QStringLiteral("WanButton6"),
                .priceListCaption = QStringLiteral("Special diagnostic price list"),
                .linesCaption = QStringLiteral("Special diagnostics of the visit"),
                .visitColumns = true,
                .searchTakesKeys = true,
                .severalChosen = true};
    }
    ChargeDocument header() const override {
        const VisitOnScreen visit = m_host.visit();
        return chargeDocument(ChargeDesk::Reception, ChargeKind::Diagnostics, visit.prNo, visit.diagnosticsToken, visit.consultant);
    }
    bool noVisit() const override { return m_host.visit().sno == 0; }
    bool visitLoaded() const override { return m_host.visit().loaded; }
    DiagnosticsEntry entry(bool on) const override {
        return {.add = on && hasRight(Right::ReceptionSave),
                .remove = on && hasRight(Right::ReceptionDelete),
                .save = on && hasRight(Right::ReceptionSave),
                .priceList = on && hasRight(Right::ReceptionReport),
                .search = on,
                .discounts = on && hasRight(Right::ReceptionDiscount),
                .print = hasRight(Right::ReceptionReport)};
    }
    void saved(const SavedCharges &saved) override {
        if (m_host.chargesSaved) m_host.chargesSaved(ChargeKind::Diagnostics, saved);
    }
    void accountChanged() override {
        if (m_host.accountsChanged) m_host.accountsChanged();
    }
    void print(DiagnosticsView &view, bool group) override {
        const VisitOnScreen visit = m_host.visit();
        const ChargeLines &typed = view.lines();
        DiagnosticChoice choice;
        QStringList printed;
        if (group) {
            if (const ChargeLine *current = view.currentLine()) choice.account = current->account;
            printed = view.storedOfAccount(choice.account);
        } else {
            for (int number : view.chosenNumbers()) {
                choice.tokens << typed.line(number).token;
                if (typed.line(number).stored) printed << typed.line(number).token;
            }
        }
        ChargeReceipts receipts(frame::session().computerName);
        const auto request = choice.account == 0 && choice.tokens.isEmpty()
                                 ? std::nullopt
                                 : receipts.specialDiagnostics(choice, visit.head, frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::SpecialDiagnostics));
        receipts.countSpecialDiagnostics(visit.prNo, choice);
        view.countPrinted(printed);
    }

private:
    ChargeTabHost m_host;
};

}  // namespace

DiagnosticsView *receptionDiagnostics(ChargeTabHost host, QWidget *parent) {
    return new DiagnosticsView(std::make_unique<ReceptionDiagnostics>(std::move(host)), parent);
}

}  // namespace reception
