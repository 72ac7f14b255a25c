/*
 * Adapts three shared charge views, for special diagnostics, general charges and laboratory
 * orders, to the reception's registration screen. Each desk class tells its view which controls
 * and columns to build, what the user's rights open, and what follows a save or a refusal. The
 * desks keep no copy of the visit: they ask the host for it at each call, so they follow whatever
 * visit the screen shows. Results travel back through the host's optional callbacks, which are
 * tested before they are called. The factory functions at the end hand each desk to the view that
 * drives it.
 */
#include "reception/screens/receptiondesk.h"

#include <QComboBox>
#include <algorithm>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/shownrecord.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/laborder.h"
#include "reception/otherchargestore.h"
#include "reception/screens/diagnosticsview.h"
#include "reception/screens/generalchargesview.h"
#include "reception/screens/laboratoryview.h"
#include "reception/screens/receiptprinting.h"
#include "reception/visitnumbers.h"
#include "reception/visitprints.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {

// A save refused for the visit itself (another desk deleted it): the registration screen shows
// the visit as stored, a new one when it is gone.
void showVisitWhenRefusedForIt(const ChargeTabHost &host, const frame::Refusal &refusal) {
    // Refusals that concern a single charge leave the screen as it is; only one about the visit
    // itself reloads it, and only if the host supplied the callback.
    if (host.showVisitAsStored && refusedForTheVisit(refusal)) host.showVisitAsStored();
}

// The visit's special diagnostics at the reception: the grid carries the visit's work-row
// columns, the search box is the desk's code box, the entry follows the reception's rights, and
// a save refreshes the accounts.
class ReceptionDiagnostics final : public DiagnosticsDesk {
public:
    explicit ReceptionDiagnostics(ChargeTabHost host) : m_host(std::move(host)) {}

    DiagnosticsSettings settings() const override {
        // Designated initializers must follow the order in which the struct declares its members,
        // so a new setting goes in at its declared place, not at the end.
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
        // Built afresh from the visit on screen, so the charges go to the visit shown at the
        // moment of the call. The token is the visit's own diagnostics token.
        return chargeDocument(ChargeDesk::Reception, ChargeKind::Diagnostics, visit.prNo, visit.diagnosticsToken, visit.consultant);
    }
    // A serial of 0 means that the screen holds no visit yet. That is a separate question from
    // visitLoaded(), which reads the host's own flag.
    bool noVisit() const override { return m_host.visit().sno == 0; }
    bool visitLoaded() const override { return m_host.visit().loaded; }
    DiagnosticsEntry entry(bool on) const override {
        // Each control needs the entry to be open and its own right, with two exceptions: the
        // search box needs only the open entry, and printing needs only the report right, so
        // receipts can be printed while the entry is closed.
        return {.add = on && hasRight(Right::ReceptionSave),
                .remove = on && hasRight(Right::ReceptionDelete),
                .save = on && hasRight(Right::ReceptionSave),
                .priceList = on && hasRight(Right::ReceptionReport),
                .search = on,
                .discounts = on && hasRight(Right::ReceptionDiscount),
                .print = hasRight(Right::ReceptionReport)};
    }
    void saved(const SavedCharges &saved) override {
        // The host learns the kind together with the result, because the laboratory desk reports
        // its saves through the same callback.
        if (m_host.chargesSaved) m_host.chargesSaved(ChargeKind::Diagnostics, saved);
    }
    void accountChanged() override {
        if (m_host.accountsChanged) m_host.accountsChanged();
    }
    // Prints either the whole account of the current line (group) or the lines chosen in the grid.
    // `choice` says what the receipt covers, while `printed` gathers the tokens whose print count
    // the view raises afterwards; the two can differ.
    void print(DiagnosticsView &view, bool group) override {
        const VisitOnScreen visit = m_host.visit();
        const ChargeLines &typed = view.lines();
        DiagnosticChoice choice;
        QStringList printed;
        if (group) {
            // Without a current line the account keeps its initial value, which the test for an
            // empty choice below is there to catch.
            if (const ChargeLine *current = view.currentLine()) choice.account = current->account;
            printed = view.storedOfAccount(choice.account);
        } else {
            for (int number : view.chosenNumbers()) {
                choice.tokens << typed.line(number).token;
                if (typed.line(number).stored) printed << typed.line(number).token;
            }
        }
        ChargeReceipts receipts(frame::session().computerName);
        // With neither an account nor a token there is nothing to select by, so the receipt is not
        // even asked for. This case and a receipt that comes back empty end in the same message.
        const auto request = choice.account == 0 && choice.tokens.isEmpty()
                                 ? std::nullopt
                                 : receipts.specialDiagnostics(choice, visit.head, frame::session().settings.printHeadingReports);
        if (!request) {
            ui::message(QStringLiteral("No test record to print."), QStringLiteral("No Record"), ui::Icon::Critical);
            return;
        }
        printChargeReceipt(*request, receipts.options(ChargeReceiptKind::SpecialDiagnostics));
        // Counting comes after the printing call, so a request that ended in the message above, or
        // a printing call that threw, raises no count.
        receipts.countSpecialDiagnostics(visit.prNo, choice);
        // Brings the counts in the grid into line with those just recorded, so the view need not
        // load its lines again.
        view.countPrinted(printed);
    }

    void refused(const frame::Refusal &refusal) override { showVisitWhenRefusedForIt(m_host, refusal); }

private:
    ChargeTabHost m_host;
};

// The listed other charges' columns, as the list has always numbered them.
namespace listed {
// The values are positions in the list that columns() returns, from Account = 0 to Token = 11. A
// column inserted or moved there must be moved here too, or fitColumns in settings() would size
// the wrong ones.
enum Column { Account, Serial, Dated, PrNo, Code, Title, Amount, Disc, Net, Session, Prints, Token };
}

// The visit's other charges at the reception: the general charges of the out-patient title, lines
// numbered by their place and kept for Save, a charge twice on one day asked about, a line taken
// back to be updated, the entry following the reception's rights, and the visit's receipt.
class ReceptionGeneralCharges final : public GeneralChargesDesk {
public:
    explicit ReceptionGeneralCharges(ChargeTabHost host) : m_host(std::move(host)) {}

    GeneralChargesSettings settings() const override {
        // The saveRow block gives this desk its take-back, save, total and print controls.
        // fitColumns pairs a column number with the longest text it has to hold, for the date and
        // the visit number.
        return {.desk = ChargeDesk::Reception,
                .tab = QStringLiteral("OtherCharges"),
                .heading = QStringLiteral("Label36"),
                .code = QStringLiteral("Text32"),
                .name = QStringLiteral("Text28"),
                .rate = QStringLiteral("Text29"),
                .discount = QStringLiteral("Text30"),
                .net = QStringLiteral("Text31"),
                .add = {.name = QStringLiteral("WB4"), .text = QStringLiteral("+"), .spoken = QStringLiteral("Add")},
                .clear = {.name = QStringLiteral("WB5"), .text = QStringLiteral("x"), .spoken = QStringLiteral("Clear"),
                          .tip = QStringLiteral("Clear the above list")},
                .pickList = QStringLiteral("MSExp"),
                .lines = QStringLiteral("MSExL"),
                .remove = QStringLiteral("WB9"),
                .linesCaption = QStringLiteral("Other charges of the visit"),
                .removeQuestion = QStringLiteral("Do you want to delete the selected record?"),
                .saveRow = GeneralSaveRow{.takeBack = QStringLiteral("WB12"),
                                          .save = QStringLiteral("WB10"),
                                          .total = QStringLiteral("Text34"),
                                          .print = QStringLiteral("WB1"),
                                          .allCharges = QStringLiteral("Option8"),
                                          .selectedOnly = QStringLiteral("Option7"),
                                          .lineToken = QStringLiteral("LbRNDt1E")},
                .keys = {.enterTypesZero = true, .leftStepsBack = true, .nameFiltered = true},
                .numberLines = true,
                .fitColumns = {{listed::Dated, frame::LongestDayMonthYear}, {listed::PrNo, longestPrNumber()}},
                .closedSession = {.edit = QStringLiteral("Record of Previous session cannot be updated."),
                                  .editTitle = QStringLiteral("Previous Session")}};
    }
    QList<ChargeColumn> columns() const override {
        // The visit number comes from the host and not from the line, so every row shows the
        // number of the visit on screen. The lambda captures this desk, which must therefore
        // outlive the columns.
        const auto prNo = [this](const ChargeLine &) { return QVariant(m_host.visit().prNo); };
        return {frame::fieldColumn("ACTNo", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                frame::numberColumn<ChargeLine>("SNO", 600),
                {.caption = "Dated", .width = 1050, .text = [](const ChargeLine &l) { return l.day.toString("dd.MM.yyyy"); }},
                {.caption = "PRNO", .width = 1350, .value = prNo},
                {.caption = "Code", .width = 525, .kind = frame::CellKind::Count,
                 .value = [](const ChargeLine &l) { return l.serial2 ? QVariant(qint64(*l.serial2)) : QVariant(); }},
                frame::fieldColumn("AccTitle", 2900, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                priceColumn("Amount", 915), discountColumn("Disc", 700), netColumn("Net", 885),
                frame::fieldColumn("SNID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                frame::fieldColumn("Prints", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::prints),
                frame::fieldColumn("OPRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token)};
    }
    ChargeDocument header() const override {
        const VisitOnScreen visit = m_host.visit();
        // No token is passed here, unlike the diagnostics and laboratory headers, which carry one
        // token for the visit.
        return chargeDocument(ChargeDesk::Reception, ChargeKind::General, visit.prNo, {}, visit.consultant);
    }
    bool noVisit() const override { return m_host.visit().sno == 0; }
    // Read from the store at each call by the visit's number; the desk itself keeps no lines.
    std::vector<ChargeLine> storedLines() override { return m_store.lines(m_host.visit().prNo); }
    GeneralChargesEntry entry(bool on) const override {
        // One right opens the code box, adding, clearing and saving together. Name, rate and
        // discount are reported as open in any case; whether the rate may be changed is answered
        // by rateOpen().
        const bool add = on && hasRight(Right::ReceptionSave);
        return {.code = add, .name = true, .rate = true, .discount = true, .add = add, .clear = add,
                .remove = on && hasRight(Right::ReceptionDelete), .save = add, .takeBack = on && hasRight(Right::ReceptionEdit),
                .print = hasRight(Right::ReceptionReport)};
    }
    bool rateOpen() const override { return hasRight(Right::ReceptionEdit); }
    // The same right as takeBack in entry(), but without regard to whether the entry is open.
    bool mayTakeBack() const override { return hasRight(Right::ReceptionEdit); }
    // Asks before a charge is entered a second time on one day. A line counts as the same when
    // both its code and its day match: code 7 entered yesterday raises no question today, while
    // code 7 already dated today does. A line without a code has an empty serial2, which equals no
    // code.
    bool acceptNew(const GeneralCharge &charge, const std::vector<ChargeLine> &lines) override {
        const QDate today = ui::Clock::today();
        const bool addedToday =
            std::any_of(lines.begin(), lines.end(), [&](const ChargeLine &line) { return line.serial2 == charge.code && line.day == today; });
        // The question appears only for a repeated charge, because the left side settles the
        // result otherwise. Any answer but Yes rejects the new line.
        return !addedToday || ui::question(QStringLiteral("The Same expenses already added today. Do you want to add another one also?"),
                                           QStringLiteral("Duplicated")) == ui::Answer::Yes;
    }
    ChargeLine newLine(const GeneralCharge &charge, db::Money rate, db::Money discount) const override {
        // The line is dated with the same clock that acceptNew() compares against, so a charge
        // added now is recognised as today's when it is entered again.
        return otherChargeLine(m_host.visit().prNo, charge, rate, discount, ui::Clock::today());
    }
    void saved(const SavedCharges &) override {
        ui::message(QStringLiteral("Saved"), QStringLiteral("Save"), ui::Icon::Information);
        // Only the accounts are refreshed here; the saved charges are not passed on through
        // chargesSaved as the other two desks do.
        if (m_host.accountsChanged) m_host.accountsChanged();
    }
    void print() override {
        VisitPrints prints(frame::session().computerName);
        // The receipt is looked up by the visit's serial, not by its visit number. When there is
        // none, nothing is shown and no message appears.
        if (const auto receipt = prints.otherChargeReceipt(m_host.visit().sno, frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*receipt);
    }

    void refused(const frame::Refusal &refusal) override { showVisitWhenRefusedForIt(m_host, refusal); }

private:
    ChargeTabHost m_host;
    OtherChargeStore m_store;
};

// The visit's laboratory order at the reception: the title chosen in the account box, the
// order's name as the registration shows it, the desk's picker with its pick list, the grid's
// hidden batch column, the entry following the reception's rights, and the orders of a loaded
// or saved visit listed; an order chosen there loads the visit's tabs again with it.
class ReceptionLaboratory final : public LaboratoryDesk {
public:
    explicit ReceptionLaboratory(ChargeTabHost host) : m_host(std::move(host)) {}

    LaboratorySettings settings() const override {
        return {.desk = ChargeDesk::Reception,
                .tab = QStringLiteral("LabTab"),
                .code = QStringLiteral("Text16"),
                .name = QStringLiteral("Text17"),
                .price = QStringLiteral("Text18"),
                .discount = QStringLiteral("Text23"),
                .net = QStringLiteral("Text24"),
                .orderNumber = QStringLiteral("Text22"),
                .search = {.name = QStringLiteral("Command8"), .text = QStringLiteral("..."), .spoken = QStringLiteral("Search")},
                .add = {.name = QStringLiteral("WanButton9"), .spoken = QStringLiteral("Add"), .icon = QStyle::SP_ArrowDown},
                .clear = {.name = QStringLiteral("WanButton10"), .spoken = QStringLiteral("Clear"), .tip = QStringLiteral("Clear the above list"),
                          .icon = QStyle::SP_DialogResetButton},
                .newOrder = QStringLiteral("WanButton8"),
                .pickList = QStringLiteral("MSTList"),
                .orders = QStringLiteral("List1"),
                .lines = QStringLiteral("MsTest"),
                .total = QStringLiteral("Text13"),
                .save = QStringLiteral("WanButton3"),
                .remove = QStringLiteral("WB11"),
                .ordersCaption = QStringLiteral("Orders of the visit"),
                .ordersTip = QStringLiteral("Double Click to Edit the Invoice"),
                .tooLargeTitle = QStringLiteral("Extra L Disc"),
                .loadsCopyWorkRows = true};
    }
    QList<ChargeColumn> columns() const override {
        // Adds one zero-width column to the shared laboratory columns: 1 for a line already
        // stored, 2 for one only typed. It goes last so that the positions of the shared columns
        // stay as they are.
        return LaboratoryDesk::columns() << ChargeColumn{.caption = "Btch", .width = 0, .kind = frame::CellKind::Count,
                                                         .value = [](const ChargeLine &l) { return QVariant(qint64(l.stored ? 1 : 2)); }};
    }
    LaboratoryHead build(frame::Form &f) override {
        m_account = f.comboBox("Combo6", "Account Head:");
        // Not editable, so the text can only be an item that reset() added. account() and
        // accountName() rely on that form. They and reset() use this pointer, so build() has to
        // run before them.
        m_account->setEditable(false);
        return {.title = m_account};
    }
    ChargeDocument header() const override {
        const VisitOnScreen visit = m_host.visit();
        ChargeDocument d = chargeDocument(ChargeDesk::Reception, ChargeKind::Laboratory, visit.prNo, visit.laboratoryToken, visit.consultant);
        // Only the laboratory document carries an order header; it takes the patient's name from
        // the visit as shown on screen.
        d.order = LabOrderHeader{.patientName = visit.head.name};
        return d;
    }
    QString voucherToken() const override { return m_host.visit().laboratoryToken; }
    // The number is taken from the front of the chosen item, which reset() writes as number, five
    // spaces and name: account 12 is listed as "12     " followed by its title. Changing that
    // layout affects both this method and accountName().
    int account() const override { return int(frame::ComboCode(m_account->currentText())); }
    QString accountName() const override { return frame::listedName(m_account->currentText()); }
    // Until a visit is loaded or saved the list stays empty, and the visit's orders are not looked
    // up at all.
    QList<int> orders() const override { return m_visitLoaded ? visitOrders(m_host.visit().prNo) : QList<int>{}; }
    LaboratoryEntry entry(bool on, bool readOnly) override {
        // A read-only order blocks adding, searching, saving and discounts, but not removal, which
        // depends only on the open entry and the delete right.
        const bool save = on && !readOnly && hasRight(Right::ReceptionSave);
        return {.code = save, .search = save, .add = save, .newOrder = save, .save = save,
                .remove = on && hasRight(Right::ReceptionDelete),
                .discountsOnGrid = on && !readOnly && hasRight(Right::ReceptionDiscount)};
    }
    void reset() override {
        m_account->clear();
        // At most one account is offered. When no laboratory account is found, the box stays
        // empty.
        if (const auto first = laboratoryAccount())
            m_account->addItem(QString::number(first->first) + QStringLiteral("     ") + first->second);
        // Makes orders() return an empty list again, so a fresh screen does not list the orders of
        // the visit shown before.
        m_visitLoaded = false;
    }
    void orderLoaded(bool visitLoaded) override {
        // The flag is set before the list is filled, because orders() answers with nothing while
        // it is false.
        m_visitLoaded = visitLoaded;
        view().FillLabOrderList();
    }
    void orderChosen(int order) override {
        if (m_host.orderChosen) m_host.orderChosen(order);
    }
    void saved(const SavedCharges &saved) override {
        // A saved order proves that the visit exists, so its orders may be listed now, even if it
        // was typed in and never loaded.
        m_visitLoaded = true;
        view().FillLabOrderList();
        // The host receives the saved charges first and refreshes the accounts after that, so the
        // refresh already finds the result of this save.
        if (m_host.chargesSaved) m_host.chargesSaved(ChargeKind::Laboratory, saved);
        if (m_host.accountsChanged) m_host.accountsChanged();
    }

    void refused(const frame::Refusal &refusal) override { showVisitWhenRefusedForIt(m_host, refusal); }

private:
    ChargeTabHost m_host;
    QComboBox *m_account = nullptr;
    bool m_visitLoaded = false;  // the visit's orders are listed
};

}  // namespace

// The view takes ownership of the desk, and a Qt parent takes ownership of the view. The desk
// keeps the host for its whole life, so whatever the callbacks refer to must outlive the view.
LaboratoryView *receptionLaboratory(ChargeTabHost host, QWidget *parent) {
    return new LaboratoryView(std::make_unique<ReceptionLaboratory>(std::move(host)), parent);
}

DiagnosticsView *receptionDiagnostics(ChargeTabHost host, QWidget *parent) {
    return new DiagnosticsView(std::make_unique<ReceptionDiagnostics>(std::move(host)), parent);
}

// The desk also brings its own OtherChargeStore, so each view created here reads its stored lines
// through a separate store object.
GeneralChargesView *receptionGeneralCharges(ChargeTabHost host, QWidget *parent) {
    return new GeneralChargesView(std::make_unique<ReceptionGeneralCharges>(std::move(host)), parent);
}

}  // namespace reception
