/*
 * Lists the employees that fit the filters and hands the chosen one's number to an employee
 * register window. Search() gathers the filters, asks the store and refills PFG; choosing a
 * category first rebuilds the designation list. The Insert button, a double click and a key press
 * in the grid all end in WanButton1_Click(), which closes this window and calls the register's
 * loadPicked().
 */
#include "staff/screens/frmESearch.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/data/stafflists.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "staff/screens/picklists.h"
#include "staff/screens/frmEmp.h"
#include "staff/storedcolumns.h"

namespace staff {

frmESearch::frmESearch(QWidget *parent) : Screen(QStringLiteral("frmESearch"), QStringLiteral("Employee Search"), parent, Qt::Window) {
    frame::Form form(this);
    Text1 = form.lineEdit("Text1", "Name:");
    Text2 = form.lineEdit("Text2", "Contact #:");
    Text3 = form.lineEdit("Text3", "Address:");
    frame::storesNoText({Text1, Text2, Text3});  // a search
    Combo1 = form.comboBox("Combo1", "Department:");
    Combo2 = form.comboBox("Combo2", "Staff Category:");
    Combo3 = form.comboBox("Combo3", "Desgnation:");
    LbS = form.label("LbS", QStringLiteral("0"), QStringLiteral("Caller"));
    LbS->hide();
    PFG = form.listGrid("PFG", QStringLiteral("Employees"));
    WanButton1 = form.button("WanButton1", "Insert");
    WanButton5 = form.button("WanButton5", "Close");

    auto *left = new QFormLayout, *right = new QFormLayout;
    for (QWidget *w : {Text1, Text2, Text3}) frame::Form::addRow(left, w);
    for (QWidget *w : {Combo1, Combo2, Combo3}) frame::Form::addRow(right, w);
    auto *filters = new QHBoxLayout;
    filters->addLayout(left);
    filters->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(PFG, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton1, WanButton5}));
    resize(920, 520);

    for (QLineEdit *box : {Text1, Text2, Text3}) {
        connect(box, &QLineEdit::textChanged, this, &frmESearch::Search);
        // Enter only moves to the results; the next key pressed there takes the selected row.
        connect(box, &QLineEdit::returnPressed, PFG, qOverload<>(&QWidget::setFocus));
    }
    // activated comes from the user's choice alone, so filling the lists in code starts no search.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &frmESearch::Search);
    connect(Combo3, qOverload<int>(&QComboBox::activated), this, &frmESearch::Search);
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, &frmESearch::categoryChosen);
    for (QComboBox *list : {Combo1, Combo2, Combo3}) refuseTyping(list);
    connect(WanButton1, &QPushButton::clicked, this, &frmESearch::WanButton1_Click);
    connect(WanButton5, &QPushButton::clicked, this, &frmESearch::WanButton5_Click);
    connect(PFG, &QTableWidget::cellDoubleClicked, this, &frmESearch::WanButton1_Click);
    PFG->installEventFilter(this);

    frame::guardLoad([this] {
        for (QComboBox *list : {Combo1, Combo2, Combo3}) list->clear();
        // Combo3 gets no entries yet, because designations are fetched for one category at a time
        // by categoryChosen().
        frame::FillCombo(EmployeeStore::departments(), Combo1, true, true);
        frame::FillCombo(frame::staffCategories(), Combo2, true, true);
        Search();
    });
}

// Reads all six filters afresh at each call, so the order in which they were changed does not
// matter.
void frmESearch::Search() {
    frame::guard([this] {
        EmployeeFilter f;
        f.name = Text1->text();
        f.contact = Text2->text();
        f.address = Text3->text();
        f.department = frame::ComboCode(Combo1->currentText());
        f.category = frame::ComboCode(Combo2->currentText());
        f.designation = frame::ComboCode(Combo3->currentText());
        frame::FillGrid(m_store.search(f), PFG);
        setWidths();
    });
}

void frmESearch::setWidths() {
    // The widths start at column 1, so the eleven values cover columns 1 to 11 and the final 0
    // leaves the last one unseen.
    PFG->setColWidths(1, {600, 2350, 675, 1380, 1700, 440, 1300, 1500, 1670, 1570, 0});
}

// The designations are rebuilt before the search, so that it does not pair the new category with a
// designation of the former one.
void frmESearch::categoryChosen() {
    const qint64 category = frame::ComboCode(Combo2->currentText());
    if (category == 0) return;
    frame::guard([this, category] {
        Combo3->clear();
        frame::FillCombo(EmployeeStore::designationsOfCategory(category), Combo3, true, true);
        // A category without designations still gets one blank entry to show.
        if (Combo3->count() == 0) Combo3->addItem(QStringLiteral("  "));
    });
    Search();
}

bool frmESearch::eventFilter(QObject *watched, QEvent *event) {
    // Any key in the result list takes the selected row.
    if (watched == PFG && event->type() == QEvent::KeyPress) {
        WanButton1_Click();
        return true;
    }
    return Screen::eventFilter(watched, event);
}

void frmESearch::WanButton1_Click() {
    const int row = PFG->Row();
    if (row < 1 || row >= PFG->Rows()) return;
    const qint64 eid = PFG->TextMatrix(row, 1).toLongLong();
    frmEmp *target = m_caller;
    // With no caller set, or one destroyed since, which makes the QPointer null, a visible
    // register is looked for. If several are open, the last one in the widget list gets the pick.
    if (!target)
        for (QWidget *w : QApplication::allWidgets())
            if (auto *open = qobject_cast<frmEmp *>(w); open && open->isVisible()) target = open;
    // The number and the target are settled before the window closes, since nothing after this
    // should depend on its grid.
    closeScreen();
    if (target) target->loadPicked(eid);
}

void frmESearch::WanButton5_Click() { closeScreen(); }

}  // namespace staff
