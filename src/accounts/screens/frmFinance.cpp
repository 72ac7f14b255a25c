/*
 * Builds two tabs of the same layout that list clearances for a date and a name, and records the
 * confirmation of the patient picked in the list. Both levels share their methods: level(n)
 * gathers one tab's controls, fillLevel loads the grid, showRow copies the current row into the
 * boxes below it, and confirmLevel stores the confirmation and then brings the status, the button
 * and the grid cell into line. The hidden PR number label carries the choice from showRow to
 * confirmLevel. The tabs must be built before level(n) is called, because it copies the control
 * pointers as they stand.
 */
#include "accounts/screens/frmFinance.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/financeclearance.h"
#include "accounts/screens/screenparts.h"
#include "accounts/storedcolumns.h"
#include "frame/core/rights.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace accounts {

namespace {

// Grid columns (column 0 is the row counter): the PR number, the address, the level's status
// and the charged amount; level 2 has its second status after the first.
constexpr int PrNoColumn = 1;
constexpr int AddressColumn = 3;
constexpr int FirstStatusColumn = 6;
// Level 1 has its status in column 6 and the charge in 7; level 2 has its status in 7 and the
// charge in 8. The level's charge therefore always comes directly after its own status.
int statusColumn(int level) { return FirstStatusColumn + (level - 1); }
int chargedColumn(int level) { return FirstStatusColumn + level; }

void colour(QLabel *label, const QColor &c) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

}  // namespace

frmFinance::frmFinance(QWidget *parent) : Screen(QStringLiteral("frmFinance"), QStringLiteral("Finance Section"), parent) {
    FrmMn = new QFrame(this);
    FrmMn->setObjectName(QStringLiteral("FrmMn"));
    frame::Form form(FrmMn);
    Command555 = form.button("Command555", QStringLiteral("Close"));
    SST = form.tabs("SST", QStringLiteral("Finance Section"));
    buildLevel(frame::Form::tab(SST, QStringLiteral("Leval 1")), 1);
    buildLevel(frame::Form::tab(SST, QStringLiteral("Leval 2")), 2);
    // These fill tab positions 2 to 4, which Form_Load hides by index; a tab added before them
    // would shift those indexes.
    for (const char *unused : {"Tab 2", "Tab 3", "Tab 4"}) frame::Form::tab(SST, QString::fromLatin1(unused));

    tabsOverClose(this, FrmMn, SST, Command555);

    connect(Command555, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(WB3, &QPushButton::clicked, this, [this] { frame::guard([this] { WB3_Click(); }); });
    connect(WB1, &QPushButton::clicked, this, [this] { frame::guard([this] { WB1_Click(); }); });
    // The handlers capture the level number and look the controls up again when they run, so none
    // of them keeps a reference to the loop's local Level.
    for (int n : {1, 2}) {
        const Level l = level(n);
        connect(l.dated, &QDateEdit::dateChanged, this, [this, n] { frame::guard([this, n] { fillLevel(level(n)); }); });
        // Enter searches only when a name has been typed. A change of date refills the list with
        // whatever the name box holds, blank included.
        connect(l.name, &QLineEdit::returnPressed, this, [this, n] {
            if (!level(n).name->text().isEmpty()) frame::guard([this, n] { fillLevel(level(n)); });
        });
        // A click and a move of the current row both show the row.
        connect(l.grid, &QTableWidget::cellClicked, this, [this, n] { showRow(level(n)); });
        // Moving sideways within a row is ignored, as the row shown stays the same. The click
        // handler is still needed: clicking the row that is already current brings no change of
        // row here.
        connect(l.grid, &QTableWidget::currentCellChanged, this, [this, n](int row, int, int previous, int) {
            if (row != previous) showRow(level(n));
        });
    }
    frame::guardLoad([this] { Form_Load(); });
}

// Creates one tab's controls and stores them in that level's members. The control names do not run
// in parallel between the levels, so each name here must agree with the assignments below and with
// level().
void frmFinance::buildLevel(QWidget *page, int number) {
    frame::Form form(page);
    const bool first = number == 1;
    auto *dated = form.dateEdit(first ? "DTL1" : "DTL2", QStringLiteral("Dated:"));
    dated->setDisplayFormat(QStringLiteral("dd - MMM - yyyy"));
    auto *name = form.lineEdit(first ? "Text1" : "Text4", QStringLiteral("Search By Name:"));
    auto *grid = listGrid(form, first ? "MSL1" : "MSL2", QStringLiteral("Discharged patients"));
    auto *prNoShown = form.label(first ? "Label5" : "Label8", QStringLiteral("0"), QStringLiteral("PR No"));
    auto *prNo = form.label(first ? "Label6" : "Label7", QStringLiteral("0"), QStringLiteral("PR No"));
    auto *net = form.lineEdit(first ? "Text2" : "Text3", QStringLiteral("Net Amount"));
    net->setReadOnly(true);
    frame::storesNoText({name});  // a search
    auto *status = form.label(first ? "Label4" : "Label9", QString(), QStringLiteral("Status"));
    auto *statusCaption = new QLabel(QStringLiteral("Status"), page);
    auto *confirm = form.button(first ? "WB3" : "WB1", first ? QStringLiteral("Received") : QStringLiteral("Paid"));
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    prNoShown->setFont(bold);

    if (first) {
        DTL1 = dated, Text1 = name, MSL1 = grid, Label5 = prNoShown, Label6 = prNo, Text2 = net, Label4 = status, WB3 = confirm;
    } else {
        DTL2 = dated, Text4 = name, MSL2 = grid, Label8 = prNoShown, Label7 = prNo, Text3 = net, Label9 = status, WB1 = confirm;
    }
    prNo->hide();  // the button's PR number; its twin shows it

    auto *top = new QHBoxLayout;
    top->addWidget(frame::Form::captionLabel(dated));
    top->addWidget(dated);
    top->addSpacing(20);
    top->addWidget(frame::Form::captionLabel(name));
    top->addWidget(name, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(prNoShown);
    row->addWidget(prNo);
    row->addSpacing(20);
    row->addWidget(frame::Form::captionLabel(net));
    row->addWidget(net);
    row->addSpacing(20);
    row->addWidget(statusCaption);
    row->addWidget(status);
    row->addStretch();
    row->addWidget(confirm);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addLayout(row);
}

// The values must follow the order of the fields in Level: the hidden PR number label comes before
// the visible one. That is Label6 then Label5 on level 1, but Label7 then Label8 on level 2;
// swapping them would compile without complaint.
frmFinance::Level frmFinance::level(int number) const {
    if (number == 1) return {1, DTL1, Text1, MSL1, Label6, Label5, Text2, Label4, WB3};
    return {2, DTL2, Text4, MSL2, Label7, Label8, Text3, Label9, WB1};
}

void frmFinance::Form_Load() {
    const QDate today = ui::Clock::today();
    for (int n : {1, 2}) {
        const Level l = level(n);
        // The date signal is already connected, so without the blocker setDate could fill the grid
        // once and the call below a second time. The explicit call is needed anyway, as setting an
        // unchanged date sends no signal.
        const QSignalBlocker quiet(l.dated);
        l.dated->setDate(today);
        fillLevel(l);
    }
    for (int tab : {2, 3, 4}) SST->setTabVisible(tab, false);
    const bool edit = frame::hasRight(frame::Right::AccountsEdit);
    WB3->setEnabled(edit);
    WB1->setEnabled(edit);
}

void frmFinance::fillLevel(const Level &l) {
    frame::FillGrid(clearanceList(l.number, l.dated->date(), l.name->text()), l.grid);
    l.grid->setColWidths(PrNoColumn, {1600, 2400});
    // The address column gets no width on level 2 but stays in the grid, so the column numbers of
    // the status and the charge remain valid.
    if (l.number == 2) l.grid->setColWidth(AddressColumn, 0);
}

// Copies the grid's current row into the boxes below. The check of the right also keeps showStatus
// from enabling the confirm button that Form_Load disabled for users who may not edit.
void frmFinance::showRow(const Level &l) {
    if (!frame::hasRight(frame::Right::AccountsEdit)) return;
    const int row = l.grid->Row();
    // An empty list leaves what was shown.
    if (row < 1 || l.grid->Cols() <= chargedColumn(l.number)) return;
    const QString prNo = l.grid->TextMatrix(row, PrNoColumn);
    l.prNo->setText(prNo);
    l.prNoShown->setText(prNo);
    l.net->setText(l.grid->TextMatrix(row, chargedColumn(l.number)));
    // Only a cell exactly equal to ConfirmedStatus counts as confirmed; any other text shows the
    // row as not received and enables the button.
    showStatus(l, l.grid->TextMatrix(row, statusColumn(l.number)) == ConfirmedStatus);
}

// Keeps the text, the colour and the button in step: a confirmed row cannot be confirmed again
// from here. It does not check the user's right, so callers must have done so.
void frmFinance::showStatus(const Level &l, bool confirmed) {
    l.status->setText(confirmed ? QStringLiteral("Received") : QStringLiteral("Not Received"));
    colour(l.status, confirmed ? QColor(0, 128, 0) : QColor(Qt::red));
    l.confirm->setEnabled(!confirmed);
}

// Works on the PR number in the hidden label, not on the grid, so it confirms what the user sees
// below the list. Any answer but Yes changes nothing.
void frmFinance::confirmLevel(const Level &l, const QString &question, const QString &title) {
    if (ui::questionDefaultNo(question, title) != ui::Answer::Yes) return;
    const QString prNo = l.prNo->text().trimmed();
    // Storing comes first: if it throws, the status, the button and the grid keep their earlier
    // state.
    confirmClearance(l.number, prNo);
    showStatus(l, true);
    const int row = l.grid->Row();
    // The cell is marked only if the current row still holds this PR number. Marking it lets
    // showRow find the new status when the user leaves the row and returns, without reloading the
    // list.
    if (row >= 1 && l.grid->TextMatrix(row, PrNoColumn).trimmed() == prNo)
        l.grid->setTextMatrix(row, statusColumn(l.number), ConfirmedStatus);
}

void frmFinance::WB3_Click() { confirmLevel(level(1), QStringLiteral("Have you received the amount?"), QStringLiteral("Recovery")); }

void frmFinance::WB1_Click() { confirmLevel(level(2), QStringLiteral("Have you Received the amount?"), QStringLiteral("Payment")); }

}  // namespace accounts
