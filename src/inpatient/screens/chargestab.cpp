/*
 * Charges general items to a stay's account, one line at a time. The tab owns the boxes, buttons
 * and grids and the keyboard path through them, while the policy decides what may be added or
 * removed and drives the shared charge desk. Add looks the serial up if needed, completes the line
 * and saves; Delete asks, removes and saves; after a save that fails the list is read again from
 * the ledger. The tab's m_enabled also shuts the policy's picker. The widgets must be built before
 * the policy, which takes their pointers.
 */
#include "inpatient/screens/chargestab.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "inpatient/admissioncharges.h"
#include "inpatient/screens/admissionscreen.h"
#include "inpatient/screens/typedamount.h"
#include "platform/ui/ui.h"
#include "reception/screens/generalchargespolicy.h"

namespace inpatient {

using frame::hasRight;
using frame::Right;

namespace {

// The runs of spaces set the titles over the boxes of the entry row, so a change to that row's
// widths needs a change here too.
const QString ChargesHeading = QStringLiteral(
    "Code             Charges Details                                                             Rate                   Disc             "
    "Net Amount       Add");

}  // namespace

// A stay's general charges: every Add and every Delete is saved at once, and only the line
// added is written, so the rows charged before keep who charged them. A line is never taken
// back into the entry row; a line of a closed session is not removed.
class StayChargesPolicy final : public reception::GeneralChargesPolicy {
public:
    explicit StayChargesPolicy(ChargesTab &tab)
        : GeneralChargesPolicy(tab, parts(tab), tab.entry, [] { return hasRight(Right::AdmissionEdit); }),
          m_tab(tab) {
        // The closure reads m_enabled at each call, so setChargeControls() takes effect on the
        // picker without telling the policy.
        picker().setAllowed([&tab] { return tab.m_enabled; });
    }

    // The line of the charge in the entry row added and saved; the entry row keeps what was typed.
    void addCharge() {
        const QString typed = m_tab.entry.code->text().trimmed();
        // A serial typed without Enter charges its own name, rate and title, not those left in
        // the boxes by the charge looked up before.
        if (!typed.isEmpty() && typed.toInt() != m_taken) {
            // The typed discount is set aside because the pick fills the entry row anew. With
            // serial 12 looked up before and 15 now typed with a discount of 50, itemPicked() sets
            // m_taken to 15 and 50 is put back; a blank discount becomes 0. A serial not in the
            // price list leaves m_taken at 0, and nothing is put back.
            const QString keptDiscount = m_tab.entry.discount->text().trimmed();
            itemPicked({.code = typed});
            if (m_taken == typed.toInt()) m_tab.entry.discount->setText(keptDiscount.isEmpty() ? QStringLiteral("0") : keptDiscount);
        }
        if (!completeLine(0)) return;
        saveNow();
        m_tab.clearButton->setFocus();
    }
    // Line `number` removed after the question, and the stay's rows saved without it.
    void removeCharge(int number) {
        // The base rule is asked directly, as this class's own mayRemove() says no until
        // m_removing is set. Asking it first spares the user a question about a line that cannot
        // go.
        if (number < 1 || !GeneralChargesPolicy::mayRemove(number)) return;
        if (ui::questionDefaultNo(QStringLiteral("Do you want to deletd the selected Charges from the  Patient Account?"),
                                  QStringLiteral("Delete"), ui::Icon::Question) != ui::Answer::Yes)
            return;
        // The flag is up only during deleteLine(), so a removal that does not come through this
        // method is turned down by mayRemove().
        m_removing = true;
        desk().deleteLine(number, {});
        m_removing = false;
        saveNow();
    }

    // The stay's charges read again; what is typed in the entry row stays there.
    void reload(std::vector<reception::ChargeLine> stored) {
        const reception::GeneralEntry &e = m_tab.entry;
        const QList<QLineEdit *> boxes{e.code, e.name, e.rate, e.discount, e.net};
        QStringList typed;
        for (QLineEdit *box : boxes) typed << box->text();
        // Whether the rate may be typed depends on the charge looked up, so this state is kept
        // together with the texts.
        const bool rateOpen = !e.rate->isReadOnly();
        const int taken = m_taken;
        load(std::move(stored));
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(typed[i]);
        e.rate->setReadOnly(!rateOpen);
        // m_taken goes back with the texts it stands for. Left at 0, it would make the next Add
        // look the serial up again and lose a rate typed by hand.
        m_taken = taken;
    }

    void itemPicked(const frame::PickedItem &item) override {
        // Cleared first, so that a serial missing from the price list leaves 0 and the texts still
        // in the boxes are not taken for that charge.
        m_taken = 0;
        if (!priceList().charge(item.code.toInt())) return;  // no such charge: Add says so
        GeneralChargesPolicy::itemPicked(item);
        m_taken = item.code.toInt();
        // An open rate box is left for typing. With a closed one the focus moves on to the
        // discount, or to Add when the discount is disabled.
        if (!m_tab.entry.rate->isReadOnly()) return;
        (m_tab.entry.discount->isEnabled() ? static_cast<QWidget *>(m_tab.entry.discount) : m_tab.addButton)->setFocus();
    }
    void clearEntry() override {
        GeneralChargesPolicy::clearEntry();
        // With 0 here, the same serial typed again is looked up afresh by addCharge().
        m_taken = 0;
    }

    // The receipt token comes from the visit, and afterSave() hands the token of the saved voucher
    // back to the screen to keep.
    reception::ChargeDocument documentHeader() const override {
        const AdmissionVisit &visit = m_tab.m_desk.visit();
        return reception::chargeDocument(reception::ChargeDesk::Admission, reception::ChargeKind::General, visit.prNo, visit.receiptToken,
                                         m_tab.m_desk.consultant());
    }
    // Only what was added: a stored row is not written again.
    reception::ChargeDocument typedDocument() const override {
        reception::ChargeDocument document = GeneralChargesPolicy::typedDocument();
        // With four stored lines and one just added, the document carries one line.
        document.lines.removeIf([](const reception::ChargeLine &line) { return line.stored; });
        return document;
    }
    std::optional<frame::ShownRefusal> check(const reception::ChargeDocument &document) override {
        // Without a prNo there is no stay to charge. The default ShownRefusal stops the save, and
        // no text is given to it here.
        if (m_tab.m_desk.visit().prNo.trimmed().isEmpty()) return frame::ShownRefusal{};
        return GeneralChargesPolicy::check(document);
    }
    void afterSave(const reception::SavedCharges &saved) override {
        m_tab.m_desk.keepReceiptToken(saved.voucherToken);
        m_tab.m_desk.ledgerChanged();  // the charges listed again with the ledger
    }

    bool acceptNew(const reception::GeneralCharge &) override {
        return ui::question(QStringLiteral("Do you want to save the expense?"), QStringLiteral("Expense")) == ui::Answer::Yes;
    }
    reception::ChargeLine newLine(const reception::GeneralCharge &charge, db::Money rate, db::Money discount) const override {
        return stayChargeLine(charge, rate, discount);
    }

    bool mayEdit(int) override { return false; }
    bool mayRemove(int number) override { return m_removing && GeneralChargesPolicy::mayRemove(number); }

private:
    // A refused save leaves the ledger as it was: the list shows it again.
    void saveNow() {
        // After a refused save the list still has the line added, or lacks the line deleted, while
        // the ledger is unchanged; reading it again brings the two together. reload() keeps the
        // entry row, so the user can correct it and press Add again.
        desk().Save();
        if (!desk().isSaved()) m_tab.FillChargesList();
    }

    // Static, because it runs in the constructor's initialiser list, before the base class exists.
    // The last three columns have width 0: account, session and token are held in the grid without
    // taking up room.
    static reception::ChargeDeskParts parts(ChargesTab &tab) {
        return {.desk = reception::ChargeDesk::Admission,
                .kind = reception::ChargeKind::General,
                .columns = {{.caption = "Dat", .width = 1200, .text = [](const reception::ChargeLine &l) { return l.day.toString("dd/MM/yyyy"); }},
                            frame::fieldColumn("Details", 4000, frame::AlignCentreLeft, frame::CellKind::Text, &reception::ChargeLine::details),
                            reception::priceColumn("Amount", 1000), reception::discountColumn("Disc", 800),
                            reception::netColumn("Net", 1000),
                            frame::fieldColumn("ActNo", 0, frame::AlignCentreLeft, frame::CellKind::Count, &reception::ChargeLine::account),
                            frame::fieldColumn("SnID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &reception::ChargeLine::session),
                            frame::fieldColumn("TmpRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &reception::ChargeLine::token)},
                .picker = {.code = tab.entry.code, .result = tab.pickList},
                .controls = {.code = tab.entry.code, .name = tab.entry.name, .grid = tab.charges},
                .settings = reception::chargeTabSettings(reception::SaveButton::FollowsSavedState),  // the question is asked at Add
                .closedSession = {.removal = QStringLiteral("Records of previous session cannot be deleted."),
                                  .removalTitle = QStringLiteral("Delete")}};
    }

    ChargesTab &m_tab;
    int m_taken = 0;  // the serial whose name, rate and title the boxes hold
    bool m_removing = false;
};

ChargesTab::ChargesTab(AdmissionScreen &desk, QWidget *parent) : QWidget(parent), m_desk(desk) {
    setObjectName(QStringLiteral("ChargesTab"));
    build();
    m_policy = std::make_unique<StayChargesPolicy>(*this);
}

// Defined here, where StayChargesPolicy is complete: unique_ptr needs the full type to delete it,
// and the header only declares it.
ChargesTab::~ChargesTab() = default;

void ChargesTab::build() {
    frame::Form f(this);
    heading = f.label("LbChargesHeading", ChargesHeading, QStringLiteral("Entry row columns"));
    auto *entryRow = new QHBoxLayout;
    entry = reception::generalEntry(f, *entryRow, {.code = "txtCode", .name = "txtName", .rate = "txtRate", .discount = "txtDisc", .net = "txtNet"});
    addButton = f.button("cmdAdd", QStringLiteral("Add"));
    addButton->setToolTip(QStringLiteral("Add New Patient"));
    clearButton = f.button("cmdClearCharge", QStringLiteral("Clear"));
    clearButton->setToolTip(QStringLiteral("Clear the above list"));
    deleteButton = f.button("cmdDeleteCharge", QStringLiteral("Delete"));
    deleteButton->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    pickList = f.gridView("MsExp", frame::Caption::unlabelled(QStringLiteral("Charges found")));
    pickList->hide();
    charges = f.gridView("MsCharges", frame::Caption::unlabelled(QStringLiteral("Charges of the stay")));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    entryRow->addWidget(addButton);
    entryRow->addWidget(clearButton);
    layout->addLayout(entryRow);
    layout->addWidget(pickList, 1);
    layout->addWidget(charges, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(deleteButton);
    layout->addLayout(bottom);

    // Before the conventions: this filter sees only the keys the digit filter lets through.
    for (QWidget *w : std::initializer_list<QWidget *>{entry.rate, entry.discount, addButton, clearButton}) w->installEventFilter(this);
    frame::applyFieldConventions(this, reception::generalEntryRules(entry));

    connect(entry.discount, &QLineEdit::editingFinished, this, &ChargesTab::cutDiscountToRate);
    connect(addButton, &QPushButton::clicked, this, &ChargesTab::Add_Click);
    connect(clearButton, &QPushButton::clicked, this, &ChargesTab::clearEntry);
    connect(deleteButton, &QPushButton::clicked, this, &ChargesTab::Delete_Click);
}

bool ChargesTab::eventFilter(QObject *watched, QEvent *event) {
    // The cut does not consume the event, which goes on to the base class so that the box still
    // handles its loss of focus.
    if (event->type() == QEvent::FocusOut && watched == entry.discount) cutDiscountToRate();
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (watched == entry.rate && enter) {
        (m_desk.isSehatCard() ? static_cast<QWidget *>(addButton) : entry.discount)->setFocus();
        return true;
    }
    if (watched == entry.discount && enter) {
        // Returning true keeps Enter from the line edit, which then emits no editingFinished for
        // it, so the cut is made here before the focus moves.
        cutDiscountToRate();
        addButton->setFocus();
        return true;
    }
    if (watched == entry.discount && key == Qt::Key_Left) {
        entry.code->setFocus();
        return true;
    }
    // Both keys click at the press and go no further, so the button's own key handling cannot
    // click a second time. click() does nothing on a disabled button.
    if ((watched == addButton || watched == clearButton) && (enter || key == Qt::Key_Space)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChargesTab::setChargeControls(bool enabled) {
    m_enabled = enabled;
    for (QWidget *w : std::initializer_list<QWidget *>{entry.code, entry.name, entry.rate, addButton, clearButton, deleteButton})
        w->setEnabled(enabled);
    // The discount needs all three conditions. Card and right are looked up at this call, so a
    // change in either shows in the box only after the next call.
    entry.discount->setEnabled(enabled && !m_desk.isSehatCard() && hasRight(Right::AdmissionDiscount));
}

void ChargesTab::reset() {
    // Reading the list again keeps what is typed, so the entry row needs its own clearing
    // afterwards.
    FillChargesList();
    clearEntry();
}

void ChargesTab::clearEntry() {
    m_policy->desk().clearEntryRow();
    entry.code->setFocus();
}

void ChargesTab::cutDiscountToRate() {
    // With a rate of 100, a discount of 150 becomes 100, while 100 itself stays as typed. The net
    // amount therefore does not fall below zero through the discount.
    if (amountIn(entry.discount) > amountIn(entry.rate)) entry.discount->setText(amountIn(entry.rate).toString(0));
}

void ChargesTab::Add_Click() {
    frame::guard([this] { m_policy->addCharge(); });
}

void ChargesTab::Delete_Click() {
    // Grid row 0 is the heading, so grid row 3 is asked for as row 2. A number below 1, for a row
    // without a line, is dropped by removeCharge().
    frame::guard([this] { m_policy->removeCharge(m_policy->lines().numberAtRow(charges->Row() - 1)); });
}

void ChargesTab::FillChargesList() {
    frame::guard([this] { m_policy->reload(AdmissionCharges().lines(m_desk.visit().prNo)); });
}

}  // namespace inpatient
