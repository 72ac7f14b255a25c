/*
 * Builds and runs the screen that lists the main heads, edits the account titles and hosts the
 * section accounts tab. Stored titles are read and written through ChartStore, while m_title
 * remembers which title the boxes show, or which number was offered, so that a save or delete can
 * be compared with the record as it was read. ClearAll offers a fresh number, loadTitle replaces
 * it with a stored title, and the Save and Delete handlers pass that state on to the store. After
 * a save or delete the titles list is read again.
 */
#include "accounts/screens/frmAccHead.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "accounts/screens/screenparts.h"
#include "accounts/screens/sectionaccountstab.h"
#include "accounts/storedcolumns.h"
#include "frame/widgets/boxkinds.h"
#include "frame/core/rights.h"
#include "frame/ledger/accountids.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"

namespace accounts {

using frame::Right;
using frame::hasRight;

namespace {

// Columns of MSTTL after the hidden counter.
enum TitleColumn { HeadNo = 1, HeadName, TitleNo, TitleName, TitleType, DefaultValue, BuiltIn };

}  // namespace

// The tabs are built first, because the field conventions, the event filter and the connections
// all take pointers to their boxes. Form_Load comes last, since it fills controls on every tab.
frmAccHead::frmAccHead(QWidget *parent) : Screen(QStringLiteral("frmAccHead"), QStringLiteral("Account Heads"), parent) {
    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    frame::Form form(FrmMn);

    QLabel *heading = screenHeading(form, QStringLiteral("Label1"), QStringLiteral("ACCOUNT HEADS"));

    SST = form.tabs("SST", QStringLiteral("Account Heads"));
    QWidget *headsPage = frame::Form::tab(SST, QStringLiteral("Main Heads"));
    MsMA = form.within(headsPage).grid("MsMA", frame::Caption::unlabelled(QStringLiteral("Main Heads")));
    MsMA->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(headsPage))->addWidget(MsMA);
    buildTitlesTab(frame::Form::tab(SST, QStringLiteral("Account Titles")));
    sectionTab = new SectionAccountsTab;
    SST->addTab(sectionTab, QStringLiteral("Section Accounts"));

    auto *frameLayout = new QVBoxLayout(FrmMn);
    frameLayout->addWidget(heading);
    frameLayout->addWidget(SST, 1);
    centreBody(this, FrmMn);

    // The next chain runs head, number, name, type, default value, Save, the same order as the tab
    // order set in buildTitlesTab; a change to one belongs in the other too.
    frame::applyFieldConventions(this, {
                                           {.field = Combo1, .next = Text2},
                                           {.field = Text2, .kind = frame::Kind::Count, .next = Text1},
                                           {.field = Text1, .filter = frame::KeyFilter::TextSafe, .next = Text3},
                                           {.field = Text3, .filter = frame::KeyFilter::TextSafe, .next = Text5},
                                           // Digits by keys; a stored value may hold cents, which the box shows.
                                           {.field = Text5, .filter = frame::KeyFilter::DigitsOnly, .kind = frame::Kind::Amount, .next = Command1},
                                       });
    // Without this eventFilter would not see the focus changes of Text5, and neither the colour
    // nor the 0 for an empty box would appear.
    Text5->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &frmAccHead::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAccHead::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAccHead::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmAccHead::Command4_Click);
    connect(WBEdt, &QPushButton::clicked, this, &frmAccHead::WBEdt_Click);
    // The slot takes no arguments, so Qt drops the clicked row and column, and the handler works
    // from the grid's current row, as it does for the Edit button.
    connect(MSTTL, &QTableWidget::cellDoubleClicked, this, &frmAccHead::WBEdt_Click);
    // Choosing another head lists its titles; index changes made while m_filling is set are
    // ignored.
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling) frame::guard([&] { ListTitles(); });
    });

    Form_Load();
}

// Called from the constructor before the connections are made: it sets the member pointers that
// the other methods use without a null test.
void frmAccHead::buildTitlesTab(QWidget *page) {
    frame::Form form(page);
    Combo3 = form.comboBox("Combo3", frame::Caption::unlabelled(QStringLiteral("Main Head")));
    MSTTL = listGrid(form, "MSTTL", QStringLiteral("Account Titles"));
    auto *hint = new QLabel(QStringLiteral("Double Click any record to Edit or Delete"), page);
    Combo1 = form.comboBox("Combo1", QStringLiteral("Main Head:"));
    Text1 = form.lineEdit("Text1", QStringLiteral("Sub Head:"));
    Text2 = form.lineEdit("Text2", QStringLiteral("Title ID:"));
    frame::watchNumberBox(Text2, m_title);
    Text3 = form.lineEdit("Text3", QStringLiteral("Acc. Type"));
    Text5 = form.lineEdit("Text5", QStringLiteral("Default Value:"));
    frame::storeInto({{Text1, stored::TitleName}, {Text3, stored::TitleType}});
    frame::storesNoText({Text2, Text5});  // the title's number and its amount
    Text2->setMaximumWidth(100);
    Text5->setMaximumWidth(120);
    Command1 = form.button("Command1", QStringLiteral("Save"));
    Command2 = form.button("Command2", QStringLiteral("Delete"));
    Command3 = form.button("Command3", QStringLiteral("Clear"));
    Command4 = form.button("Command4", QStringLiteral("Close"));
    WBEdt = form.button("WBEdt", QStringLiteral("Edit"));
    WBEdt->setToolTip(QStringLiteral("Update the selected record"));

    auto *fields = new QFormLayout;
    // The casts give the braced list one element type; a QComboBox pointer beside QLineEdit
    // pointers would not let the compiler deduce one.
    for (QWidget *box : {static_cast<QWidget *>(Combo1), static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2),
                         static_cast<QWidget *>(Text3), static_cast<QWidget *>(Text5)})
        frame::Form::addRow(fields, box);
    auto *list = new QVBoxLayout;
    list->addWidget(Combo3);
    list->addWidget(MSTTL, 1);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(hint, 1);
    listRow->addWidget(WBEdt);
    list->addLayout(listRow);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command4}));
    // The keyboard visits the number before the name, although the rows above show the name first.
    frame::Form::tabOrder({Combo1, Text2, Text1, Text3, Text5, Command1, Command2, Command3, Command4});
}

bool frmAccHead::eventFilter(QObject *watched, QEvent *event) {
    // The default value box shows the tooltip colour while it is being typed in; left empty
    // it reads 0.
    if (watched == Text5 && event->type() == QEvent::FocusIn) {
        QPalette p = Text5->palette();
        p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
        Text5->setPalette(p);
    } else if (watched == Text5 && event->type() == QEvent::FocusOut) {
        QPalette p = Text5->palette();
        p.setColor(QPalette::Base, Qt::white);
        Text5->setPalette(p);
        // Only a box with no characters at all is filled here; one holding just blanks is caught
        // by Command1_Click, which trims before its own test.
        if (Text5->text().isEmpty()) Text5->setText(QStringLiteral("0"));
    }
    // The event goes on to the base class in every case, so changing the colour does not swallow
    // the focus change.
    return Screen::eventFilter(watched, event);
}

void frmAccHead::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

// Combo3 is filled before ListTitles, which takes the head from its current text. Filling it
// changes its index too, and m_filling holds those changes back, so the list is read by the one
// explicit call below and not along the way.
void frmAccHead::SetUp() {
    m_filling = true;
    Combo3->clear();
    frame::FillCombo(ChartStore::heads(), Combo3, true, false);
    m_filling = false;
    ClearAll();
    ListTitles();
    frame::FillGrid(ChartStore::allHeads(), MsMA);
}

// Needs no m_filling, unlike the fill of Combo3 in SetUp: this class connects nothing to index
// changes of Combo1, the combo it is called with.
void frmAccHead::fillHeads(QComboBox *combo) {
    combo->clear();
    frame::FillCombo(ChartStore::heads(), combo, true, false);
}

// Reads the list again for the head chosen in Combo3. The store's zeroNullDefaults runs before the
// read, so the grid shows the default values as that call leaves them.
void frmAccHead::ListTitles() {
    m_store.zeroNullDefaults();
    frame::FillGrid(ChartStore::titlesOfHead(int(frame::ComboCode(Combo3->currentText()))), MSTTL);
    MSTTL->setColWidth(TitleName, 3500);
}

// Puts the screen back to entering a new title. The next number is fetched once and given both to
// m_title and to the box, so the two agree on what was offered. Dropping m_createdHere ends the
// allowance to save the last created title again without the edit right.
void frmAccHead::ClearAll() {
    // Comes before the number is put in, as clearing the screen's text boxes later would take it
    // out again.
    frame::ClearTextBoxes(this);
    const qint64 offered = m_store.nextTitleNumber();
    m_createdHere = 0;
    m_title.offer({offered});
    frame::setNumberBox(Text2, QString::number(offered));
    fillHeads(Combo1);
    frame::selectCode(Combo1, frame::RevenueHead);
    sectionTab->fillSections();
    // A built-in title loaded earlier may have left these boxes and Delete disabled, so each state
    // is set afresh from here on.
    enableTitleBoxes(true);
    Command1->setEnabled(hasRight(Right::AccountsSave));
    Command2->setEnabled(hasRight(Right::AccountsEdit));
    WBEdt->setEnabled(hasRight(Right::AccountsEdit));
    Text5->setEnabled(hasRight(Right::AccountsDefaultPrices));
    sectionTab->enableByRights();
}

// Covers the head, name and type, which loadTitle locks for a built-in title. The default value is
// left out because it goes by a right of its own.
void frmAccHead::enableTitleBoxes(bool enabled) {
    Combo1->setEnabled(enabled);
    Text1->setEnabled(enabled);
    Text3->setEnabled(enabled);
}

void frmAccHead::Command3_Click() {
    frame::guard([&] { ClearAll(); });
    Combo1->setFocus();
}

void frmAccHead::Command4_Click() { closeScreen(); }

void frmAccHead::WBEdt_Click() {
    // A double click on the list arrives here even when the Edit button is disabled, so the right
    // is tested again.
    if (!hasRight(Right::AccountsEdit)) return;
    const int row = MSTTL->Row();
    // Row 0 is no title. With Rows() at 6, rows 1 to 5 pass, and a grid without a current title
    // row does nothing.
    if (row < 1 || row >= MSTTL->Rows()) return;
    frame::guard([&] {
        // Deleted since the list was read: the list shows what is left.
        if (!loadTitle(MSTTL->TextMatrix(row, TitleNo).toLongLong(), MSTTL->TextMatrix(row, TitleName))) ListTitles();
    });
}

// The title into the boxes as stored now, its read kept first for the save to compare; false
// when there is no such title.
bool frmAccHead::loadTitle(qint64 number, const QString &shownName) {
    // Were the two reads turned round, a change made by another desk between them would be in the
    // kept record but not in the boxes, and a save would overwrite it unnoticed. In this order the
    // comparison shows the difference.
    frame::RecordRead read = frame::RecordRead::of(ChartStore::titleRecord(number, shownName));
    const std::optional<StoredTitle> stored = m_store.title(number);
    // Nothing on the screen has been touched yet, so a missing title leaves the boxes, m_title and
    // m_createdHere as they were.
    if (!stored) return false;
    // A title read from storage is no longer the one this screen created and holds as it wrote
    // it (another desk may have changed it, or made another under its number): saving it again
    // is an edit.
    m_createdHere = 0;
    m_title.loaded(std::move(read));
    frame::setNumberBox(Text2, QString::number(number));
    frame::selectCode(Combo1, stored->head);
    Text1->setText(stored->name);
    Text3->setText(stored->type);
    // Whole units as the box is typed; cents, where a title has them, kept.
    frame::showAmount(Text5, stored->defaultValue);
    // For a built-in title the head, name, type and Delete are locked whatever the user's rights,
    // while the default value and Save still go by the rights alone.
    enableTitleBoxes(!stored->builtIn && hasRight(Right::AccountsSave));
    Command2->setEnabled(!stored->builtIn && hasRight(Right::AccountsEdit));
    Text5->setEnabled(hasRight(Right::AccountsDefaultPrices));
    Command1->setEnabled(hasRight(Right::AccountsSave));
    return true;
}

// After a refused save: the title as another desk left it (or the one made anew under its
// number), or a clear screen when it is gone.
void frmAccHead::showStoredTitle(qint64 number) {
    // The name is read first because loadTitle needs it for the record it keeps. The title can
    // also vanish between the two reads, so a false from loadTitle leads to the clear screen as
    // well.
    const std::optional<StoredTitle> now = m_store.title(number);
    if (!now || !loadTitle(number, now->name)) ClearAll();
    ListTitles();
    sectionTab->ListSection();
}

// Checks the boxes, asks, then hands the store the entry together with what m_title kept. The
// outcome decides the rest: EditRefused leaves the boxes as typed, Refused replaces them with the
// stored title, and any other outcome counts as saved and becomes the base for the next
// comparison.
void frmAccHead::Command1_Click() {
    if (!hasRight(Right::AccountsSave)) return;
    if (Text2->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Title ID is missing."), QStringLiteral("ID"));
        return;
    }
    if (Combo1->currentText().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Main Account is not available."), QStringLiteral("Main Account"));
        Combo1->setFocus();
        return;
    }
    if (Text1->text().trimmed().isEmpty()) {
        ui::message(QStringLiteral("Enter Sub Account Name please."), QStringLiteral("Acc Name"));
        Text1->setFocus();
        return;
    }
    // A blank type becomes a single dot and a blank amount 0. Both are written into the boxes, so
    // the screen shows the same values that go into the entry.
    if (Text3->text().trimmed().isEmpty()) Text3->setText(QStringLiteral("."));
    if (Text5->text().trimmed().isEmpty()) Text5->setText(QStringLiteral("0"));
    frame::guard([&] {
        const qint64 number = frame::countIn(Text2);
        const db::Money defaultValue = frame::amountIn(Text5);
        if (ui::question(QStringLiteral("Do you want to save?"), QStringLiteral("Save")) != ui::Answer::Yes) return;
        // Asked with the number now in the box, which may differ from the one loaded or offered
        // because Text2 can be typed in. The read and the offer it returns travel in the entry.
        const frame::MasterTarget at = m_title.target({number});
        const TitleEntry entry{number, int(frame::ComboCode(Combo1->currentText())), Text1->text(), Text3->text(),
                               defaultValue, at.read, at.offered};
        // The title just created here may be saved again without the edit right: after creating
        // 57, number 57 passes, while 58 needs AccountsEdit. The test against 0 keeps a typed 0
        // from matching when nothing was created.
        const TitleRights rights{hasRight(Right::AccountsEdit) || (m_createdHere != 0 && number == m_createdHere),
                                 hasRight(Right::AccountsDefaultPrices)};
        const TitleSaveResult saved = m_store.saveTitle(entry, rights);
        if (saved.outcome == TitleSaveOutcome::EditRefused) {
            ui::message(QStringLiteral("Permission not granted."), QStringLiteral("User Rights"), ui::Icon::Critical);
            return;
        }
        if (saved.outcome == TitleSaveOutcome::Refused) {
            ui::message(saved.refusal->text, saved.refusal->title, ui::Icon::Critical);
            // What was typed is given up, so that a further save starts from the title as it
            // stands now.
            showStoredTitle(number);
            return;
        }
        // The number comes from the result and not from the box: should the store settle on
        // another one, m_createdHere, the box and the kept read all follow it.
        if (saved.outcome == TitleSaveOutcome::Created) m_createdHere = saved.number;
        frame::setNumberBox(Text2, QString::number(saved.number));
        // A second Save of the same title compares with what this one wrote.
        m_title.loaded(frame::RecordRead::of(ChartStore::titleRecord(saved.number, Text1->text())));
        ListTitles();
        sectionTab->ListSection();
    });
}

// Works in stages: m_title tells which title is meant, deletionCheck turns away a title that
// cannot go before the user is asked, and deleteTitle has the last word, with the record as shown
// to compare.
void frmAccHead::Command2_Click() {
    if (!hasRight(Right::AccountsEdit) || Text2->text().trimmed().isEmpty()) return;
    frame::guard([&] {
        const qint64 number = frame::countIn(Text2);
        // One answer for the three ways a title can be absent: none named by the boxes, none found
        // at the check, none left at the delete.
        const auto missing = [&] {
            ui::message(QStringLiteral("Account record is not present."), QStringLiteral("Account"));
            Text1->setFocus();
        };
        // The title as it was read while the boxes show it; a number typed names the title
        // standing under it; a number Clear offered names none, whoever saved under it since.
        const std::optional<frame::Shown> shown = m_title.toDelete({number});
        if (!shown) return missing();
        switch (m_store.deletionCheck(number)) {
        case TitleDeletion::Missing:
            return missing();
        case TitleDeletion::BuiltIn:
            ui::message(TitleBuiltInText, QStringLiteral("Accounts"));
            return;
        case TitleDeletion::InUse:
            ui::message(TitleInUseText, QStringLiteral("Accounts"));
            return;
        case TitleDeletion::Free:
            break;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete this account Title?"), QStringLiteral("Delete")) != ui::Answer::Yes)
            return;
        // Counted again with the title held: a voucher saved since the question keeps it.
        const frame::MasterRemoval removal = m_store.deleteTitle(number, *shown);
        // A refusal carries its own text and is shown first; missing() is for a delete that
        // removed nothing and gave no reason.
        if (removal.refusal) ui::message(removal.refusal->text, removal.refusal->title);
        else if (!removal.removed) missing();
        // Read again whether or not the delete went through, so a title removed by another desk
        // leaves the list too.
        ListTitles();
    });
}

}  // namespace accounts
