/*
 * Builds the master lists window: four tabs and, beside them, a column of buttons. The constructor
 * runs it before Form_Load, which fills the tabs and sets the buttons by rights and so needs their
 * pointers. After the widgets come the layout, the Enter order across the tabs' boxes, and last
 * the signals that lead to the handlers in frmAdd.cpp.
 */
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/form.h"
#include "purchasing/screens/companytab.h"
#include "purchasing/screens/frmAdd.h"
#include "purchasing/screens/issuepointtab.h"
#include "purchasing/screens/stockunittab.h"
#include "purchasing/screens/suppliertab.h"

namespace purchasing {

void frmAdd::buildControls() {
    frame::Form form(this);
    SST = form.tabs("SST", QStringLiteral("Master lists"));
    m_company = new CompanyTab;
    m_supplier = new SupplierTab;
    m_issuePoint = new IssuePointTab;
    m_stockUnit = new StockUnitTab;
    // SST_Click switches on the page index, so the order matters: 0 company, 1 supplier, 2 issue
    // points, while 3 does nothing there. Each page must be a MasterTab, since shownTab casts the
    // current widget without a check. addTab also takes over the parentless tabs.
    SST->addTab(m_company, QStringLiteral("&Company"));
    SST->addTab(m_supplier, QStringLiteral("&Supplier"));
    SST->addTab(m_issuePoint, QStringLiteral("Issue Points"));
    SST->addTab(m_stockUnit, QStringLiteral("Stock Units"));

    Frame3 = form.frame("Frame3", QString());
    frame::Form inButtons = form.within(Frame3);
    cCommand1 = inButtons.button("cCommand1", QStringLiteral("Add / &Save"));
    cCommand2 = inButtons.button("cCommand2", QStringLiteral("&Delete"));
    Command13 = inButtons.button("Command13", QStringLiteral("&Print"));
    cCommand3 = inButtons.button("cCommand3", QStringLiteral("&Clear"));
    Bx = inButtons.button("Bx", QStringLiteral("E&xit"));
    auto *buttons = new QVBoxLayout(Frame3);
    for (QPushButton *b : {cCommand1, cCommand2, Command13, cCommand3, Bx}) buttons->addWidget(b);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addStretch();
    // Only the tabs have a stretch factor, so spare width goes to them and the buttons keep
    // theirs.
    layout->addWidget(SST, 1);
    layout->addWidget(Frame3);
    layout->addStretch();
    resize(1000, 640);

    using frame::KeyFilter;
    CompanyTab &c = *m_company;
    SupplierTab &s = *m_supplier;
    IssuePointTab &p = *m_issuePoint;
    // In the company tab Enter runs cText1, cText2, Text24, Text9, Text10 and ends on Save, as it
    // does in the supplier tab. The issue point chain ends on its own Text25 instead.
    frame::applyFieldConventions(this, {{.field = c.cText1, .filter = KeyFilter::TextSafe, .next = c.cText2},
                                        {.field = c.cText2, .filter = KeyFilter::TextSafe, .next = c.Text24},
                                        {.field = c.Text24, .filter = KeyFilter::TextSafe, .next = c.Text9},
                                        {.field = c.Text9, .filter = KeyFilter::TextSafe, .next = c.Text10},
                                        {.field = c.Text10, .filter = KeyFilter::TextSafe, .next = cCommand1},
                                        {.field = s.Text7, .kind = frame::Kind::Count, .next = s.Text8},
                                        {.field = s.Text8, .filter = KeyFilter::TextSafe, .next = s.Text13},
                                        {.field = s.Text13, .filter = KeyFilter::TextSafe, .next = s.Text14},
                                        {.field = s.Text14, .filter = KeyFilter::TextSafe, .next = cCommand1},
                                        {.field = p.Text12, .next = p.Text11},
                                        {.field = p.Text11, .filter = KeyFilter::TextSafe, .next = p.Text25}});

    connect(cCommand1, &QPushButton::clicked, this, &frmAdd::cCommand1_Click);
    connect(cCommand2, &QPushButton::clicked, this, &frmAdd::cCommand2_Click);
    connect(Command13, &QPushButton::clicked, this, &frmAdd::Command13_Click);
    connect(cCommand3, &QPushButton::clicked, this, &frmAdd::cCommand3_Click);
    connect(Bx, &QPushButton::clicked, this, &frmAdd::Bx_Click);
    // The button stands on the company tab but the screen handles it, as the copy also refreshes
    // the supplier tab's list.
    connect(c.Command3, &QPushButton::clicked, this, &frmAdd::Command3_Click);
    // Connected after the pages are in, because adding the first page already emits currentChanged
    // and would run SST_Click during construction.
    connect(SST, &QTabWidget::currentChanged, this, &frmAdd::SST_Click);
}

}  // namespace purchasing
