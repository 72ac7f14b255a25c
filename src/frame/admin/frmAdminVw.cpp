/*
 * Builds five tabs and connects their buttons, then fills the account summary at once and leaves
 * the other lists and labels until a button or Enter asks for them. The builders must all run
 * before Form_Load, which reaches the date fields, the consultant list and the summary grid
 * through the member pointers the builders assign. The transactions tab and the doctors tab each
 * have their own pair of dates, so the two periods are independent. Between clicks the widgets and
 * m_store are the only state: a handler reads the controls afresh, asks AdminViewStore and puts
 * the answer in its grid or labels.
 */
#include "frame/admin/frmAdminVw.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/data/userstore.h"
#include "frame/data/storedcolumns.h"
#include "frame/ledger/journallisting.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/screenopen.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "reports/frame/rptTranDetails.h"

namespace frame {

namespace {

// Code, separator, words: WB1_Click gets the consultant back out of the entry's text with
// ComboCode, so the code has to stand in front.
const QString AllConsultants = QStringLiteral("-1") + EntrySeparator + QStringLiteral("All");
// The fifth of March 2024 shows as 05-Mar-2024, so day and month can't be mistaken for each other.
const QString ShownDate = QStringLiteral("dd-MMM-yyyy");

}  // namespace

frmAdminVw::frmAdminVw(QWidget *parent) : Screen(QStringLiteral("frmAdminVw"), QStringLiteral("Management View"), parent) {
    SST = Form(this).tabs(QStringLiteral("SST"), QStringLiteral("Management View"));
    buildSummaryTab();
    buildTransactionsTab();
    buildDoctorsTab();
    buildGeneralTab();
    buildReportsTab();

    // The tabs keep the middle of the window however wide it is.
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(SST, 20);
    outer->addStretch();

    Form_Load();
}

// Made through the screen's Form, not a page's. The button becomes a child of the page when its
// row is added to the page's layout, so the caller must lay out what it gets back. The connection
// goes to the base class's closeScreen, so the buttons need no handlers here.
QPushButton *frmAdminVw::closeButton(const QString &name) {
    QPushButton *b = Form(this).button(name, QStringLiteral("Close"));
    connect(b, &QPushButton::clicked, this, &Screen::closeScreen);
    return b;
}

void frmAdminVw::buildSummaryTab() {
    QWidget *page = Form::tab(SST, QStringLiteral("Account Summary"));
    Form f(page);
    QLabel *title = f.heading(QStringLiteral("Label1999"), QStringLiteral("Account Summary"));
    MSAS = f.listGrid(QStringLiteral("MSAS"), QStringLiteral("Account Summary"));
    QPushButton *WB5 = closeButton(QStringLiteral("WB5"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title);
    // The stretch of 1 gives the grid the spare height; the title and the button row keep their
    // own.
    layout->addWidget(MSAS, 1);
    layout->addLayout(Form::buttonRow({WB5}));
}

void frmAdminVw::buildTransactionsTab() {
    QWidget *page = Form::tab(SST, QStringLiteral("Transactions"));
    Form f(page);
    DtF = f.dateEdit(QStringLiteral("DtF"), "From Date:");
    DtT = f.dateEdit(QStringLiteral("DtT"), "To Date:");
    QPushButton *Command7 = f.button(QStringLiteral("Command7"), QStringLiteral("Show List"));
    QPushButton *Command2 = f.button(QStringLiteral("Command2"), QStringLiteral("Report"));
    MSTrD = f.listGrid(QStringLiteral("MSTrD"), QStringLiteral("Transactions"));
    QPushButton *WB4 = closeButton(QStringLiteral("WB4"));
    // Show List and Report read the same two date fields but don't depend on each other: the
    // report can be asked for before the list has been filled.
    connect(Command7, &QPushButton::clicked, this, &frmAdminVw::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAdminVw::Command2_Click);

    auto *period = new QHBoxLayout;
    // A braced list in a range-for must settle on one element type, and labels, date fields and
    // buttons are different pointer types, hence the cast on each. The order of the list is the
    // order on the row.
    for (QWidget *w : {static_cast<QWidget *>(Form::captionLabel(DtF)), static_cast<QWidget *>(DtF),
                       static_cast<QWidget *>(Form::captionLabel(DtT)), static_cast<QWidget *>(DtT), static_cast<QWidget *>(Command7),
                       static_cast<QWidget *>(Command2)})
        period->addWidget(w);
    period->addStretch();
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(period);
    layout->addWidget(MSTrD, 1);
    layout->addLayout(Form::buttonRow({WB4}));
}

void frmAdminVw::buildDoctorsTab() {
    QWidget *page = Form::tab(SST, QStringLiteral("Doctors Details"));
    Form f(page);
    QGroupBox *Frame1 = f.frame(QStringLiteral("Frame1"), QString());
    Form in = f.within(Frame1);
    Combo1 = in.comboBox(QStringLiteral("Combo1"), "Select Consultant:");
    // The consultant can only be picked, not typed, because WB1_Click takes the code out of the
    // entry's text.
    Combo1->setEditable(false);
    DT1 = in.dateEdit(QStringLiteral("DT1"), "From Date:");
    DT2 = in.dateEdit(QStringLiteral("DT2"), "To Date:");
    QPushButton *WB1 = in.button(QStringLiteral("WB1"), QStringLiteral("Show List"));
    QPushButton *WB3 = closeButton(QStringLiteral("WB3"));
    connect(WB1, &QPushButton::clicked, this, &frmAdminVw::WB1_Click);
    MSPT = f.listGrid(QStringLiteral("MSPT"), QStringLiteral("Patients"));
    MStS = f.listGrid(QStringLiteral("MStS"), QStringLiteral("Revenue and Diagnostics"));
    QLabel *revenueTitle = f.label(QStringLiteral("Label3"), QStringLiteral("Revenue and Diagnostics"));
    // Starts without a number; WB1_Click replaces the entire text, words and count together.
    Label5 = f.label(QStringLiteral("Label5"), QStringLiteral("Patients: "), QStringLiteral("Patients"));
    Label5->setMinimumWidth(160);

    auto *choice = new QHBoxLayout(Frame1);
    for (QWidget *w : {static_cast<QWidget *>(Form::captionLabel(Combo1)), static_cast<QWidget *>(Combo1),
                       static_cast<QWidget *>(Form::captionLabel(DT1)), static_cast<QWidget *>(DT1),
                       static_cast<QWidget *>(Form::captionLabel(DT2)), static_cast<QWidget *>(DT2), static_cast<QWidget *>(WB1)})
        choice->addWidget(w);
    choice->addStretch();
    auto *revenue = new QVBoxLayout;
    revenue->addWidget(revenueTitle);
    revenue->addWidget(MStS, 1);
    auto *lists = new QHBoxLayout;
    // The visits and the revenue share the width 3 to 2, so of 1000 pixels about 600 go to the
    // visits.
    lists->addWidget(MSPT, 3);
    lists->addLayout(revenue, 2);
    auto *foot = new QHBoxLayout;
    foot->addWidget(Label5);
    foot->addStretch();
    foot->addWidget(WB3);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Frame1);
    layout->addLayout(lists, 1);
    layout->addLayout(foot);
}

void frmAdminVw::buildGeneralTab() {
    QWidget *page = Form::tab(SST, QStringLiteral("General"));
    Form f(page);
    Text1 = f.lineEdit(QStringLiteral("Text1"), "Reference #");
    frame::storesNoText({Text1});  // the document to show
    // This option alone is kept in a member, since Text1_KeyPress tests it. The others stay in the
    // local list for the layout and live on as children of the page.
    Option1 = f.option(QStringLiteral("Option1"), QStringLiteral("Invoice"));
    QList<QRadioButton *> choices{Option1};
    const char *others[][2] = {{"Option2", "Return Invoice"}, {"Option3", "Purchase"}, {"Option4", "Purchase Return"},
                               {"Option5", "Issue"},         {"Option6", "Issue Return"}};
    for (const auto &o : others) choices << f.option(QString::fromLatin1(o[0]), QString::fromLatin1(o[1]));
    // Checked from the start, so a number and Enter find an invoice without a choice being made
    // first.
    Option1->setChecked(true);

    QGroupBox *Frame2 = f.frame(QStringLiteral("Frame2"), QString());
    Form in = f.within(Frame2);
    // Makes an empty label for LoadInvoice to fill. Its accessible name is given separately
    // because the visible caption is another label, added with the form rows below.
    auto value = [&](const char *name, const char *caption) {
        QLabel *l = in.label(QString::fromLatin1(name), QString(), accessibleText(QString::fromLatin1(caption)));
        l->setMinimumWidth(220);  // a whole voucher token
        return l;
    };
    lblDate = value("lblDate", "Date:");
    lblPid = value("lblPID", "PID/SID :");
    lblPrNo = value("lblPRNo", "PR #");
    lblTrId = value("lblTrID", "TR ID:");
    lblUser = value("lblUser", "User:");
    lblRndt = value("lblRNDT", "RNDT:");
    showsStored({{lblUser, stored::UserName}});
    auto *fields = new QFormLayout(Frame2);
    const QList<QPair<const char *, QLabel *>> rows{{"Date:", lblDate}, {"PID/SID :", lblPid}, {"PR #", lblPrNo},
                                                   {"TR ID:", lblTrId}, {"User:", lblUser},   {"RNDT:", lblRndt}};
    for (const auto &[caption, shown] : rows) fields->addRow(QString::fromLatin1(caption), shown);
    MSEdt = f.listGrid(QStringLiteral("MSEdt"), QStringLiteral("Document lines"));
    MSEdt->horizontalHeader()->hide();  // nothing fills it: no columns to head

    auto *reference = new QHBoxLayout;
    reference->addWidget(Form::captionLabel(Text1));
    reference->addWidget(Text1);
    reference->addStretch();
    auto *options = new QHBoxLayout;
    for (QRadioButton *o : choices) options->addWidget(o);
    options->addStretch();
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(reference);
    left->addLayout(options);
    left->addStretch();
    top->addLayout(left, 1);
    top->addWidget(Frame2);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(MSEdt, 1);

    applyFieldConventions(this, {{.field = Text1, .kind = Kind::Count, .next = Text1}});
    // Enter in this box is what starts a lookup; choosing another option loads nothing by itself.
    connect(Text1, &QLineEdit::returnPressed, this, &frmAdminVw::Text1_KeyPress);
}

void frmAdminVw::buildReportsTab() {
    QWidget *page = Form::tab(SST, QStringLiteral("Account Reports"));
    Form f(page);
    QPushButton *WanButton1 = f.button(QStringLiteral("WanButton1"), QStringLiteral("Profit and Loss"));
    QPushButton *WanButton2 = f.button(QStringLiteral("WanButton2"), QStringLiteral("Balance Sheet"));
    QPushButton *WanButton3 = f.button(QStringLiteral("WanButton3"), QStringLiteral("Trial Balance"));
    connect(WanButton1, &QPushButton::clicked, this, &frmAdminVw::WanButton1_Click);
    connect(WanButton2, &QPushButton::clicked, this, &frmAdminVw::WanButton2_Click);
    connect(WanButton3, &QPushButton::clicked, this, &frmAdminVw::WanButton3_Click);
    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {WanButton1, WanButton2, WanButton3}) {
        b->setMinimumSize(240, 48);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(page);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

void frmAdminVw::Form_Load() {
    guardLoad([&] {
        // Taken once, so that the four dates agree even when midnight passes during the load.
        const QDate today = ui::Clock::today();
        for (QDateEdit *d : {DtF, DtT, DT1, DT2}) d->setDate(today);
        // Cleared first, so that a second Form_Load doesn't list the consultants twice. The entry
        // for all of them goes in before the others, because index 0 is the one selected below.
        Combo1->clear();
        Combo1->addItem(AllConsultants);
        FillCombo(UserStore::consultantsStatement(), Combo1, true, false);
        Combo1->setCurrentIndex(0);
        FillAccountSummary();
    });
}

void frmAdminVw::FillAccountSummary() {
    FillGrid(m_store.accountSummary(), MSAS);
    // Widths are in twips, 1440 to the inch, beginning with column 1: the 10 leaves that column
    // next to no width, while 4800 gives column 4 three and a third inches.
    MSAS->setColWidths(1, {10, 1325, 720, 4800, 2100, 2100});
}

void frmAdminVw::Command7_Click() {
    guard([&] {
        // In the width list below, columns 4 and 5 are the two passed over. Only the first pair
        // names its type: it fixes the element type of the list, and the plain braces after it
        // convert to that.
        FillGrid(AdminViewStore::transactions(DtF->date(), DtT->date()), MSTrD);
        // The title and its type keep the grid's own width.
        for (const auto &[col, twips] : {std::pair{1, 750}, {2, 1020}, {3, 690}, {6, 750}, {7, 1035}, {8, 1035}, {9, 4100}, {10, 900},
                                         {11, 900}, {12, 1065}})
            MSTrD->setColWidth(col, twips);
    });
}

void frmAdminVw::Command2_Click() {
    guard([&] {
        // Copied out once, so that the rows and the period handed to the report come from the same
        // two values.
        const QDate from = DtF->date(), to = DtT->date();
        ShowReport(reports::tranDetailsRequest(transactionReportRows(from, to, true), from, to, ui::Clock::today()));
    });
}

void frmAdminVw::WB1_Click() {
    guard([&] {
        // One pair of dates and one consultant serve both grids, so the visits and the revenue
        // beside them describe the same selection.
        const QDate from = DT1->date(), to = DT2->date();
        // The first entry ("-1      All") reads back as -1, which the store takes as no consultant.
        const qint64 consultant = ComboCode(Combo1->currentText());
        FillGrid(AdminViewStore::visits(from, to, consultant), MSPT);
        MSPT->setColWidths(1, {1515, 1245, 1125, 4140, 1900, 1810});
        FillGrid(m_store.revenue(from, to, consultant), MStS);
        MStS->setColWidths(1, {2300, 600, 800, 800, 800});
        // Must follow the fill of MSPT, whose lines it counts. One row is taken off for the
        // headings: 13 rows show as 12, and a grid with headings alone shows 0.
        Label5->setText(QStringLiteral("Patients: ") + QString::number(MSPT->Rows() - 1));
    });
}

void frmAdminVw::Text1_KeyPress() {
    // Only an invoice can be looked up; the other documents' choices are there to be chosen.
    if (!Option1->isChecked()) return;
    // An empty or blank box does nothing, and the invoice shown before stays, because the labels
    // are cleared only in LoadInvoice.
    if (Text1->text().trimmed().isEmpty()) return;
    guard([&] { LoadInvoice(countIn(Text1)); });
}

void frmAdminVw::LoadInvoice(qint64 invoiceNo) {
    // Cleared before the lookup, so that a number without an invoice leaves the labels blank and
    // not filled with the previous invoice's particulars.
    for (QLabel *l : {lblDate, lblPid, lblPrNo, lblTrId, lblUser, lblRndt}) l->clear();
    const std::optional<InvoiceParticulars> inv = m_store.invoice(invoiceNo);
    if (!inv) return;
    lblDate->setText(inv->dated.toString(ShownDate));
    lblPid->setText(inv->patientId);
    lblPrNo->setText(inv->prNo);
    lblTrId->setText(inv->dated.toString(ShownDate));
    lblUser->setText(inv->userName);
    lblRndt->setText(inv->token);
}

// The statements are reports registered by name; each refills its tables as it opens.
void frmAdminVw::WanButton1_Click() { guard([] { openScreen(QStringLiteral("rpt_incomestmt")); }); }
void frmAdminVw::WanButton2_Click() { guard([] { openScreen(QStringLiteral("rpt_balancesheet")); }); }
// The trial balance is a screen of its own and opens modal, unlike the two statements above, which
// open with the default options.
void frmAdminVw::WanButton3_Click() {
    OpenOptions modal;
    modal.modal = true;
    guard([&] { openScreen(QStringLiteral("frmTrialBal"), modal); });
}

}  // namespace frame
