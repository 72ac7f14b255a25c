// The main item card's controls and their wiring.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/frmStockCard.h"
#include "stores/screens/shortexpirytab.h"
#include "stores/screens/stockminimumtab.h"
#include "stores/screens/stockreportingtab.h"
#include "stores/storedcolumns.h"

namespace stores {

namespace {

// Gives a value label a sunken frame and a minimum width of 90, so that it shows as a box even
// while its text is empty. It returns the same label, which lets the call stand inside addRow.
QWidget *valueRow(QLabel *value) {
    value->setMinimumWidth(90);
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    return value;
}

}  // namespace

// Builds the Entry tab in full, then the list tab, then the three tabs that are classes of their
// own. It has to run before wireControls, which connects the pointers set here.
void frmStockCard::buildControls() {
    frame::Form form(this);
    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Stock Card"));

    // "Entry"
    QWidget *entry = frame::Form::tab(SSTab1, QStringLiteral("Entry"));
    frame::Form e = form.within(entry);
    txtCode = e.lineEdit(QStringLiteral("txtCode"), "Item Code:");
    txtName = e.lineEdit(QStringLiteral("txtName"), "Item Name:");
    txtPacking = e.lineEdit(QStringLiteral("txtPacking"), "Packing:");
    txtRetail = e.lineEdit(QStringLiteral("txtRetail"), "Retail:");
    txtCDisc = e.lineEdit(QStringLiteral("txtCDisc"), "Comp. Disc:");
    txtTP = e.lineEdit(QStringLiteral("txtTP"), "Trade Price:");
    txtDisc = e.lineEdit(QStringLiteral("txtDisc"), "Extra Disc:");
    txtCost = e.lineEdit(QStringLiteral("txtCost"), "Cost Price:");
    txtStax = e.lineEdit(QStringLiteral("txtStax"), "Sales Tax:");
    cboCompany = e.comboBox(QStringLiteral("cboCompany"), "Company:");
    // This box gets no row or visible caption of its own: it shares the company row further down,
    // and the placeholder tells the user what it is for.
    txtCompanySearch = e.lineEdit(QStringLiteral("txtCompanySearch"), frame::Caption::unlabelled(QStringLiteral("Search company")));
    txtCompanySearch->setPlaceholderText(QStringLiteral("Search"));
    // As with any box on this tab, the text either has a stored column or is declared as storing
    // none; the company search box belongs to the second group.
    frame::storeInto({{txtCode, stored::ItemCode}, {txtName, stored::ItemName}, {txtPacking, stored::ItemPacking}});
    frame::storesNoText({txtRetail, txtCDisc, txtTP, txtDisc, txtCost, txtStax, txtCompanySearch});
    entryTypes = TypeOptions(e, QStringLiteral("fraType"), QStringLiteral("Product Type:"),
                             {QStringLiteral("optGeneral"), QStringLiteral("optSehatCard")}, QStringLiteral("imgSehatCard"));
    // The three labels start empty. The captions given here are not the ones in the layout:
    // separate QLabels with the same wording are made for the serials column below, so a change of
    // wording has to be made in both places.
    lblSNo = e.label(QStringLiteral("lblSNo"), QString(), QStringLiteral("S.No:"));
    lblCmpSNo = e.label(QStringLiteral("lblCmpSNo"), QString(), QStringLiteral("Company SNO."));
    lblLastCode = e.label(QStringLiteral("lblLastCode"), QString(), QStringLiteral("Last Code:"));
    frame::showsStored({{lblLastCode, stored::ItemCode}});
    chkNumericSerial = e.checkBox(QStringLiteral("chkNumericSerial"), QStringLiteral("Load Item Code as Numeric Serial"));
    cmdSave = e.button(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClear = e.button(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    // Taken from the screen's form instead of the Entry tab's, since it goes below the tab widget
    // and serves all tabs.
    cmdExit = form.button(QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto *fields = new QFormLayout;
    // The company is left out of this loop because its row holds two widgets and is put together
    // by hand.
    for (QLineEdit *box : {txtCode, txtName, txtPacking, txtRetail, txtCDisc, txtTP, txtDisc, txtCost, txtStax}) frame::Form::addRow(fields, box);
    auto *companyRow = new QHBoxLayout;
    companyRow->addWidget(cboCompany, 1);
    companyRow->addWidget(txtCompanySearch);
    // The field of this row is a layout, not a widget, so the caption label has to be fetched for
    // cboCompany and passed in explicitly.
    fields->addRow(frame::Form::captionLabel(cboCompany), companyRow);
    entryTypes.addTo(fields);
    auto *serials = new QFormLayout;
    serials->addRow(new QLabel(QStringLiteral("S.No:"), entry), valueRow(lblSNo));
    serials->addRow(new QLabel(QStringLiteral("Company SNO."), entry), valueRow(lblCmpSNo));
    serials->addRow(new QLabel(QStringLiteral("Last Code:"), entry), valueRow(lblLastCode));
    serials->addRow(chkNumericSerial);
    auto *entryColumns = new QHBoxLayout;
    // Stretch 2 to 1: of a width of 900, the fields get about 600 and the serials about 300, less
    // margins and spacing.
    entryColumns->addLayout(fields, 2);
    entryColumns->addLayout(serials, 1);
    auto *entryPage = new QVBoxLayout(entry);
    entryPage->addLayout(entryColumns);
    entryPage->addStretch();
    entryPage->addLayout(frame::Form::buttonRow({cmdSave, cmdClear}));

    // "&List of Stock Items"
    list = ItemListTab(SSTab1, QStringLiteral("&List of Stock Items"), QStringLiteral("cboListCompany"), "Company:",
                                            {{QStringLiteral("cmdDelete"), QStringLiteral("Delete")},
                                             {QStringLiteral("cmdRefresh"), QStringLiteral("Refresh Quantity")},
                                             {QStringLiteral("cmdListReport"), QStringLiteral("Report")}});
    // The indexes follow the brace list above: 0 Delete, 1 Refresh Quantity, 2 Report. The
    // issue-point card's list has Report at 0, so these lines can't be copied from one card to the
    // other.
    cmdDelete = list.buttons[0];
    cmdRefresh = list.buttons[1];
    list.whenChanged(this, [this] { LoadItemList(); });
    cmdListReport = list.buttons[2];

    // These three tabs receive only the tab widget as parent and nothing of the card's state. The
    // order of the addTab calls is the order in which the tabs appear.
    minimumTab = new StockMinimumTab(SSTab1);
    SSTab1->addTab(minimumTab, QStringLiteral(" Minimum Qunatity"));
    reportingTab = new StockReportingTab(SSTab1);
    SSTab1->addTab(reportingTab, QStringLiteral("Stock Reporting"));
    expiryTab = new ShortExpiryTab(SSTab1);
    SSTab1->addTab(expiryTab, QStringLiteral("Short Expiry"));

    auto *screen = new QVBoxLayout(this);
    screen->addWidget(SSTab1, 1);
    screen->addLayout(frame::Form::buttonRow({cmdExit}));
    resize(900, 560);
}

// Sets the key rules, the tab order, the event filter and the signal connections for the controls
// of buildControls.
void frmStockCard::wireControls() {
    using frame::KeyFilter;
    // txtCode names its successor itself through .next, while the other entry boxes follow the tab
    // order set below. The last entry is the search box of the list tab, which gets a key filter
    // only.
    frame::applyFieldConventions(this, {
        {.field = txtCode, .filter = KeyFilter::TextSafe, .kind = frame::Kind::Code, .next = txtName},
        {.field = txtName, .filter = KeyFilter::TextSafeSlash, .enterMovesInTabOrder = true},
        {.field = txtPacking, .filter = KeyFilter::TextSafe, .enterMovesInTabOrder = true},
        {.field = txtRetail, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtCDisc, .kind = frame::Kind::Percent, .enterMovesInTabOrder = true},
        {.field = txtTP, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtDisc, .kind = frame::Kind::Percent, .enterMovesInTabOrder = true},
        {.field = txtCost, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtStax, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = list.search, .filter = KeyFilter::TextSafe},
    });
    // cboCompany is the last stop before cmdSave. txtCompanySearch is not part of the chain.
    frame::Form::tabOrder({txtCode, txtName, txtPacking, txtRetail, txtCDisc, txtTP, txtDisc, txtCost, txtStax, cboCompany, cmdSave});
    // The casts give the brace list one element type, as line edits and combo boxes would not
    // deduce to a common one. Widgets missing from this list, such as txtCompanySearch, don't pass
    // their events through eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(txtCode), static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtPacking),
                       static_cast<QWidget *>(txtRetail), static_cast<QWidget *>(txtCDisc), static_cast<QWidget *>(txtTP),
                       static_cast<QWidget *>(txtDisc), static_cast<QWidget *>(txtCost), static_cast<QWidget *>(txtStax),
                       static_cast<QWidget *>(cboCompany), static_cast<QWidget *>(list.filter)})
        w->installEventFilter(this);

    connect(txtCode, &QLineEdit::returnPressed, this, &frmStockCard::txtCode_Enter);
    // Enter in the two discount boxes does two things: it runs the handler connected here, and by
    // the conventions above it also moves on in the tab order.
    connect(txtCDisc, &QLineEdit::returnPressed, this, &frmStockCard::txtCDisc_Enter);
    connect(txtDisc, &QLineEdit::returnPressed, this, &frmStockCard::txtDisc_Enter);
    // currentIndexChanged is emitted for changes made by code too, so filling or clearing
    // cboCompany can run cboCompany_Click. The same holds for textChanged of the search box on the
    // next line.
    connect(cboCompany, &QComboBox::currentIndexChanged, this, &frmStockCard::cboCompany_Click);
    connect(txtCompanySearch, &QLineEdit::textChanged, this, &frmStockCard::txtCompanySearch_Change);
    // clicked, unlike toggled, is not emitted by setChecked, so code can set the tick without
    // running the handler.
    connect(chkNumericSerial, &QCheckBox::clicked, this, &frmStockCard::chkNumericSerial_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmStockCard::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmStockCard::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStockCard::closeScreen);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStockCard::cmdDelete_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmStockCard::cmdRefresh_Click);
    connect(cmdListReport, &QPushButton::clicked, this, &frmStockCard::cmdListReport_Click);
    connect(list.grid, &QTableWidget::cellDoubleClicked, this, &frmStockCard::grdList_DblClick);
    // Like the issue-point card, this fills the minimum grid on arrival at its tab and finds the
    // tab by pointer, so its position doesn't matter.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (SSTab1->widget(index) == minimumTab) {
            // The search is emptied before the grid is filled, so that each visit starts without
            // the text of the last one.
            minimumTab->clearSearch();
            frame::guard([this] { minimumTab->FillMinQtyGrid(); });
        }
    });
}

}  // namespace stores
