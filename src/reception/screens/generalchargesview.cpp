/*
 * Shows and runs a general charges page whose wording, keys and buttons come from the settings of
 * the GeneralChargesDesk it is given. The view owns the widgets, the keyboard path and the
 * enabling of controls; its inner Policy owns the rules, and calls back to the desk for what
 * differs, such as making a line or accepting a repeated charge. Stored lines travel from the desk
 * through loadStored and reload into the ledger, and typed ones from the entry row through
 * completeLine to a save. Both sides share the boxes, so build() has to run before the Policy is
 * made.
 */
#include "reception/screens/generalchargesview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "reception/storedcolumns.h"

namespace reception {

namespace {

// One label carries all the column captions, set apart by runs of blanks, so a change to the
// widths of the entry row in build() calls for new spacing here.
const QString EntryHeading = QStringLiteral(
    "Code             Charges Details                                                             Rate                   Disc             "
    "Net Amount       Add");


// Makes a button from its settings; an empty spoken name or tip leaves whatever the form gave the
// button.
QPushButton *entryButton(frame::Form &f, const GeneralButton &b) {
    QPushButton *button = f.button(b.name, b.text);
    if (!b.spoken.isEmpty()) button->setAccessibleName(b.spoken);
    if (!b.tip.isEmpty()) button->setToolTip(b.tip);
    return button;
}

}  // namespace

// The kind's rules on the charge desk: the entry row's charge, rate, discount and net, a new line
// as the desk charges it and a line taken back as typed. Where the desk has no save row, each
// Add and each Delete is a save of its own and sends only the lines added, so the rows charged
// before keep who charged them; a line is then removed only by Delete and never taken back.
class GeneralChargesView::Policy final : public ChargePolicy {
public:
    // Uses the view's boxes at once, so they must exist already. The textChanged connections also
    // fire when code sets a box, which is how the net follows a picked or loaded charge.
    Policy(GeneralChargesView &view, ChargeDeskParts parts) : ChargePolicy(view, std::move(parts)), m_view(view), m_list(chargeDesk()) {
        view.m_rate->setReadOnly(true);
        view.m_net->setReadOnly(true);
        for (QLineEdit *box : {view.m_rate, view.m_discount}) QObject::connect(box, &QLineEdit::textChanged, &view, [this] { showNet(); });
        // The lambda reads m_entryOn each time it is asked, so setEntryEnabled need not tell the
        // picker of a change.
        if (view.savesAtOnce()) picker().setAllowed([&view] { return view.m_entryOn; });
        else picker().setAllowed(nullptr);  // the code box is enabled only where charges may be added
    }

    // The stay's Add: the line of the charge in the entry row added and saved; the entry row
    // keeps what was typed.
    void addCharge() {
        const QString typed = m_view.m_code->text().trimmed();
        // A serial typed without Enter charges its own name, rate and title, not those left in
        // the boxes by the charge looked up before.
        if (!typed.isEmpty() && typed.toInt() != m_taken) {
            // itemPicked resets the discount to 0, so the typed one is kept and put back. With 12
            // taken, 15 typed and a discount of 50, the boxes get the name and rate of 15 and the
            // discount returns to 50. If 15 is not found, m_taken is 0, the boxes stay as they
            // are, and completeLine reports the code.
            const QString keptDiscount = m_view.m_discount->text().trimmed();
            itemPicked({.code = typed});
            if (m_taken == typed.toInt()) m_view.m_discount->setText(keptDiscount.isEmpty() ? QStringLiteral("0") : keptDiscount);
        }
        // A refused line has had its message and focus set by completeLine, so nothing is saved
        // and the focus stays there.
        if (!completeLine(0)) return;
        saveNow();
        m_view.m_clear->setFocus();
    }

    // The line the user chose removed after the question; at the stay, its rows saved without it
    // at once. None chosen (the list loaded or saved since): said so, nothing asked or removed.
    void removeChosenLine() {
        // mayRemove consults this flag at a desk that saves at once, so there a line can go only
        // while this call is running.
        m_removing = true;
        const bool removed = desk().deleteChosenLine(m_view.m_settings.removeQuestion, QStringLiteral("Delete"));
        m_removing = false;
        if (removed && m_view.savesAtOnce()) saveNow();
    }

    // The stored lines read again; at the stay, what is typed in the entry row stays there.
    void reload(std::vector<ChargeLine> stored) {
        if (!m_view.savesAtOnce()) {
            load(std::move(stored));
            return;
        }
        // The net stands last on purpose: putting back the rate and discount sets off showNet, and
        // the kept net text must win over what that writes.
        const QList<QLineEdit *> boxes{m_view.m_code, m_view.m_name, m_view.m_rate, m_view.m_discount, m_view.m_net};
        QStringList typed;
        for (QLineEdit *box : boxes) typed << box->text();
        // clearEntry closes the rate and forgets m_taken, so both are kept beside the texts and
        // put back once the lines are loaded.
        const bool rateOpen = !m_view.m_rate->isReadOnly();
        const int taken = m_taken;
        load(std::move(stored));
        for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(typed[i]);
        m_view.m_rate->setReadOnly(!rateOpen);
        m_taken = taken;
    }

    void itemPicked(const frame::PickedItem &item) override {
        // Forgotten before the lookup, so that a serial not found leaves no earlier charge counted
        // as the one in the boxes.
        m_taken = 0;
        const std::optional<GeneralCharge> charge = m_list.charge(item.code.toInt());
        if (!charge) return;  // no such charge: Add says so
        takeCharge(*charge);
        m_taken = item.code.toInt();
        // An open rate already has the focus from takeCharge. Otherwise the discount was to get
        // it, but Qt gives no focus to a disabled box, so Add takes its place when the discount is
        // closed.
        if (!m_view.m_rate->isReadOnly()) return;
        (m_view.m_discount->isEnabled() ? static_cast<QWidget *>(m_view.m_discount) : m_view.m_add)->setFocus();
    }

    // Checks the entry row and writes it to the ledger: editedNumber 0 adds a line, any other
    // number replaces that line. Returning false means nothing was changed in the ledger. An empty
    // code fails silently, while an unknown one gets a message.
    bool completeLine(int editedNumber) override {
        const QString code = m_view.m_code->text().trimmed();
        if (code.isEmpty()) return false;
        const std::optional<GeneralCharge> charge = m_list.charge(code.toInt());
        if (!charge) {
            ui::message(QStringLiteral("Expenses with given code does not exist."), QStringLiteral("Exp"), ui::Icon::Critical);
            m_view.m_code->setFocus();
            return false;
        }
        const db::Money rate = frame::amountIn(m_view.m_rate), discount = frame::amountIn(m_view.m_discount);
        // A discount equal to the rate is accepted: 300 on 300 gives a net of 0, and 350 on 300 is
        // refused.
        if (rate < discount) {
            ui::message(QStringLiteral("Discount should not be greater than total price."), QStringLiteral("Disc???"), ui::Icon::Critical);
            m_view.m_discount->setFocus();
            return false;
        }
        if (editedNumber == 0) {
            // A new line has no token yet, so the one shown for a line taken back earlier is
            // dropped before the desk is asked. The desk gets the present lines to compare the
            // charge with.
            if (m_view.m_lineToken) m_view.m_lineToken->clear();
            if (!m_view.m_desk->acceptNew(*charge, lines().lines())) return false;
            lines().add(m_view.m_desk->newLine(*charge, rate, discount));
            return true;
        }
        // The line taken back keeps its token, session and day; the charge and amounts are as typed.
        ChargeLine edited = m_view.m_desk->newLine(*charge, rate, discount);
        // Copied from before replace is called, as this refers to the very line that is about to
        // be exchanged.
        const ChargeLine &was = lines().line(editedNumber);
        edited.token = was.token;
        edited.session = was.session;
        edited.prints = was.prints;
        edited.stored = was.stored;
        edited.day = was.day;
        lines().replace(editedNumber, std::move(edited));
        return true;
    }

    void loadLine(int number) override {
        const ChargeLine &line = lines().line(number);
        m_view.m_code->setText(line.serial2 ? QString::number(*line.serial2) : QString());
        m_view.m_name->setText(line.details);
        frame::showAmount(m_view.m_rate, line.price);
        frame::showAmount(m_view.m_discount, line.discount);
        // Whether the rate may be changed comes from the price list and the desk, not from the
        // line; a line with no serial or no matching charge stays read-only.
        const std::optional<GeneralCharge> charge = line.serial2 ? m_list.charge(*line.serial2) : std::nullopt;
        m_view.m_rate->setReadOnly(!(charge && charge->editable && m_view.m_desk->rateOpen()));
        if (m_view.m_lineToken) m_view.m_lineToken->setText(line.token);
    }

    // The net is cleared last because clearing the rate and discount runs showNet. The code and
    // name are not touched here, but m_taken is reset, so a serial left in the code box is looked
    // up again by addCharge.
    void clearEntry() override {
        for (QLineEdit *box : {m_view.m_rate, m_view.m_discount, m_view.m_net}) box->clear();
        m_view.m_rate->setReadOnly(true);
        m_taken = 0;
    }

    ChargeDocument documentHeader() const override { return m_view.m_desk->header(); }
    ChargeLine documentLine(const ChargeLine &line, int number) const override {
        // Where lines are numbered, the document gets a copy with both serial and refNo set, 3 and
        // 3 for number 3; the ledger's own line keeps its values.
        if (!m_view.m_settings.numberLines) return line;
        ChargeLine numbered = line;
        numbered.serial = numbered.refNo = number;
        return numbered;
    }
    ChargeDocument typedDocument() const override {
        // With three stored lines and one just added, a desk that saves at once sends one line,
        // while the ledger still holds four. Other desks send the base class's document unchanged.
        ChargeDocument document = ChargePolicy::typedDocument();
        // Only what was added: a stored row is not written again.
        if (m_view.savesAtOnce()) document.lines.removeIf([](const ChargeLine &line) { return line.stored; });
        return document;
    }
    std::optional<frame::ShownRefusal> check(const ChargeDocument &document) override {
        // An empty ShownRefusal is still a refusal, unlike an empty optional; it stops the save
        // before the base class's checks and carries no text from here.
        if (m_view.m_desk->noVisit()) return frame::ShownRefusal{};
        return ChargePolicy::check(document);
    }
    void afterSave(const SavedCharges &saved) override { m_view.m_desk->saved(saved); }
    void afterRefusal(const frame::Refusal &refusal) override { m_view.m_desk->refused(refusal); }
    void showStored() override { m_view.loadStored(); }

    bool mayEdit(int number) override { return m_view.m_desk->mayTakeBack() && ChargePolicy::mayEdit(number); }
    // With a save row, the enabled state of the Delete button decides; otherwise only a removal
    // started by removeChosenLine counts. The base class must agree in both cases.
    bool mayRemove(int number) override {
        const bool removing = m_view.savesAtOnce() ? m_removing : m_view.m_remove->isEnabled();
        return removing && ChargePolicy::mayRemove(number);
    }
    void linesChanged() override {
        // The total box exists only with a save row. The Save button is looked at again here
        // because a changed ledger may no longer count as saved.
        if (m_view.m_total) m_view.m_total->setText(total().toString(0));
        m_view.showSaveButton();
    }

    void print() override {
        // The order decides what the user is told: an unsaved desk gets the message even with no
        // lines, while a saved but empty one does nothing.
        if (!desk().isSaved()) {
            ui::message(QStringLiteral("Save the record and then try to print."), QStringLiteral("Save??"), ui::Icon::Critical);
            return;
        }
        if (lines().lineCount() == 0) return;
        if (refusePrintOfChangedLines()) return;
        m_view.m_desk->print();
    }

private:
    // Fills the boxes from the list's charge and resets the discount to 0, replacing what was
    // typed; callers that want to keep a discount must save it first. The net follows through
    // showNet.
    void takeCharge(const GeneralCharge &charge) {
        m_view.m_code->setText(QString::number(charge.code));
        m_view.m_name->setText(charge.name);
        m_view.m_rate->setText(charge.rate.toString(0));
        m_view.m_discount->setText(QStringLiteral("0"));
        const bool open = charge.editable && m_view.m_desk->rateOpen();
        m_view.m_rate->setReadOnly(!open);
        (open ? m_view.m_rate : m_view.m_discount)->setFocus();
    }

    void showNet() {
        // The net is shown only when both boxes can be read: 500 and 50 give 450, while an
        // unreadable amount in either leaves it blank instead of showing a wrong figure.
        const frame::Reading<db::Money> rate = frame::readAmount(m_view.m_rate), discount = frame::readAmount(m_view.m_discount);
        m_view.m_net->setText(rate && discount ? (*rate - *discount).toString(0) : QString());
    }

    // A refused save leaves the ledger as it was: the list shows it again.
    void saveNow() {
        // Save reports its outcome through isSaved. After a refusal loadStored drops the added
        // line or brings back the removed one, and reload leaves the entry row as typed for
        // another try.
        desk().Save();
        if (!desk().isSaved()) m_view.loadStored();
    }

    // The view owns this policy through m_policy, so the reference stays valid for the policy's
    // life.
    GeneralChargesView &m_view;
    GeneralChargeList m_list;
    int m_taken = 0;  // the serial whose name, rate and title the boxes hold
    // True only during the delete call in removeChosenLine, and read by mayRemove.
    bool m_removing = false;
};

// m_settings is read from m_desk, so m_desk has to be declared before it in the class: members are
// initialised in order of declaration. After that, build() makes the widgets, and the policy is
// given them as its controls.
GeneralChargesView::GeneralChargesView(std::unique_ptr<GeneralChargesDesk> desk, QWidget *parent)
    : QWidget(parent), m_desk(std::move(desk)), m_settings(m_desk->settings()) {
    setObjectName(m_settings.tab);
    build();
    // Copied into the two lambdas, so the queries do not refer to this local after the constructor
    // ends.
    const GeneralChargeList list(m_settings.desk);
    const bool saveRow = !savesAtOnce();
    m_policy = std::make_unique<Policy>(
        *this, ChargeDeskParts{.desk = m_settings.desk,
                               .columns = m_desk->columns(),
                               .queries = {.items = [list](const QString &typed) { return list.picks(typed); },
                                           .search = [list](const QString &typed) { return list.picks(typed); }},
                               .picker = frame::PickerControls().code(m_code).result(m_pickList),
                               // At the stay, Add is the view's own: it saves at once.
                               .controls = frame::DeskControls().code(m_code).name(m_name).grid(m_lines).add(saveRow ? m_add : nullptr)
                                               .save(m_save).print(m_print),
                               .settings = chargeTabSettings(SaveButton::FollowsSavedState),
                               .closedSession = m_settings.closedSession});
    // The columns are handed over with the parts above, so fitting their widths comes after the
    // policy is made.
    for (const auto &[column, longest] : m_settings.fitColumns) m_lines->fitColumn(column, longest);
}

// Defaulted here, where Policy is a complete type, as the unique_ptr needs that to destroy it.
GeneralChargesView::~GeneralChargesView() = default;

// Makes the widgets, lays them out and connects them, before m_policy exists. The click handlers
// may name m_policy because they read it only when a button is pressed.
void GeneralChargesView::build() {
    const GeneralChargesSettings &s = m_settings;
    frame::Form f(this);
    auto *heading = f.label(s.heading, EntryHeading, QStringLiteral("Entry row columns"));
    const auto box = [&f](const QString &name, const char *caption) {
        return f.lineEdit(name, frame::Caption::unlabelled(QString::fromLatin1(caption)));
    };
    m_code = box(s.code, "Code");
    m_name = box(s.name, "Charges Details");
    m_rate = box(s.rate, "Rate");
    m_discount = box(s.discount, "Disc");
    m_net = box(s.net, "Net Amount");
    for (QLineEdit *amount : {m_rate, m_discount, m_net}) amount->setAlignment(Qt::AlignRight);
    frame::storeInto({{m_name, stored::ChargeDetails}});
    frame::storesNoText({m_code, m_rate, m_discount, m_net});  // the charge's number, then amounts
    m_add = entryButton(f, s.add);
    // In a dialog, an autoDefault button is pressed by Enter while it has the focus. Where the
    // buttons take keys, eventFilter does that instead.
    if (!s.keys.buttonsTakeKeys) m_add->setAutoDefault(true);
    m_clear = entryButton(f, s.clear);
    // Made in the order the tab key has always followed at each desk.
    const auto removeButton = [&] {
        m_remove = f.button(s.remove, "Delete");
        m_remove->setToolTip(QStringLiteral("Delete the selected Record in list below"));
    };
    if (!s.saveRow) removeButton();
    m_pickList = f.gridView(s.pickList, frame::Caption::unlabelled(QStringLiteral("Charges found")));
    if (!s.pickListShown) m_pickList->hide();
    m_lines = f.gridView(s.lines, frame::Caption::unlabelled(s.linesCaption));

    auto *entryRow = new QHBoxLayout;
    entryRow->addWidget(m_code, 1);
    entryRow->addWidget(m_name, 6);
    // The stretches are 1 for the code, 6 for the name and 2 for each amount, so of 13 parts the
    // name gets nearly half, once the buttons have their room.
    for (QLineEdit *amount : {m_rate, m_discount, m_net}) entryRow->addWidget(amount, 2);
    entryRow->addWidget(m_add);
    entryRow->addWidget(m_clear);
    auto *bottom = new QHBoxLayout;
    // Update, the total, Save, Print and the line token are made only in this branch, which is why
    // other methods test those pointers before using them.
    if (const std::optional<GeneralSaveRow> &r = s.saveRow) {
        m_takeBack = f.button(r->takeBack, "Update");
        m_takeBack->setToolTip(QStringLiteral("Update the selected record"));
        removeButton();
        m_total = f.lineEdit(r->total, "TOTAL:");
        m_total->setReadOnly(true);
        m_save = f.button(r->save, "Save");
        m_save->setToolTip(QStringLiteral("Save the above tasks"));
        m_print = f.button(r->print, "Print Receipt");
        // The receipt lists every saved charge of the visit: the choice is shown, not read.
        QRadioButton *allCharges = f.option(r->allCharges, "All Charges");
        QRadioButton *selectedOnly = f.option(r->selectedOnly, "Selected Only");
        allCharges->setChecked(true);
        m_lineToken = f.label(r->lineToken, QString(), QStringLiteral("Line token"));
        m_lineToken->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{allCharges, selectedOnly, m_print}) bottom->addWidget(w);
        bottom->addStretch();
        for (QWidget *w : std::initializer_list<QWidget *>{m_takeBack, m_remove, m_save}) bottom->addWidget(w);
        bottom->addWidget(frame::Form::captionLabel(m_total));
        bottom->addWidget(m_total);
    } else {
        bottom->addStretch();
        bottom->addWidget(m_remove);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(entryRow);
    layout->addWidget(m_pickList, 1);
    layout->addWidget(m_lines, 2);
    layout->addLayout(bottom);

    // Before the conventions: this filter sees only the keys the digit filter lets through.
    QList<QWidget *> watched{m_rate, m_discount};
    if (s.keys.buttonsTakeKeys) watched << m_add << m_clear;
    for (QWidget *w : std::as_const(watched)) w->installEventFilter(this);
    QList<frame::FieldRule> rules{{.field = m_code, .filter = frame::KeyFilter::TextSafe},
                                  {.field = m_rate, .kind = frame::Kind::WholeAmount},
                                  {.field = m_discount, .kind = frame::Kind::WholeAmount}};
    if (s.keys.nameFiltered) rules << frame::FieldRule{.field = m_name, .filter = frame::KeyFilter::TextSafe};
    frame::applyFieldConventions(this, rules);

    if (s.keys.discountCut) connect(m_discount, &QLineEdit::editingFinished, this, &GeneralChargesView::cutDiscountToRate);
    // With a save row, Add belongs to the policy's desk controls instead; connecting it here as
    // well would handle one click twice.
    if (!s.saveRow) connect(m_add, &QPushButton::clicked, this, [this] { frame::guard([this] { m_policy->addCharge(); }); });
    connect(m_clear, &QPushButton::clicked, this, &GeneralChargesView::clearEntry);
    if (m_takeBack)
        connect(m_takeBack, &QPushButton::clicked, this, [this] { frame::guard([this] { m_policy->desk().editLine(lineToTakeBack()); }); });
    connect(m_remove, &QPushButton::clicked, this, [this] { frame::guard([this] { m_policy->removeChosenLine(); }); });
}

// Moves the focus through the entry row by key. Returning true uses the key up, so the box or
// button does not act on it too; other events go on to QWidget.
bool GeneralChargesView::eventFilter(QObject *watched, QEvent *event) {
    const GeneralEntryKeys &keys = m_settings.keys;
    // The cut does not end the handling: the box still needs its FocusOut, which is passed on
    // below.
    if (keys.discountCut && event->type() == QEvent::FocusOut && watched == m_discount) cutDiscountToRate();
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = frame::isEnterKey(key);
    if (enter && (watched == m_rate || watched == m_discount)) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (keys.enterTypesZero && box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
        // Enter goes from the rate to the discount, or straight to Add where the desk keeps the
        // discount closed.
        if (watched == m_rate) {
            (m_desk->discountClosed() ? static_cast<QWidget *>(m_add) : m_discount)->setFocus();
        } else {
            if (keys.discountCut) cutDiscountToRate();
            // With Add disabled, the focus stays in the discount box.
            if (m_add->isEnabled()) m_add->setFocus();
        }
        return true;
    }
    // Left leaves the discount wherever the cursor stands: to the rate if leftStepsBack is set,
    // otherwise past it to the code. In the rate it leaves only with leftStepsBack, and otherwise
    // moves the cursor as usual.
    if (key == Qt::Key_Left && watched == m_discount) {
        (keys.leftStepsBack ? m_rate : m_code)->setFocus();
        return true;
    }
    if (key == Qt::Key_Left && watched == m_rate && keys.leftStepsBack) {
        m_code->setFocus();
        return true;
    }
    // These two are watched only where buttonsTakeKeys is set. click() does nothing on a disabled
    // button, and using up the press keeps the button from answering the same key itself.
    if ((watched == m_add || watched == m_clear) && (enter || key == Qt::Key_Space)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GeneralChargesView::cutDiscountToRate() {
    // A discount of 350 on a rate of 300 becomes 300, and the net follows to 0 through
    // textChanged. If either box cannot be read, nothing is changed.
    const frame::Reading<db::Money> rate = frame::readAmount(m_rate), discount = frame::readAmount(m_discount);
    if (rate && discount && *discount > *rate) m_discount->setText(rate->toString(0));
}

void GeneralChargesView::loadStored() {
    frame::guard([this] {
        // The guard covers both the reading and the loading; if storedLines throws, reload is not
        // reached and the list stays as it was.
        m_policy->reload(m_desk->storedLines());
        showSaveButton();
    });
}

void GeneralChargesView::clearLines() {
    if (m_lineToken) m_lineToken->clear();
    // Loads an empty ledger through load and not reload, so the entry row is not put back
    // afterwards as it is at a desk that saves at once.
    m_policy->load({});
}

void GeneralChargesView::clearEntry() {
    m_policy->desk().clearEntryRow();
    m_code->setFocus();
}

void GeneralChargesView::setEntryEnabled(bool on) {
    // Set before the rest, because showSaveButton below and the picker's check read it.
    m_entryOn = on;
    const GeneralChargesEntry entry = m_desk->entry(on);
    // In this order, so that the focus leaving a control switched off lands where it always has.
    m_code->setEnabled(entry.code);
    m_name->setEnabled(entry.name);
    m_rate->setEnabled(entry.rate);
    m_add->setEnabled(entry.add);
    m_clear->setEnabled(entry.clear);
    showSaveButton();
    m_remove->setEnabled(entry.remove);
    m_discount->setEnabled(entry.discount);
    if (m_takeBack) m_takeBack->setEnabled(entry.takeBack);
    if (m_print) m_print->setEnabled(entry.print);
}

void GeneralChargesView::showSaveButton() {
    // The policy's constructor runs before m_policy is assigned, so a call from linesChanged at
    // that time finds it null. Save opens only when the desk allows it and there is something
    // unsaved.
    if (m_policy && m_save) m_save->setEnabled(m_desk->entry(m_entryOn).save && !m_policy->desk().isSaved());
}

void GeneralChargesView::tabChosen() {
    // A desk that closes the code box leaves the focus where it is.
    if (m_code->isEnabled()) m_code->setFocus();
}

// Unlike the policy's saveNow, this does not read the stored lines again after a refusal, so the
// typed lines stay.
void GeneralChargesView::save() { m_policy->desk().Save(); }

// Grid rows count from 1 below the heading and numberAtRow from 0: row 3 asks for 2, while row 0
// or a negative row is raised to 1 and asks for 0.
int GeneralChargesView::lineToTakeBack() const {
    // Only the visit's desk has Update; it takes its first line back when none is chosen.
    return m_policy->lines().numberAtRow(qMax(1, m_lines->Row()) - 1);
}

}  // namespace reception
