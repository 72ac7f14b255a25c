#include "reception/screens/labtab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"
#include "reception/screens/chargegrid.h"

namespace reception {

using frame::hasRight;
using frame::Right;

namespace {
// MsTest's columns as FillLabGrid reads them.
enum GridColumn { ActNo, Code, Title, Price, Disc, Net, Tsno, Session, Serial, Prints, Token, Batch };
// MSTList's columns after its row number: SNO, Code, Name, Price.
constexpr int ListCode = 2, ListName = 3, ListPrice = 4;

qint64 numberIn(const QLineEdit *box) { return box->text().trimmed().toLongLong(); }
}  // namespace

LabTab::LabTab(QWidget *parent) : QWidget(parent), m_orders(frame::session().computerName) {
    setObjectName(QStringLiteral("LabTab"));
    buildControls();
}

void LabTab::buildControls() {
    frame::Form f(this);
    Text16 = f.lineEdit("Text16", "Code:");
    Command8 = f.button("Command8", "...");
    Command8->setAccessibleName(QStringLiteral("Search"));
    Text17 = f.lineEdit("Text17", "Test Name:");
    Text18 = f.lineEdit("Text18", "Price:");
    Text23 = f.lineEdit("Text23", "Disc:");
    Text24 = f.lineEdit("Text24", "Net:");
    Combo6 = f.comboBox("Combo6", "Account Head:");
    Combo6->setEditable(false);
    WanButton9 = f.button("WanButton9", QString());
    WanButton9->setAccessibleName(QStringLiteral("Add"));
    WanButton9->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    WanButton10 = f.button("WanButton10", QString());
    WanButton10->setAccessibleName(QStringLiteral("Clear"));
    WanButton10->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    WanButton10->setToolTip(QStringLiteral("Clear the above list"));
    WanButton8 = f.button("WanButton8", QStringLiteral("New"));
    WanButton8->setToolTip(QStringLiteral("Clear the above list"));
    Text22 = f.lineEdit("Text22", "Lab #");
    Text22->setReadOnly(true);
    MSTList = f.listGrid(QStringLiteral("MSTList"), QStringLiteral("Tests found"));
    MSTList->hide();
    List1 = f.listBox("List1", frame::Caption::unlabelled(QStringLiteral("Orders of the visit")));
    List1->setToolTip(QStringLiteral("Double Click to Edit the Invoice"));
    MsTest = new ChargeGrid(QStringLiteral("MsTest"), this);
    MsTest->setColumns({{QStringLiteral("ACTNo"), 800}, {QStringLiteral("Code"), 825}, {QStringLiteral("AccTitle"), 4700},
                        {QStringLiteral("Price"), 800, true}, {QStringLiteral("Disc"), 600}, {QStringLiteral("Net"), 800, true},
                        {QStringLiteral("TSNO")}, {QStringLiteral("SnID")}, {QStringLiteral("SNO")}, {QStringLiteral("Prints")},
                        {QStringLiteral("TmpRNDT")}, {QStringLiteral("Btch")}},
                       {.price = Price, .discount = Disc, .net = Net, .session = Session});
    MsTest->setRefusal(QStringLiteral("Extra Large Discount."), QStringLiteral("Extra L Disc"));
    Text13 = f.lineEdit("Text13", "TOTAL:");
    Text13->setReadOnly(true);
    WanButton3 = f.button("WanButton3", "Save");
    WanButton3->setToolTip(QStringLiteral("Save the above tasks"));
    WB11 = f.button("WB11", "Delete");
    WB11->setToolTip(QStringLiteral("Delete the selected test in list above"));
    for (QLineEdit *box : {Text18, Text23, Text24, Text13}) box->setAlignment(Qt::AlignRight);
    Text24->setReadOnly(true);

    auto *entry = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Text16, Text17, Text18, Text23, Text24}) {
        entry->addWidget(frame::Form::captionLabel(w));
        entry->addWidget(w, w == Text17 ? 3 : 1);
        if (w == Text16) entry->addWidget(Command8);
    }
    entry->addWidget(WanButton9);
    entry->addWidget(WanButton10);
    auto *head = new QHBoxLayout;
    head->addWidget(frame::Form::captionLabel(Combo6));
    head->addWidget(Combo6, 1);
    head->addWidget(frame::Form::captionLabel(Text22));
    head->addWidget(Text22);
    head->addWidget(WanButton8);
    auto *lists = new QHBoxLayout;
    lists->addWidget(MsTest, 4);
    lists->addWidget(List1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(WanButton3);
    bottom->addWidget(WB11);
    bottom->addStretch();
    bottom->addWidget(frame::Form::captionLabel(Text13));
    bottom->addWidget(Text13);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(entry);
    layout->addWidget(MSTList, 2);
    layout->addLayout(lists, 3);
    layout->addLayout(bottom);

    frame::applyFieldConventions(this, {{.field = Text17, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = Text23, .filter = frame::KeyFilter::DigitsOnly}});
    Text16->installEventFilter(this);
    MSTList->installEventFilter(this);
    WanButton9->installEventFilter(this);
    WanButton10->installEventFilter(this);

    connect(Command8, &QPushButton::clicked, this, &LabTab::Command8_Click);
    connect(WanButton9, &QPushButton::clicked, this, &LabTab::WanButton9_Click);
    connect(WanButton10, &QPushButton::clicked, this, &LabTab::WanButton10_Click);
    connect(WanButton8, &QPushButton::clicked, this, &LabTab::WanButton8_Click);
    connect(WanButton3, &QPushButton::clicked, this, &LabTab::WanButton3_Click);
    connect(WB11, &QPushButton::clicked, this, &LabTab::WB11_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(MSTList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { frame::guard([&] { pickTest(row + 1); }); });
    connect(Text23, &QLineEdit::textChanged, this, [this] { showNet(); });
    connect(Text18, &QLineEdit::textEdited, this, [this] { showNet(); });
    connect(MsTest, &ChargeGrid::totalChanged, this, [this](db::Money total) {
        Text13->setText(total.toString());
        LabTabSaved = false;
    });
    connect(MsTest, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) LineDiscountBeforeEdit = MsTest->value(row, Disc);
    });
    MsTest->storeDiscount = [this](int row, db::Money discount) {
        m_orders.setDiscount(visit().prNo, MsTest->value(row, Token), discount);
    };
}

bool LabTab::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == Text16 && frame::isEnterKey(key)) {
        Text16_KeyPress(13);
        return true;
    }
    if (watched == MSTList && (frame::isEnterKey(key) || key == Qt::Key_Escape)) {
        MSTList_KeyPress(key == Qt::Key_Escape ? 27 : 13);
        return true;
    }
    if (frame::isEnterKey(key) && (watched == WanButton9 || watched == WanButton10)) {
        static_cast<QPushButton *>(watched)->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LabTab::fillAccount() {
    Combo6->clear();
    const auto first = m_orders.laboratoryAccount();
    if (first) Combo6->addItem(QString::number(first->first) + QStringLiteral("     ") + first->second);
}

void LabTab::showOrderNumber(int order) {
    LabOrderNumber = order;
    Text22->setText(QString::number(order));
}

void LabTab::reset() {
    fillAccount();
    m_removed.clear();
    showOrderNumber(m_orders.expectedNumber());
    LabOrderIsNew = true;
    LabTabSaved = true;
    m_visitLoaded = false;
    WanButton10_Click();
    hidePickList();
    List1->clear();
}

void LabTab::orderLoaded(int order, bool visitLoaded) {
    m_removed.clear();
    m_visitLoaded = visitLoaded;
    if (visitLoaded) {
        showOrderNumber(order);
        LabOrderIsNew = order == 0;
        LabTabSaved = true;
    }
    FillLabGrid();
    FillLabOrderList();
}

void LabTab::linesReloaded() {
    m_removed.clear();
    FillLabGrid();
}

void LabTab::setOpenSession(int session) {
    m_openSession = session;
    MsTest->setOpenSession(session);
}

void LabTab::setEntryEnabled(bool on, bool readOnly) {
    m_entry = on;
    m_readOnly = readOnly;
    applyRights();
}

void LabTab::applyRights() {
    const bool save = m_entry && !m_readOnly && hasRight(Right::ReceptionSave);
    for (QWidget *w : std::initializer_list<QWidget *>{Text16, Command8, WanButton9, WanButton3, WanButton8}) w->setEnabled(save);
    WB11->setEnabled(m_entry && hasRight(Right::ReceptionDelete));
    MsTest->setEditingAllowed(m_entry && !m_readOnly && hasRight(Right::ReceptionDiscount));
}

void LabTab::FillLabGrid() {
    // Reading the lines again (after a print raised their counts, say) changes none of them.
    const bool wasSaved = LabTabSaved;
    MsTest->load(m_orders.FillLabGrid(visit().prNo));
    LabTabSaved = wasSaved;
    Text13->setText(MsTest->total().toString());
}

void LabTab::FillLabOrderList() {
    List1->clear();
    if (!m_visitLoaded) return;
    for (int order : m_orders.orders(visit().prNo)) List1->addItem(QString::number(order));
}

void LabTab::Text16_KeyPress(int keyAscii) {
    if (keyAscii == 13 && !Text16->text().trimmed().isEmpty()) Command8_Click();
}

void LabTab::Command8_Click() {
    frame::guardField(Text16, [this] {
        const QString typed = Text16->text().trimmed();
        if (typed.isEmpty()) return;
        frame::FillGrid(testSearch(typed), MSTList);
        const int found = MSTList->Rows() - 1;
        if (found == 1) {
            pickTest(1);
            return;
        }
        if (found == 0) {
            hidePickList();
            Text16->setFocus();
            return;
        }
        MSTList->setColWidths(0, {0, 600, 990, 3565, 735});
        MSTList->show();
        MSTList->setCurrentCell(0, ListCode);
        MSTList->setFocus();
    });
}

void LabTab::showTest(const QString &code, const QString &name, const QString &priceText) {
    const db::Money price = db::Money::fromString(priceText);
    Text16->setText(code);
    Text17->setText(name);
    Text18->setText(price.roundedToUnits().toString(0));
    Text18->setReadOnly(price > db::Money());
    Text23->setText(QStringLiteral("0"));
    showNet();
}

void LabTab::pickTest(int row) {
    if (row < 1 || row >= MSTList->Rows()) return;
    showTest(MSTList->TextMatrix(row, ListCode), MSTList->TextMatrix(row, ListName), MSTList->TextMatrix(row, ListPrice));
    hidePickList();
    focusAfterPick();
}

void LabTab::focusAfterPick() {
    if (WanButton9->isEnabled()) WanButton9->setFocus();
    else WanButton10->setFocus();
}

void LabTab::hidePickList() {
    MSTList->setRows(1);
    MSTList->hide();
}

void LabTab::MSTList_KeyPress(int key) {
    frame::guard([&] {
        if (key == 27) {
            hidePickList();
            Text16->setFocus();
            return;
        }
        pickTest(MSTList->Row());
    });
}

void LabTab::showNet() {
    const qint64 net = numberIn(Text18) - numberIn(Text23);
    Text24->setText(QString::number(net));
}

void LabTab::WanButton9_Click() {
    frame::guard([this] {
        const QString code = Text16->text().trimmed();
        if (code.isEmpty()) return;
        const std::optional<CatalogueTest> test = catalogueTest(code);
        if (!test) {
            ui::message(QStringLiteral("The Test with Code : ") + code + QStringLiteral("' does not exist. Please enter correct code."),
                        QStringLiteral("Invalid test"), ui::Icon::Critical);
            Text16->setFocus();
            return;
        }
        if (Text22->text().trimmed().isEmpty()) showOrderNumber(m_orders.expectedNumber());
        const db::Money price = db::Money::fromUnits(numberIn(Text18)), discount = db::Money::fromUnits(numberIn(Text23));
        if (price < discount) {
            ui::message(QStringLiteral("Discount should not be greater that total price."), QStringLiteral("Discount??"), ui::Icon::Critical);
            Text23->setFocus();
            return;
        }
        const Visit v = visit();
        if (m_orders.hasTest(v.prNo, code) &&
            ui::questionDefaultNo(QStringLiteral("This test is already entered. Do you want to add another test?"), QStringLiteral("Duplicate"),
                                  ui::Icon::Question) != ui::Answer::Yes)
            return;
        NewLabLine line;
        line.prNo = v.prNo;
        line.order = LabOrderNumber;
        line.orderStored = !LabOrderIsNew;
        line.account = int(frame::ComboCode(Combo6->currentText()));
        line.code = code;
        line.name = Text17->text();
        line.price = price;
        line.discount = discount;
        line.tsno = test->sno;
        m_orders.AddLabLine(line, m_openSession, ui::Clock::today());
        FillLabGrid();
        WanButton10->setFocus();
        LabTabSaved = false;
    });
}

void LabTab::WanButton10_Click() {
    Text16->clear();
    Text17->clear();
    Text18->setReadOnly(false);
    for (QLineEdit *box : {Text18, Text23, Text24}) box->setText(QStringLiteral("0"));
    if (Text16->isEnabled()) Text16->setFocus();
}

void LabTab::WanButton8_Click() {
    frame::guard([this] {
        showOrderNumber(m_orders.expectedNumber());
        WanButton10_Click();
        m_orders.clear();
        m_removed.clear();
        FillLabGrid();
        LabTabSaved = false;
        LabOrderIsNew = true;
    });
}

void LabTab::List1_DblClick() {
    frame::guard([this] {
        const QListWidgetItem *item = List1->currentItem();
        if (!item || !orderChosen) return;
        orderChosen(item->text().toInt());
    });
}

void LabTab::WB11_Click() {
    frame::guard([this] {
        const int row = MsTest->currentRow();
        if (row < 0) return;
        if (MsTest->value(row, Session).toInt() != m_openSession) {
            ui::message(QStringLiteral("Cannot delete record of previous session."), QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        const Visit v = visit();
        const QString token = MsTest->value(row, Token);
        if (m_orders.resultsEntered(v.prNo, LabOrderNumber, token, MsTest->value(row, Serial).toInt()) > 0) {
            ui::message(ResultEnteredText, QStringLiteral("Delete"), ui::Icon::Critical);
            return;
        }
        if (ui::questionDefaultNo(QStringLiteral("Do you want to delete the selected test entry?"), QStringLiteral("Delete"), ui::Icon::Question) !=
            ui::Answer::Yes)
            return;
        if (MsTest->value(row, Batch).toInt() == 1) m_removed << token;
        m_orders.deleteLine(v.prNo, token);
        FillLabGrid();
        LabTabSaved = false;
        WanButton3->setEnabled(m_entry && !m_readOnly && hasRight(Right::ReceptionSave));
    });
}

void LabTab::WanButton3_Click() {
    frame::guard([this] {
        MsTest->commitPending();
        const Visit v = visit();
        LabTabSave tab;
        tab.computer = frame::session().computerName;
        tab.prNo = v.prNo;
        if (LabOrderIsNew) showOrderNumber(m_orders.expectedNumber());
        tab.order = LabOrderNumber;
        tab.orderIsNew = LabOrderIsNew;
        tab.consultant = v.consultant;
        tab.voucherToken = v.voucherToken;
        tab.price = db::Money::fromUnits(numberIn(Text18));
        tab.discount = db::Money::fromUnits(numberIn(Text23));
        tab.patientName = v.patientName;
        tab.removedTokens = m_removed;
        const frame::SaveOutcome<int> outcome = saveLabTab(tab, frame::SaveContext::fromSession(), db::mainConnection());
        if (const frame::Refusal *refused = outcome.refusal()) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            return;
        }
        m_removed.clear();
        if (const int *order = outcome.saved()) {
            // An emptied order is gone: the tab starts a new one.
            LabOrderIsNew = *order == 0;
            showOrderNumber(*order == 0 ? m_orders.expectedNumber() : *order);
        }
        m_visitLoaded = true;
        FillLabOrderList();
        if (saved) saved();
        FillLabGrid();
        LabTabSaved = true;
    });
}

}  // namespace reception
