// The issue-point item card's controls and their wiring.
#include <QComboBox>
#include <QFormLayout>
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
#include "frame/widgets/storedtext.h"
#include "stores/screens/batchpricestab.h"
#include "stores/screens/cardparts.h"
#include "stores/screens/frmStockCard2.h"
#include "stores/screens/pointminimumtab.h"
#include "stores/storedcolumns.h"

namespace stores {

// Creates the controls tab by tab and lays them out. The order matters: the item tab and the list
// tab come before PointMinimumTab because its constructor takes cboPoint and list.filter, and the
// control pointers stay null until their line here has run.
void frmStockCard2::buildControls() {
    frame::Form form(this);
    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Stock Card"));

    QWidget *itemTab = frame::Form::tab(SSTab1, QStringLiteral("Change Item Specification"));
    frame::Form s = form.within(itemTab);
    cboPoint = s.comboBox(QStringLiteral("cboPoint"), "Issue Point :");
    txtCode = s.lineEdit(QStringLiteral("txtCode"), "Item Code:");
    txtName = s.lineEdit(QStringLiteral("txtName"), "Item Name:");
    txtPacking = s.lineEdit(QStringLiteral("txtPacking"), "Packing:");
    txtRetail = s.lineEdit(QStringLiteral("txtRetail"), "Retail:");
    txtCost = s.lineEdit(QStringLiteral("txtCost"), "Cost Price:");
    txtStax = s.lineEdit(QStringLiteral("txtStax"), "Sales Tax:");
    txtLocation = s.lineEdit(QStringLiteral("txtLocation"), "Location:");
    txtMinQty = s.lineEdit(QStringLiteral("txtMinQty"), "Minimun Qty:");
    txtQty = s.lineEdit(QStringLiteral("txtQty"), "Present Qty:");
    txtPack = s.lineEdit(QStringLiteral("txtPack"), "Units in one Pack:");
    // The ten boxes of this tab are split between these two calls, each in exactly one: four name
    // the stored column their text belongs to, six are declared as storing no text. A new box on
    // the tab needs a place in one of them.
    frame::storeInto({{txtCode, stored::ItemCode}, {txtName, stored::ItemName}, {txtPacking, stored::ItemPacking},
                      {txtLocation, stored::PointItemLocation}});
    frame::storesNoText({txtRetail, txtCost, txtStax, txtMinQty, txtQty, txtPack});
    entryTypes = TypeOptions(s, QStringLiteral("fraType"), QStringLiteral("Product Type:"),
                             {QStringLiteral("optGeneral"), QStringLiteral("optSehatCard")}, QStringLiteral("imgSehatCard"));
    cmdSave = s.button(QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClear = s.button(QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    auto *fields = new QFormLayout;
    // The element type is spelled out because a combo box and line edits in one bare brace list
    // have no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{cboPoint, txtCode, txtName, txtPacking, txtRetail, txtCost, txtStax, txtLocation, txtMinQty,
                                                       txtQty, txtPack})
        frame::Form::addRow(fields, w);
    entryTypes.addTo(fields);
    auto *itemPage = new QVBoxLayout(itemTab);
    itemPage->addLayout(fields);
    itemPage->addStretch();
    itemPage->addLayout(frame::Form::buttonRow({cmdSave, cmdClear}));

    list = ItemListTab(SSTab1, QStringLiteral("List of Stock Items "), QStringLiteral("cboListPoint"), "Issue Point :",
                                            {{QStringLiteral("cmdListReport"), QStringLiteral("Report")},
                                             {QStringLiteral("cmdRefresh"), QStringLiteral("Refresh Quantity")}});
    // The buttons are indexed in the order of the brace list above: 0 is Report, 1 is Refresh
    // Quantity. A button put in front or between shifts these indexes.
    cmdListReport = list.buttons[0];
    cmdRefresh = list.buttons[1];
    list.whenChanged(this, [this] { LoadItemList(); });

    // Both tabs are handed the card's own m_read, so that a write of theirs to the row on the card
    // can renew that read. With a stale one, the card's next save would compare against the row as
    // it stood before their write.
    minimumTab = new PointMinimumTab(SSTab1, cboPoint, list.filter, m_read);
    SSTab1->addTab(minimumTab, QStringLiteral("Minimum Qunatity / Location"));
    batchTab = new BatchPricesTab(SSTab1, m_read);
    SSTab1->addTab(batchTab, QStringLiteral("Batch Wise Prices"));

    // Made from the screen's form and laid out below the tab widget, so it stays in view whichever
    // tab is open.
    cmdClose = form.button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
    auto *screen = new QVBoxLayout(this);
    screen->addWidget(SSTab1, 1);
    screen->addLayout(frame::Form::buttonRow({cmdClose}));
    resize(900, 560);
}

// Connects the controls to their handlers, so it can run only after buildControls has created
// them.
void frmStockCard2::wireControls() {
    using frame::KeyFilter;
    // txtCode is the one box of the first tab without enterMovesInTabOrder: Enter there belongs to
    // txtCode_Enter, connected below.
    frame::applyFieldConventions(this, {
        {.field = txtCode, .filter = KeyFilter::TextSafe},
        {.field = txtName, .filter = KeyFilter::TextSafeSlash, .enterMovesInTabOrder = true},
        {.field = txtPacking, .enterMovesInTabOrder = true},
        {.field = txtRetail, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtCost, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtStax, .kind = frame::Kind::Amount, .enterMovesInTabOrder = true},
        {.field = txtLocation, .enterMovesInTabOrder = true},
        // Whole packs, typed with the point (shown as "15.00"): a fraction is no count.
        {.field = txtMinQty, .filter = KeyFilter::Decimal, .kind = frame::Kind::Count, .enterMovesInTabOrder = true},
        {.field = txtQty, .filter = KeyFilter::Decimal, .kind = frame::Kind::Count, .enterMovesInTabOrder = true},
        {.field = txtPack, .kind = frame::Kind::Count, .enterMovesInTabOrder = true},
        {.field = list.search, .filter = KeyFilter::TextSafe},
    });
    // The boxes marked enterMovesInTabOrder go by this chain, so a change of order here also
    // changes where Enter leads; after txtPack comes cmdSave.
    frame::Form::tabOrder({cboPoint, txtCode, txtName, txtPacking, txtRetail, txtCost, txtStax, txtLocation, txtMinQty, txtQty, txtPack, cmdSave});
    // An event filter sees an event before the widget does. cboPoint_Enter and txtPack_LostFocus
    // have no connect below, and a combo box has no signal for the Enter key, so a widget dropped
    // from this list no longer passes its keys and focus changes through eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{cboPoint, list.filter, txtCode, txtName, txtPacking, txtRetail, txtCost, txtStax,
                                                       txtLocation, txtMinQty, txtQty, txtPack})
        w->installEventFilter(this);

    connect(txtCode, &QLineEdit::returnPressed, this, &frmStockCard2::txtCode_Enter);
    connect(cmdSave, &QPushButton::clicked, this, &frmStockCard2::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmStockCard2::cmdClear_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmStockCard2::closeScreen);
    connect(cmdListReport, &QPushButton::clicked, this, &frmStockCard2::cmdListReport_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmStockCard2::cmdRefresh_Click);
    connect(list.grid, &QTableWidget::cellDoubleClicked, this, &frmStockCard2::grdList_DblClick);
    // What the other tabs write to the row the card shows is shown on it; the list shows the prices.
    connect(minimumTab, &PointMinimumTab::cardRowWritten, this,
            [this] { showWritten([this](const PointItem &item) { txtMinQty->setText(QString::number(item.minQty)); }); });
    // With false, the card's boxes are left alone; with true, only retail and cost are set again.
    // The list is loaded in both cases.
    connect(batchTab, &BatchPricesTab::pricesSaved, this, [this](bool cardRowWritten) {
        if (cardRowWritten)
            showWritten([this](const PointItem &item) {
                txtRetail->setText(item.retail.toString());
                txtCost->setText(item.cost.toString());
            });
        LoadItemList();
    });
    // The grid is filled on each arrival at the tab, so it is read anew every time. The tab is
    // recognised by its pointer, not its index, so tabs can be added or moved without touching
    // this.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (SSTab1->widget(index) == minimumTab) frame::guard([this] { minimumTab->FillMinQtyGrid(); });
    });
}

}  // namespace stores
