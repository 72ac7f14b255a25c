/*
 * Builds the widgets of the stock report and connects them to the methods that run the reports.
 * buildUi has each tab made first and the builders leave their control pointers in members or in a
 * returned PeriodPanel; the signal connections read those pointers, so they come after the tabs.
 * One panel builder serves issues, purchases and sales, told apart by a name prefix and a flag.
 * Item names are looked up on each text change in the period panels, but only once an entry is
 * finished on the quantity tab.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "stores/screens/frmStockReport.h"
#include "stores/storedcolumns.h"

namespace stores {

// Tabs appear in the order they are built here: Section Wise, Purchase, Sale, Quantity Position.
// The Close button sits below the tab widget, so it stays in reach whichever tab is open.
void frmStockReport::buildUi() {
    frame::Form form(this);
    auto *root = new QVBoxLayout(this);
    root->addWidget(form.heading(QStringLiteral("LbSec"), QStringLiteral("STOCK REPORTING")));
    QTabWidget *tabs = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Stock report"));
    root->addWidget(tabs);
    // Also fills issuePanel, because the issue lists share the first tab with the present stock.
    // The connections to issuePanel further down rely on this call.
    buildSectionTab(tabs);
    QWidget *purchase = frame::Form::tab(tabs, QStringLiteral("Purchase"));
    purchasePanel = buildPeriodPanel(purchase, QStringLiteral("Pu"), QStringLiteral("Purchase Report"), QStringLiteral("Return Report"), false);
    QWidget *sale = frame::Form::tab(tabs, QStringLiteral("Sale"));
    salePanel = buildPeriodPanel(sale, QStringLiteral("Sa"), QStringLiteral("Sale Report"), QStringLiteral("Sale Return Report"), false);
    buildQuantityTab(tabs);
    QPushButton *close = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    root->addLayout(frame::Form::buttonRow({close}));
    connect(close, &QPushButton::clicked, this, &frame::Screen::closeScreen);

    // The helper is a local, but each connection keeps its own copy of work, so the handlers
    // outlive this method. The button is passed by value and has to exist already when the helper
    // is called.
    auto on = [this](QPushButton *b, std::function<void()> work) {
        connect(b, &QPushButton::clicked, this, [work] { frame::guard(work); });
    };
    on(presentReport, [this] { PresentReport(); });
    // In each period panel the first button lists the movement and the second its return. The
    // panel is read from the member at the click, and only the two issue reports pass true for
    // byNameCompany.
    on(purchasePanel.first, [this] { listReport(StockList::Purchase, purchasePanel, false); });
    on(purchasePanel.second, [this] { listReport(StockList::PurchaseReturn, purchasePanel, false); });
    on(salePanel.first, [this] { listReport(StockList::Sale, salePanel, false); });
    on(salePanel.second, [this] { listReport(StockList::SaleReturn, salePanel, false); });
    on(issuePanel.first, [this] { listReport(StockList::Issue, issuePanel, true); });
    on(issuePanel.second, [this] { listReport(StockList::IssueReturn, issuePanel, true); });
    on(mainQuantity, [this] { MainStoreQuantityReport(); });
    on(pointQuantity, [this] { PointQuantityReport(); });
    // currentIndexChanged also fires when code moves the index, for example when a list is cleared
    // or refilled, so these handlers must cope with an empty selection.
    connect(presentSection, &QComboBox::currentIndexChanged, this, [this] { presentSectionChanged(); });
    connect(issuePanel.section, &QComboBox::currentIndexChanged, this, [this] { issueSectionChanged(); });
}

// The period panel goes into the second group box and not onto the page itself: buildPeriodPanel
// sets a layout on the widget it is given, and a widget holds only one. The page keeps its own
// layout to stack the two frames.
void frmStockReport::buildSectionTab(QTabWidget *tabs) {
    QWidget *page = frame::Form::tab(tabs, QStringLiteral("Section Wise"));
    frame::Form pf = frame::Form(page);
    QGroupBox *present = pf.frame(QStringLiteral("Frame1"), QStringLiteral("Present Stock"));
    frame::Form inPresent = pf.within(present);
    presentSection = inPresent.comboBox(QStringLiteral("cboPSection"), "Section:");
    presentCompany = inPresent.comboBox(QStringLiteral("cboPCompany"), "Company:");
    presentReport = inPresent.button(QStringLiteral("cmdPresent"), QStringLiteral("Present Report"));
    auto *presentRows = new QFormLayout(present);
    frame::Form::addRow(presentRows, presentSection);
    frame::Form::addRow(presentRows, presentCompany);
    presentRows->addRow(presentReport);
    QGroupBox *issued = pf.frame(QStringLiteral("Frame2"), QStringLiteral("Stock Issued to / Returned From"));
    issuePanel = buildPeriodPanel(issued, QStringLiteral("Is"), QStringLiteral("Report of Issue"), QStringLiteral("Report of Issue Return"), true);
    auto *box = new QVBoxLayout(page);
    box->addWidget(present);
    box->addWidget(issued);
}

// The prefix goes into every object name, which keeps the panels apart on one screen: "Pu" gives
// cboPuCompany, chkPuCode, txtPuCode, dtPuFrom and cmdPuFirst. The page must not have a layout
// yet. Without the issue flag section stays null, so code that serves all panels has to test it
// before use.
frmStockReport::PeriodPanel frmStockReport::buildPeriodPanel(QWidget *page, const QString &prefix, const QString &first, const QString &second, bool issue) {
    frame::Form f(page);
    PeriodPanel p;
    // Made without a parent because it is nested in the outer layout at the end, whose stretch
    // keeps the rows at the top of the page.
    auto *rows = new QFormLayout;
    if (issue) {
        p.section = f.comboBox("cbo" + prefix + "Section", "Section:");
        frame::Form::addRow(rows, p.section);
    }
    p.company = f.comboBox("cbo" + prefix + "Company", "Company:");
    frame::Form::addRow(rows, p.company);
    p.itemTicked = f.checkBox("chk" + prefix + "Code", QStringLiteral("Item code"));
    p.code = f.lineEdit("txt" + prefix + "Code", frame::Caption::unlabelled(QStringLiteral("Item code")));
    // toggled fires only on a change, so the disabled state that goes with an unticked box has to
    // be set by hand at the start.
    p.code->setEnabled(false);
    frame::storesNoText({p.code});  // the items to report
    p.itemName = f.label("lbl" + prefix + "Name", QString(), QStringLiteral("Item name"));
    frame::showsStored({{p.itemName, stored::ItemName}});
    auto *item = new QHBoxLayout;
    item->addWidget(p.itemTicked);
    item->addWidget(p.code, 1);
    item->addWidget(p.itemName, 3);
    rows->addRow(item);
    p.from = f.dateEdit("dt" + prefix + "From", "From:");
    p.to = f.dateEdit("dt" + prefix + "To", "To:");
    // Affects only what is shown: 1 February 2024 reads 01-Feb-2024 here and 01-02-2024 on the
    // quantity tab, while date() gives the same value for both.
    for (QDateEdit *d : {p.from, p.to}) d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    frame::Form::addRow(rows, p.from);
    frame::Form::addRow(rows, p.to);
    p.first = f.button("cmd" + prefix + "First", first);
    p.second = f.button("cmd" + prefix + "Second", second);
    rows->addRow(frame::Form::buttonRow({p.first, p.second}));
    auto *outer = new QVBoxLayout(page);
    outer->addLayout(rows);
    outer->addStretch();

    // The panel is captured by value since the local p ends with this method; the copy holds the
    // same widget pointers. Unticking clears the name but leaves the typed code in the disabled
    // box, so a report has to go by the tick and not by the text.
    connect(p.itemTicked, &QCheckBox::toggled, this, [p](bool on) {
        p.code->setEnabled(on);
        if (!on) p.itemName->clear();
    });
    // Runs for every character typed and also when code sets the text, so showItemName has to
    // accept half-typed codes.
    connect(p.code, &QLineEdit::textChanged, this, [this, p] { frame::guard([this, p] { showItemName(p); }); });
    frame::applyFieldConventions(this, {{.field = p.code, .filter = frame::KeyFilter::TextSafe, .next = p.first}});
    return p;
}

// Two frames side by side, each with its own code box, name label and single report button. Only
// the main store takes a From and To date; the sub section frame takes a section instead.
void frmStockReport::buildQuantityTab(QTabWidget *tabs) {
    QWidget *page = frame::Form::tab(tabs, QStringLiteral("Quantity Position"));
    frame::Form pf(page);
    QGroupBox *main = pf.frame(QStringLiteral("Frame5"), QStringLiteral("Main Store"));
    frame::Form mf = pf.within(main);
    mainCode = mf.lineEdit(QStringLiteral("txtMCode"), "Item Code:");
    frame::storesNoText({mainCode});
    mainName = mf.label(QStringLiteral("lblMName"), QString(), QStringLiteral("Item name"));
    frame::showsStored({{mainName, stored::ItemName}});
    mainFrom = mf.dateEdit(QStringLiteral("dtMFrom"), "From:");
    mainTo = mf.dateEdit(QStringLiteral("dtMTo"), "To:");
    for (QDateEdit *d : {mainFrom, mainTo}) d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    mainQuantity = mf.button(QStringLiteral("cmdMQty"), QStringLiteral("Quantity Report"));
    auto *mainRows = new QFormLayout(main);
    frame::Form::addRow(mainRows, mainCode);
    mainRows->addRow(mainName);
    frame::Form::addRow(mainRows, mainFrom);
    frame::Form::addRow(mainRows, mainTo);
    mainRows->addRow(mainQuantity);

    QGroupBox *sub = pf.frame(QStringLiteral("Frame6"), QStringLiteral("Sub Sections"));
    frame::Form sf = pf.within(sub);
    pointSection = sf.comboBox(QStringLiteral("cboSSection"), "Section:");
    pointCode = sf.lineEdit(QStringLiteral("txtSCode"), "Item Code:");
    frame::storesNoText({pointCode});
    pointName = sf.label(QStringLiteral("lblSName"), QString(), QStringLiteral("Item name"));
    frame::showsStored({{pointName, stored::ItemName}});
    pointQuantity = sf.button(QStringLiteral("cmdSQty"), QStringLiteral("Quantity Report"));
    auto *subRows = new QFormLayout(sub);
    frame::Form::addRow(subRows, pointSection);
    frame::Form::addRow(subRows, pointCode);
    subRows->addRow(pointName);
    subRows->addRow(pointQuantity);

    auto *box = new QHBoxLayout(page);
    box->addWidget(main);
    box->addWidget(sub);
    // One call covers both code boxes, and it stands after both frames because it needs the two
    // report buttons as well.
    frame::applyFieldConventions(this, {{.field = mainCode, .filter = frame::KeyFilter::TextSafe, .next = mainQuantity},
                                        {.field = pointCode, .filter = frame::KeyFilter::TextSafe, .next = pointQuantity}});
    // editingFinished comes on Enter or when the box loses focus, so there is one lookup per entry
    // and not one per key. The result replaces the name of the code looked up before.
    connect(mainCode, &QLineEdit::editingFinished, this, [this] {
        frame::guard([this] { mainName->setText(itemNameInStore(mainCode->text().trimmed())); });
    });
    // The section is read when the editing ends, not when the connection is made, so the name
    // belongs to the section chosen at that moment.
    connect(pointCode, &QLineEdit::editingFinished, this, [this] {
        frame::guard([this] {
            pointName->setText(itemNameAtPoint(pointCode->text().trimmed(), int(frame::ComboCode(pointSection->currentText()))));
        });
    });
}

}  // namespace stores
