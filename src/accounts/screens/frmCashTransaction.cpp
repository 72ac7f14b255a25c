/*
 * Shows cash movements on two tabs: a cash book for a range of dates with its opening and closing
 * balances, and a credit listing narrowed by date, title and user. The widgets only gather the
 * choices; the lines, balances and reports come from free functions such as cashBalances,
 * cashBookPage and creditLines. Each tab has one button that lists and one that prints, and both
 * read the boxes at the moment of the click, so printing does not need the list to be shown first.
 */
#include "accounts/screens/frmCashTransaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/cashbook.h"
#include "accounts/screens/screenparts.h"
#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/scrollfill.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace accounts {

namespace {

// With English month names, 5 March 2024 shows as 05-Mar-2024 in the date boxes of both tabs.
const QString PickerFormat = QStringLiteral("dd-MMM-yyyy");
// Shared by MSF and MSRp, so the cash book and the credit listing must both keep their description
// at index 4.
constexpr int DescriptionColumn = 4;

// Entries as the lists show them (name, six blanks, number), each carrying its number.
void fillNumbered(QComboBox *combo, const QList<NamedNumber> &entries) {
    // Load All fills a combo that already has entries; without the clear the titles would be added
    // to the old ones.
    combo->clear();
    for (const NamedNumber &e : entries) combo->addItem(e.name + frame::EntrySeparator + QString::number(e.number), e.number);
    // An empty list keeps no current entry; its currentData is then invalid, and creditFilter
    // reads 0 from it.
    if (combo->count()) combo->setCurrentIndex(0);
}

}  // namespace

// Both tabs are built before the connections, which need their buttons and check boxes, and
// Form_Load runs last because it sets dates and fills combos on them.
frmCashTransaction::frmCashTransaction(QWidget *parent)
    : Screen(QStringLiteral("frmCashTransaction"), QStringLiteral("Cash Transactions"), parent) {
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    frame::Form form(Frame1);
    WanButton2 = form.button("WanButton2", QStringLiteral("Close"));
    SSTab1 = form.tabs("SSTab1", QStringLiteral("Cash Transactions"));
    buildCashTab(frame::Form::tab(SSTab1, QStringLiteral("Cash Transactions")));
    buildReportsTab(frame::Form::tab(SSTab1, QStringLiteral("Reports")));

    tabsOverClose(this, Frame1, SSTab1, WanButton2);

    connect(WanButton2, &QPushButton::clicked, this, &Screen::closeScreen);
    // Handlers that fetch data or show a report run inside guard. Check1, Check2 and Check4 only
    // enable or disable boxes, so they are connected directly.
    connect(WanButton4, &QPushButton::clicked, this, [this] { frame::guard([this] { WanButton4_Click(); }); });
    connect(WanButton1, &QPushButton::clicked, this, [this] { frame::guard([this] { WanButton1_Click(); }); });
    connect(WanButton3, &QPushButton::clicked, this, [this] { frame::guard([this] { WanButton3_Click(); }); });
    connect(WanButton5, &QPushButton::clicked, this, [this] { frame::guard([this] { WanButton5_Click(); }); });
    connect(Check1, &QCheckBox::clicked, this, &frmCashTransaction::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &frmCashTransaction::Check2_Click);
    connect(Check3, &QCheckBox::clicked, this, [this] { frame::guard([this] { Check3_Click(); }); });
    connect(Check4, &QCheckBox::clicked, this, &frmCashTransaction::Check4_Click);

    frame::guardLoad([this] { Form_Load(); });
}

void frmCashTransaction::buildCashTab(QWidget *page) {
    frame::Form form(page);
    DT1f = form.dateEdit("DT1f", QStringLiteral("From:"));
    DT1t = form.dateEdit("DT1t", QStringLiteral("To:"));
    for (QDateEdit *d : {DT1f, DT1t}) d->setDisplayFormat(PickerFormat);
    MSF = listGrid(form, "MSF", QStringLiteral("Cash Transactions"));
    WanButton4 = form.button("WanButton4", QStringLiteral("Show List"));
    WanButton1 = form.button("WanButton1", QStringLiteral("Print"));
    // The zeros in both captions stand only until the first Show List, when WanButton4_Click
    // replaces the whole text.
    Label3 = form.label("Label3", QStringLiteral("Opening Balance:  0"), QStringLiteral("Opening Balance"));
    Label6 = form.label("Label6", QStringLiteral("Closing Balance:  0"), QStringLiteral("Closing Balance"));
    for (QLabel *l : {Label3, Label6}) {
        // A copy of the label's font is changed and set back, so its family and size stay as they
        // were.
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    auto *range = new QHBoxLayout;
    range->addWidget(frame::Form::captionLabel(DT1f));
    range->addWidget(DT1f);
    range->addWidget(frame::Form::captionLabel(DT1t));
    range->addWidget(DT1t);
    range->addStretch();
    range->addWidget(WanButton4);
    range->addWidget(WanButton1);
    auto *balances = new QHBoxLayout;
    balances->addWidget(Label3);
    balances->addStretch();
    balances->addWidget(Label6);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(range);
    layout->addWidget(MSF, 1);
    layout->addLayout(balances);
}

void frmCashTransaction::buildReportsTab(QWidget *page) {
    frame::Form form(page);
    Check1 = form.checkBox("Check1", QStringLiteral("Date"));
    DTR1 = form.dateEdit("DTR1", QStringLiteral("From:"));
    DTR2 = form.dateEdit("DTR2", QStringLiteral("To:"));
    for (QDateEdit *d : {DTR1, DTR2}) d->setDisplayFormat(PickerFormat);
    Check2 = form.checkBox("Check2", QStringLiteral("Account Head"));
    Combo1 = form.comboBox("Combo1", frame::Caption::unlabelled(QStringLiteral("Account Head")));
    Check3 = form.checkBox("Check3", QStringLiteral("Load All"));
    Check4 = form.checkBox("Check4", QStringLiteral("User"));
    Combo2 = form.comboBox("Combo2", frame::Caption::unlabelled(QStringLiteral("User")));
    MSRp = listGrid(form, "MSRp", QStringLiteral("Credit Transactions"));
    WanButton3 = form.button("WanButton3", QStringLiteral("Show List"));
    WanButton5 = form.button("WanButton5", QStringLiteral("Print"));

    auto *filters = new QGridLayout;
    filters->addWidget(Check1, 0, 0);
    filters->addWidget(frame::Form::captionLabel(DTR1), 0, 1);
    filters->addWidget(DTR1, 0, 2);
    filters->addWidget(frame::Form::captionLabel(DTR2), 0, 3);
    filters->addWidget(DTR2, 0, 4);
    filters->addWidget(Check2, 1, 0);
    // Spans columns 1 to 4, the width of the two dates in the row above, and leaves column 5 to
    // Load All.
    filters->addWidget(Combo1, 1, 1, 1, 4);
    filters->addWidget(Check3, 1, 5);
    filters->addWidget(Check4, 2, 0);
    filters->addWidget(Combo2, 2, 1, 1, 4);
    // Column 6 holds nothing; it takes the spare width, so the filters stay together at the left.
    filters->setColumnStretch(6, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(MSRp, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton3, WanButton5}));
}

void frmCashTransaction::Form_Load() {
    // The clock is read once, so both ends of the range come from the same day even around
    // midnight. Opened on 17 May, both tabs start with 1 May to 17 May.
    const QDate today = ui::Clock::today();
    const QDate monthStart(today.year(), today.month(), 1);
    DT1f->setDate(monthStart);
    DTR1->setDate(monthStart);
    DT1t->setDate(today);
    DTR2->setDate(today);
    // No click has happened yet, so the handlers are called directly to make the filter boxes
    // match their check boxes from the start.
    Check1_Click();
    Check2_Click();
    Check4_Click();
    const bool reports = frame::hasRight(frame::Right::AccountsReport);
    for (QPushButton *b : {WanButton4, WanButton1, WanButton3, WanButton5}) b->setEnabled(reports);
    // Starts with the revenue titles alone; Load All swaps in the longer list.
    fillNumbered(Combo1, revenueTitles());
    fillNumbered(Combo2, userNames());
}

void frmCashTransaction::Check1_Click() {
    DTR1->setEnabled(Check1->isChecked());
    DTR2->setEnabled(Check1->isChecked());
}

void frmCashTransaction::Check2_Click() { Combo1->setEnabled(Check2->isChecked()); }

// Ticked or not, the list then holds every title.
void frmCashTransaction::Check3_Click() { fillNumbered(Combo1, allTitles()); }

void frmCashTransaction::Check4_Click() { Combo2->setEnabled(Check4->isChecked()); }

// Asked by both the list and the print of the cash tab. Equal dates pass, so a single day can be
// shown; from 5 May to 4 May is refused and the focus goes to the second date.
bool frmCashTransaction::cashRangeAccepted() {
    if (DT1t->date() < DT1f->date()) {
        ui::message(QStringLiteral("Second date must not be less than first date."), QStringLiteral("Date"), ui::Icon::Critical);
        DT1t->setFocus();
        return false;
    }
    return true;
}

void frmCashTransaction::WanButton4_Click() {
    if (!cashRangeAccepted()) return;
    // The range is copied because the grid calls the lambda again while the user scrolls, after
    // this method has returned. Captured by value, the dates also keep later pages on the range
    // that was listed, even if the pickers have been changed since.
    const QDate from = DT1f->date(), to = DT1t->date();
    // Fetched before the grid is touched: should this throw, the old lines and the old balances
    // still stand together.
    const CashBalances b = cashBalances(from, to);
    // A year's cash lines run to hundreds of thousands: the grid reads them as it scrolls, each
    // page from the last line shown; the balances come from the day totals.
    frame::FillGridAsScrolled([from, to](const QVariantList &lastRow, int rows) { return cashBookPage(from, to, lastRow, rows); }, MSF);
    MSF->setColWidth(DescriptionColumn, 4000);
    Label3->setText(openingCaption(b.opening));
    Label6->setText(closingCaption(b.closing));
}

void frmCashTransaction::WanButton1_Click() {
    if (!cashRangeAccepted()) return;
    frame::ShowReport(cashBookReport(DT1f->date(), DT1t->date(), ui::Clock::today(), frame::session().settings.printHeadingReports));
}

// Used by both the list and the print, so the two read the boxes in the same way. A condition
// travels as a flag with its values, and the values are filled in even when the flag is false:
// with Check2 unticked and title 12 selected, byTitle is false and title is still 12. Code that
// takes the filter has to look at the flag first.
CreditFilter frmCashTransaction::creditFilter() const {
    CreditFilter f;
    f.byDate = Check1->isChecked();
    f.from = DTR1->date();
    f.to = DTR2->date();
    f.byTitle = Check2->isChecked();
    f.title = Combo1->currentData().toLongLong();
    f.titleEntry = Combo1->currentText();
    f.byUser = Check4->isChecked();
    f.user = Combo2->currentData().toLongLong();
    f.userEntry = Combo2->currentText();
    return f;
}

// The credit lines go to the grid in one call, not page by page as in the cash book.
void frmCashTransaction::WanButton3_Click() {
    frame::FillGrid(creditLines(creditFilter()), MSRp);
    MSRp->setColWidth(DescriptionColumn, 4000);
}

void frmCashTransaction::WanButton5_Click() { frame::ShowReport(creditListingReport(creditFilter(), ui::Clock::today())); }

}  // namespace accounts
