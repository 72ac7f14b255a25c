/*
 * Builds the salary reporting screen and turns its choices into a filter for the salary sheet.
 * Year, month range, category and designation come from lists; the employee comes from a typed ID
 * or from a search grid that refills as text is typed. Picking a grid row fills the ID box and the
 * caption beside it, and Report reads all of these afresh when clicked. The month sheet can also
 * be printed by a free function that needs no screen.
 */
#include "staff/screens/frmSalaryRep.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/data/stafflists.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/clock.h"
#include "staff/screens/picklists.h"
#include "staff/storedcolumns.h"

namespace staff {

namespace {

// The entry chosen in a list: its code and the name after it.
Pick chosenEntry(const QComboBox *list) {
    const QString entry = list->currentText();
    const qsizetype gap = entry.indexOf(frame::EntrySeparator);
    // Without a separator the whole entry serves as the name. Otherwise mid(gap) starts at the
    // separator itself, and trimmed() removes white space at both ends.
    return {frame::ComboCode(entry), gap < 0 ? entry.trimmed() : entry.mid(gap).trimmed()};
}

// Read at each call and shared by both reports, so the two follow the same heading setting.
bool salarySheetLetterhead() { return frame::session().settings.printHeadingReports; }

}  // namespace

void printSalaryReport(const QString &month) {
    frame::ShowReport(SalaryReportStore::monthSheet(month, ui::Clock::today(), salarySheetLetterhead()));
}

frmSalaryRep::frmSalaryRep(QWidget *parent) : Screen(QStringLiteral("frmSalaryRep"), QStringLiteral("Salary Reporting"), parent, Qt::Window) {
    frame::Form form(this);
    Combo1 = form.comboBox("Combo1", "Year:");
    Combo2 = form.comboBox("Combo2", "From Month:");
    Combo3 = form.comboBox("Combo3", "To Month:");
    Combo4 = form.comboBox("Combo4", "Category:");
    Combo5 = form.comboBox("Combo5", "Designation:");
    Text1 = form.lineEdit("Text1", "Employee ID:");
    Label4 = form.label("Label4", QString(), QStringLiteral("Employee"));
    frame::showsStored({{Label4, stored::EmployeeName}});  // the employee chosen
    Text13 = form.lineEdit("Text13", frame::Caption::unlabelled(QStringLiteral("Search")));
    Text13->setPlaceholderText(QStringLiteral("Search"));
    frame::storesNoText({Text1, Text13});
    Option3 = form.option("Option3", "Active");
    Option4 = form.option("Option4", "Non Active");
    Option5 = form.option("Option5", "All");
    // Checked before the signals are connected, and it matches the fallback in standing().
    Option3->setChecked(true);
    MSS = form.listGrid("MSS", QStringLiteral("Employees"));
    // The grid appears with the first search and goes away in dropSearchList.
    MSS->hide();
    Command1 = form.button("Command1", "Report");
    Command2 = form.button("Command2", "Close");

    auto *filters = new QFormLayout;
    for (QWidget *w : {Combo1, Combo2, Combo3, Combo4, Combo5}) frame::Form::addRow(filters, w);
    auto *employee = new QHBoxLayout;
    employee->addWidget(Text1);
    employee->addWidget(Label4, 1);
    filters->addRow(frame::Form::captionLabel(Text1), employee);
    auto *search = new QVBoxLayout;
    search->addWidget(Text13);
    auto *options = new QHBoxLayout;
    for (QWidget *w : {Option3, Option4, Option5}) options->addWidget(w);
    options->addStretch(1);
    search->addLayout(options);
    search->addWidget(MSS, 1);
    search->addStretch(0);
    auto *top = new QHBoxLayout;
    top->addLayout(filters, 3);
    top->addLayout(search, 2);
    top->setAlignment(filters, Qt::AlignTop);

    auto *frm = new QGroupBox(this);
    frm->setObjectName(QStringLiteral("frmMn"));
    auto *inner = new QVBoxLayout(frm);
    inner->addLayout(top);
    inner->addStretch(1);
    inner->addLayout(frame::Form::buttonRow({Command1, Command2}));
    auto *layout = new QHBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(frm, 20);
    layout->addStretch(1);
    resize(900, 420);

    for (QComboBox *list : {Combo1, Combo2, Combo3, Combo4, Combo5}) refuseTyping(list);
    frame::applyFieldConventions(this, {{.field = Text1, .kind = frame::Kind::Count}});
    // activated fires only when the user chooses, so the selections made in load() do not run
    // Combo2_Click; load() sets both ends of the range itself.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &frmSalaryRep::Combo2_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &frmSalaryRep::Text1_Enter);
    connect(Text13, &QLineEdit::textChanged, this, &frmSalaryRep::Text13_Change);
    connect(Text13, &QLineEdit::returnPressed, this, [this] {
        // Enter moves into the results only while they are shown, as a hidden grid cannot take the
        // focus.
        if (MSS->isVisible()) MSS->setFocus();
    });
    for (QRadioButton *o : {Option3, Option4, Option5})
        connect(o, &QRadioButton::clicked, this, [this] {
            // A change of standing repeats a search in progress. With an empty search box it does
            // nothing, so the options alone do not open the list.
            if (!Text13->text().trimmed().isEmpty()) Text13_Change();
        });
    connect(Command1, &QPushButton::clicked, this, &frmSalaryRep::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSalaryRep::Command2_Click);
    MSS->installEventFilter(this);
    // Comes last because it fills the lists and sets the right on a button created above.
    frame::guardLoad([this] { load(); });
}

void frmSalaryRep::load() {
    // Emptied first, because Combo3 is filled by appending and would otherwise hold its months
    // twice after a second load.
    for (QComboBox *list : {Combo1, Combo2, Combo3, Combo4, Combo5}) list->clear();
    frame::FillCombo(SalaryReportStore::years(), Combo1, false, true);
    frame::FillCombo(SalaryReportStore::months(), Combo2, true, true);
    // Copies the entries of Combo2 one by one, so both lists have the same entry at the same
    // index. Combo2_Click relies on this when it passes an index from one to the other.
    for (int k = 0; k < Combo2->count(); ++k) Combo3->addItem(Combo2->itemText(k));
    frame::FillCombo(frame::staffCategories(), Combo4, true, true);
    frame::FillCombo(SalaryReportStore::designations(), Combo5, true, true);
    // Both ends start on the open month; when there is none, the lists stay as they were filled.
    if (const std::optional<MonthEntry> open = m_store.openMonth()) {
        selectCode(Combo2, open->serial);
        selectCode(Combo3, open->serial);
    }
    Command1->setEnabled(frame::hasRight(frame::Right::StaffSalaryReports));
}

// Any state other than the two tested counts as Active.
StaffStanding frmSalaryRep::standing() const {
    if (Option4->isChecked()) return StaffStanding::NonActive;
    if (Option5->isChecked()) return StaffStanding::All;
    return StaffStanding::Active;
}

void frmSalaryRep::Combo2_Click() {
    const qint64 from = frame::ComboCode(Combo2->currentText());
    if (from == 0) return;
    // The range never runs backwards: an empty or earlier end follows the start.
    const qint64 to = frame::ComboCode(Combo3->currentText());
    // Codes are compared, not list positions. Starting from 5, an end of 3 becomes 5 while an end
    // of 8 stays.
    if (Combo3->currentIndex() < 0 || to == 0 || to < from) Combo3->setCurrentIndex(Combo2->currentIndex());
}

void frmSalaryRep::Text1_Enter() {
    // The guard covers both steps, since an ID that is no count is refused while it is read.
    frame::guard([this] { Label4->setText(m_store.employeeCaption(frame::countIn(Text1))); });
}

// Runs on each change of the text and on a click of a standing option. The grid is shown whatever
// number of rows came back.
void frmSalaryRep::Text13_Change() {
    frame::guard([this] {
        frame::FillGrid(SalaryReportStore::employeeSearch(Text13->text(), standing()), MSS);
        // Column 0 gets no width. takeSearchRow reads columns 1, 2 and 4, so a change in the
        // column order of the search must be followed there.
        MSS->setColWidths(0, {0, 800, 2500, 2500, 1500, 1200});
        MSS->show();
    });
}

// The row has to be read before dropSearchList cuts the grid down. On the heading row, or outside
// the rows, nothing is taken and the list just closes.
void frmSalaryRep::takeSearchRow() {
    const int row = MSS->Row();
    if (row >= 1 && row < MSS->Rows()) {
        Text1->setText(MSS->TextMatrix(row, 1));
        // Written here because setting Text1 from code does not run Text1_Enter. With A in column
        // 2 and B in column 4 the caption reads "A  ( B )".
        Label4->setText(MSS->TextMatrix(row, 2) + QStringLiteral("  ( ") + MSS->TextMatrix(row, 4) + QStringLiteral(" )"));
    }
    dropSearchList();
    Text1->setFocus();
}

void frmSalaryRep::dropSearchList() {
    // One row is left, the heading, so no found employee remains to be picked. The search text is
    // kept, and the next change to it fills the grid again.
    MSS->setRows(1);
    MSS->hide();
}

// Only Enter takes the row; Esc and leaving the grid close it with the employee unchanged. Both
// keys are consumed here. The visibility test keeps a loss of focus caused by hiding the grid from
// closing it a second time.
bool frmSalaryRep::eventFilter(QObject *watched, QEvent *event) {
    if (watched == MSS) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (frame::isEnterKey(key)) {
                takeSearchRow();
                return true;
            }
            if (key == Qt::Key_Escape) {
                dropSearchList();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && MSS->isVisible()) {
            dropSearchList();
        }
    }
    return Screen::eventFilter(watched, event);
}

SalaryFilter frmSalaryRep::filter() const {
    // The values are matched by position: year, first month, last month, category, designation, ID
    // and caption, so this order must stay that of the members of SalaryFilter. The standing is
    // not among them; it narrows the employee search only.
    return {chosenEntry(Combo1), chosenEntry(Combo2), chosenEntry(Combo3), chosenEntry(Combo4), chosenEntry(Combo5), Text1->text(), Label4->text()};
}

void frmSalaryRep::Command1_Click() {
    frame::guard([this] { frame::ShowReport(SalaryReportStore::salarySheet(filter(), ui::Clock::today(), salarySheetLetterhead())); });
}

void frmSalaryRep::Command2_Click() { closeScreen(); }

}  // namespace staff
