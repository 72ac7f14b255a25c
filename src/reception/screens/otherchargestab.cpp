/*
 * Keeps the general charges of a visit: lines are added, taken back for editing, deleted, saved
 * and printed as a receipt. The tab owns the widgets and the policy; the policy describes the grid
 * and controls to the charge desk, decides which changes are allowed and asks the host for the
 * visit whenever it needs it. Button handlers pass their work to the desk, and the policy's
 * overrides bring the total, the line token and the Save button up to date. The widgets must be
 * built before the policy, which collects their pointers.
 */
#include "reception/screens/otherchargestab.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/generalchargespolicy.h"
#include "reception/visitnumbers.h"
#include "reception/visitprints.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {

// One label carries all the titles, held apart by blanks, so they do not move with the entry boxes
// when the row changes its width.
const QString OtherChargesHeading = QStringLiteral(
    "Code             Charges Details                                                             Rate                   Disc             "
    "Net Amount       Add");

// The listed lines' columns, as the list has always numbered them.
namespace listed {
// The order must match the columns listed in parts(), counted from 0: Dated is 2, PrNo is 3, Token
// is 11. A column added in one place alone would make the constructor fit the wrong columns.
enum Column { Account, Serial, Dated, PrNo, Code, Title, Amount, Disc, Net, Session, Prints, Token };
}

}  // namespace

// The visit's other charges: lines numbered by their place, a charge twice on one day asked
// about, and a line of a closed session neither taken back nor removed.
class OtherChargesPolicy final : public GeneralChargesPolicy {
public:
    // The edit right is passed as a function and not as a value, so it can be asked again at each
    // use.
    explicit OtherChargesPolicy(OtherChargesTab &tab)
        : GeneralChargesPolicy(tab, parts(tab), tab.entry, [] { return hasRight(Right::ReceptionEdit); }),
          m_tab(tab) {
        picker().setAllowed(nullptr);  // the code box is enabled only where charges may be added
    }

    // The token argument stays empty here, since in this list each line carries a token of its
    // own.
    ChargeDocument documentHeader() const override {
        const VisitOnScreen visit = m_tab.m_host.visit();
        return chargeDocument(ChargeDesk::Reception, ChargeKind::General, visit.prNo, {}, visit.consultant);
    }
    // Works on a copy, so the listed line keeps its own numbers. A line passed with number 2
    // leaves with serial 2 and refNo 2, whatever it held before.
    ChargeLine documentLine(const ChargeLine &line, int number) const override {
        ChargeLine numbered = line;
        numbered.serial = numbered.refNo = number;
        return numbered;
    }
    // A visit whose sno is 0 is refused before the base class looks at the document. The refusal
    // is returned with its default values, so no message is set here.
    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override {
        if (m_tab.m_host.visit().sno == 0) return frame::ShownRefusal{};
        return GeneralChargesPolicy::check(document);
    }
    void afterSave(const SavedCharges &) override {
        ui::message(QStringLiteral("Saved"), QStringLiteral("Save"), ui::Icon::Information);
        if (m_tab.m_host.accountsChanged) m_tab.m_host.accountsChanged();
    }

    // Looks through all listed lines, saved or not, for the same code on the same day. If code 7
    // is already there for today the user is asked, and any answer but Yes rejects the charge;
    // code 7 from yesterday raises no question.
    bool acceptNew(const GeneralCharge &charge) override {
        // Cleared before the question, so the token of a line taken back earlier is gone even when
        // the user declines.
        m_tab.lineToken->clear();
        const QDate today = ui::Clock::today();
        const bool addedToday = std::any_of(lines().lines().begin(), lines().lines().end(), [&](const ChargeLine &line) {
            return line.serial2 == charge.code && line.day == today;
        });
        return !addedToday || ui::question(QStringLiteral("The Same expenses already added today. Do you want to add another one also?"),
                                           QStringLiteral("Duplicated")) == ui::Answer::Yes;
    }
    // The day comes from the same clock that acceptNew() compares with; the question about a
    // repeated charge relies on the two agreeing.
    ChargeLine newLine(const GeneralCharge &charge, db::Money rate, db::Money discount) const override {
        return otherChargeLine(m_tab.m_host.visit().prNo, charge, rate, discount, ui::Clock::today());
    }

    bool mayEdit(int number) override { return hasRight(Right::ReceptionEdit) && GeneralChargesPolicy::mayEdit(number); }
    // The state of the Delete button serves as the permission, so setEntryEnabled() settles both
    // at once. isEnabled() is also false while a parent widget is disabled, and removal is then
    // refused too.
    bool mayRemove(int number) override { return m_tab.deleteButton->isEnabled() && GeneralChargesPolicy::mayRemove(number); }
    // Puts the token of the line taken back into the hidden label, where it stays until
    // acceptNew() or reset() clears it or another line is loaded.
    void loadLine(int number) override {
        GeneralChargesPolicy::loadLine(number);
        m_tab.lineToken->setText(lines().line(number).token);
    }
    // The Save button depends on the desk's saved state, which a changed line can alter, so it is
    // set again together with the total.
    void linesChanged() override {
        m_tab.total->setText(total().toString(0));
        m_tab.showSaveButton();
    }

    // The receipt is requested by the visit's sno and takes nothing from the grid, which is why
    // unsaved lines are turned away first. An empty list ends quietly, and so does a request that
    // yields no receipt.
    void print() override {
        if (!desk().isSaved()) {
            ui::message(QStringLiteral("Save the record and then try to print."), QStringLiteral("Save??"), ui::Icon::Critical);
            return;
        }
        if (lines().lineCount() == 0) return;
        VisitPrints prints(frame::session().computerName);
        if (const auto receipt = prints.otherChargeReceipt(m_tab.m_host.visit().sno, frame::session().settings.printHeadingPrescription))
            frame::ShowReport(*receipt);
    }

private:
    // Lists the columns from left to right. ACTNo, SNID, Prints and OPRNDT have width 0: they hold
    // values of the line without taking room. The PRNO cell is not read from the line but from the
    // visit on screen, so it is the same in all rows, and the Code cell is empty for a line
    // without serial2.
    static ChargeDeskParts parts(OtherChargesTab &tab) {
        const auto prNo = [&tab](const ChargeLine &) { return QVariant(tab.m_host.visit().prNo); };
        return {.desk = ChargeDesk::Reception,
                .kind = ChargeKind::General,
                .columns = {frame::fieldColumn("ACTNo", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::account),
                            frame::numberColumn<ChargeLine>("SNO", 600),
                            {.caption = "Dated", .width = 1050, .text = [](const ChargeLine &l) { return l.day.toString("dd.MM.yyyy"); }},
                            {.caption = "PRNO", .width = 1350, .value = prNo},
                            {.caption = "Code", .width = 525, .kind = frame::CellKind::Count,
                             .value = [](const ChargeLine &l) { return l.serial2 ? QVariant(qint64(*l.serial2)) : QVariant(); }},
                            frame::fieldColumn("AccTitle", 2900, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::details),
                            priceColumn("Amount", 915), discountColumn("Disc", 700), netColumn("Net", 885),
                            frame::fieldColumn("SNID", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::session),
                            frame::fieldColumn("Prints", 0, frame::AlignCentreLeft, frame::CellKind::Count, &ChargeLine::prints),
                            frame::fieldColumn("OPRNDT", 0, frame::AlignCentreLeft, frame::CellKind::Text, &ChargeLine::token)},
                .picker = {.code = tab.entry.code, .result = tab.pickList},
                .controls = {.code = tab.entry.code, .name = tab.entry.name, .grid = tab.lines, .add = tab.addButton, .save = tab.saveButton,
                             .print = tab.printButton},
                .settings = chargeTabSettings(SaveButton::FollowsSavedState),
                .closedSession = {.edit = QStringLiteral("Record of Previous session cannot be updated."),
                                  .editTitle = QStringLiteral("Previous Session")}};
    }

    OtherChargesTab &m_tab;
};

OtherChargesTab::OtherChargesTab(ChargeTabHost host, QWidget *parent) : QWidget(parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("OtherCharges"));
    build();
    m_policy = std::make_unique<OtherChargesPolicy>(*this);
    // Done after the policy is created, since the policy supplies the columns that are fitted here
    // to the longest text they have to hold.
    lines->fitColumn(listed::Dated, frame::LongestDayMonthYear);
    lines->fitColumn(listed::PrNo, longestPrNumber());
}

// Defaulted below the definition of OtherChargesPolicy, because deleting it through m_policy needs
// the complete type.
OtherChargesTab::~OtherChargesTab() = default;

void OtherChargesTab::build() {
    frame::Form f(this);
    heading = f.label("Label36", OtherChargesHeading, QStringLiteral("Entry row columns"));
    auto *entryRow = new QHBoxLayout;
    entry = generalEntry(f, *entryRow, {.code = "Text32", .name = "Text28", .rate = "Text29", .discount = "Text30", .net = "Text31"});
    addButton = f.button("WB4", QString());
    addButton->setAccessibleName(QStringLiteral("Add"));
    addButton->setText(QStringLiteral("+"));
    // Lets Enter press the button while it has the focus, the last step of the way eventFilter()
    // leads from the rate through the discount.
    addButton->setAutoDefault(true);
    clearEntryButton = f.button("WB5", QString());
    clearEntryButton->setText(QStringLiteral("x"));
    clearEntryButton->setAccessibleName(QStringLiteral("Clear"));
    clearEntryButton->setToolTip(QStringLiteral("Clear the above list"));
    pickList = f.gridView("MSExp", frame::Caption::unlabelled(QStringLiteral("Charges found")));
    lines = f.gridView("MSExL", frame::Caption::unlabelled(QStringLiteral("Other charges of the visit")));
    takeBackButton = f.button("WB12", "Update");
    takeBackButton->setToolTip(QStringLiteral("Update the selected record"));
    deleteButton = f.button("WB9", "Delete");
    deleteButton->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    total = f.lineEdit("Text34", "TOTAL:");
    total->setReadOnly(true);
    saveButton = f.button("WB10", "Save");
    saveButton->setToolTip(QStringLiteral("Save the above tasks"));
    printButton = f.button("WB1", "Print Receipt");
    allCharges = f.option("Option8", "All Charges");
    selectedOnly = f.option("Option7", "Selected Only");
    allCharges->setChecked(true);
    lineToken = f.label("LbRNDt1E", QString(), QStringLiteral("Line token"));
    // Stays hidden: the label is a store for the token of the line taken back, not something to
    // read.
    lineToken->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    entryRow->addWidget(addButton);
    entryRow->addWidget(clearEntryButton);
    layout->addLayout(entryRow);
    layout->addWidget(pickList, 1);
    layout->addWidget(lines, 2);
    auto *bottom = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(allCharges), static_cast<QWidget *>(selectedOnly), static_cast<QWidget *>(printButton)})
        bottom->addWidget(w);
    bottom->addStretch();
    for (QWidget *w : {static_cast<QWidget *>(takeBackButton), static_cast<QWidget *>(deleteButton), static_cast<QWidget *>(saveButton)})
        bottom->addWidget(w);
    bottom->addWidget(frame::Form::captionLabel(total));
    bottom->addWidget(total);
    layout->addLayout(bottom);

    // Before the conventions: this filter sees only the keys the digit filter lets through.
    for (QWidget *w : {static_cast<QWidget *>(entry.rate), static_cast<QWidget *>(entry.discount)}) w->installEventFilter(this);
    // Qt runs the filter installed last first, so the rules applied here get each key before
    // eventFilter() does. Swapping the two steps would let eventFilter() act on keys not yet
    // checked.
    frame::applyFieldConventions(this, generalEntryRules(entry) << frame::FieldRule{.field = entry.name, .filter = frame::KeyFilter::TextSafe});

    // Add, Save and Print are not connected here; the policy's parts() gives them to the desk.
    connect(clearEntryButton, &QPushButton::clicked, this, &OtherChargesTab::WB5_Click);
    connect(takeBackButton, &QPushButton::clicked, this, &OtherChargesTab::WB12_Click);
    connect(deleteButton, &QPushButton::clicked, this, &OtherChargesTab::WB9_Click);
}

// Moves the focus by keys: Enter goes from rate to discount to the Add button, and the left arrow
// goes back from discount to rate to the code box. Returning true consumes the key, so the box
// itself does not handle it as well.
bool OtherChargesTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (frame::isEnterKey(key) && (watched == entry.rate || watched == entry.discount)) {
        auto *box = static_cast<QLineEdit *>(watched);
        // A box left blank, or holding just spaces, becomes 0 before the focus moves on; a typed
        // 250 stays as it is.
        if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
        // With the Add button disabled, Enter in the discount box leaves the focus there, and the
        // key is still consumed.
        if (watched == entry.rate) entry.discount->setFocus();
        else if (addButton->isEnabled()) addButton->setFocus();
        return true;
    }
    // The position of the text cursor is not looked at, so the left arrow leaves the box even from
    // the middle of a number.
    if (key == Qt::Key_Left && (watched == entry.rate || watched == entry.discount)) {
        (watched == entry.discount ? entry.rate : entry.code)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OtherChargesTab::reset() {
    lineToken->clear();
    m_policy->load({});
}

// m_entryEnabled must be stored before showSaveButton() reads it. Save, delete and edit each need
// their own right on top of it, so Delete can be enabled while Add is not. Printing depends on the
// report right alone and stays possible on a read-only visit.
void OtherChargesTab::setEntryEnabled(bool on, bool readOnly) {
    m_entryEnabled = on && !readOnly;
    const bool save = m_entryEnabled && hasRight(Right::ReceptionSave);
    for (QWidget *w : {static_cast<QWidget *>(addButton), static_cast<QWidget *>(clearEntryButton), static_cast<QWidget *>(entry.code)})
        w->setEnabled(save);
    showSaveButton();
    deleteButton->setEnabled(m_entryEnabled && hasRight(Right::ReceptionDelete));
    takeBackButton->setEnabled(m_entryEnabled && hasRight(Right::ReceptionEdit));
    printButton->setEnabled(hasRight(Right::ReceptionReport));
}

// Save needs three things at once: entry switched on, the save right and something unsaved. Until
// the constructor has stored the policy there is no saved state to ask for, and the button is left
// as it was.
void OtherChargesTab::showSaveButton() {
    if (m_policy) saveButton->setEnabled(m_entryEnabled && hasRight(Right::ReceptionSave) && !m_policy->desk().isSaved());
}

void OtherChargesTab::tabChosen() {
    if (entry.code->isEnabled()) entry.code->setFocus();
}

// Reads the visit's stored lines by its prNo. The button is set after the load, because it depends
// on the saved state that the load leaves behind.
void OtherChargesTab::LoadOtherCharges() {
    frame::guard([this] {
        m_policy->load(m_store.lines(m_host.visit().prNo));
        showSaveButton();
    });
}

// Grid row 1 is position 0, so row 3 gives position 2. A row below 1 is raised to 1, which means
// that Update and Delete work on the first line when no row is current.
int OtherChargesTab::currentLine() const { return m_policy->lines().numberAtRow(qMax(1, lines->Row()) - 1); }

// Acts through the button, so a disabled Add button blocks this way in as well.
void OtherChargesTab::WB4_Click() { addButton->click(); }

void OtherChargesTab::WB5_Click() {
    m_policy->desk().clearEntryRow();
    entry.code->setFocus();
}

void OtherChargesTab::WB12_Click() {
    frame::guard([this] { m_policy->desk().editLine(currentLine()); });
}

void OtherChargesTab::WB9_Click() {
    frame::guard([this] {
        // The question and its title are handed to the desk, so this handler does no asking of its
        // own.
        m_policy->desk().deleteLine(currentLine(), QStringLiteral("Do you want to delete the selected record?"), QStringLiteral("Delete"));
    });
}

void OtherChargesTab::WB10_Click() { m_policy->desk().Save(); }

void OtherChargesTab::WB1_Click() { m_policy->desk().Print(); }

}  // namespace reception
