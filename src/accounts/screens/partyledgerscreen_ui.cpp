/*
 * Builds the screen's four tabs and routes their signals to the handlers. ledgerTexts first turns
 * a small set of words into the captions and messages; the constructor takes these with the store,
 * gives the same store to the voucher and statement tabs, and lays out the master and details tabs
 * itself. Signals are connected once the widgets exist, and Form_Load runs last. Afterwards the
 * account boxes of the master tab feed the voucher tab, and a posted voucher makes the details tab
 * list again.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/screens/partyledgerscreen.h"
#include "accounts/storedcolumns.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/numberboxwatch.h"
#include "frame/widgets/storedtext.h"
#include "frame/widgets/totals.h"
#include "platform/ui/clock.h"

namespace accounts {

// The messages are built around the ledger's own words, so one screen class serves several kinds
// of party. One arg() fills every %1 in its text: with party "Supplier", attached becomes
// "Supplier Can not be deleted. Some records are attached to the Supplier."
LedgerTexts ledgerTexts(const LedgerWords &w) {
    return {.objectName = w.objectName,
            .caption = w.caption,
            .masterTab = w.masterTab,
            .codeCaption = w.codeCaption,
            .fields = w.fields,
            .filterCaption = w.partyCaption,
            .invalidParty = QStringLiteral("Enter a valid %1  please").arg(w.invalidPartyTitle),
            .invalidPartyTitle = w.invalidPartyTitle,
            .attached = QStringLiteral("%1 Can not be deleted. Some records are attached to the %1.").arg(w.party),
            .attachedTitle = w.party,
            .deleteQuestion = QStringLiteral("do you want to delete the selected %1?").arg(w.party),
            .rightsInHandlers = w.rightsInHandlers,
            .blankCodeTakesNext = w.blankCodeTakesNext,
            .voucher = {.partyOption = w.entryOption,
                        .partyCaption = w.partyCaption,
                        .noParty = QStringLiteral("Please select the a %1").arg(w.party),
                        .partyDebited = QStringLiteral("%1 Account debited (").arg(w.debitedAccount),
                        .partyCredited = QStringLiteral("%1 Account Credited  (").arg(w.account),
                        .againstDebited = QStringLiteral("Account is debited against the %1 Account (").arg(w.account),
                        .againstCredited = QStringLiteral("Account is Credit against the %1 Account (").arg(w.account),
                        .addNeedsSaveRight = true},
            .statement = {.frameName = QStringLiteral("Frame1"),
                          .partyCaption = w.statementCaption,
                          .debitOption = w.debitOption,
                          .creditOption = w.creditOption,
                          .gridCaption = QStringLiteral("Statement"),
                          .columnWidths = {750, 1200, 4000, 1000, 1000, 1500},
                          .blankFirst = true,
                          .listOnPick = true,
                          .closeName = QStringLiteral("WanButton2")}};
}

// The base class is initialised before the members, so it reads objectName and caption before
// texts is moved from. From then on only m_texts and m_store hold the values.
PartyLedgerScreen::PartyLedgerScreen(LedgerTexts texts, std::unique_ptr<PartyMasterStore> store)
    : Screen(texts.objectName, texts.caption), m_texts(std::move(texts)), m_store(std::move(store)) {
    frame::Form form(this);
    m_tabs = form.tabs("SST", m_texts.caption);
    // Posting goes through a callback, and the save context is taken from the session at each
    // posting, not once when the screen opens.
    m_voucher = new frame::PartyVoucherTab(
        *m_store, [this](const frame::VoucherLines &lines) { return m_store->postVoucher(lines, frame::SaveContext::fromSession()); },
        m_texts.voucher);
    m_statement = new frame::PartyStatementTab(*m_store, m_texts.statement);
    // The order of these calls fixes the tab indexes: master 0, entry 1, details 2, reports 3. The
    // handler for a missing party account goes to index 0, so the master tab must stay first.
    m_tabs->addTab(buildMasterTab(), m_texts.masterTab);
    m_tabs->addTab(m_voucher, QStringLiteral("Transaction Entry"));
    m_tabs->addTab(buildDetailsTab(), QStringLiteral("&Transaction details"));
    m_tabs->addTab(m_statement, QStringLiteral("Reports"));
    (new QVBoxLayout(this))->addWidget(m_tabs);
    // Needs the widgets of all four tabs, so it follows their building. It comes before Form_Load
    // so that account text set while loading already reaches the voucher tab.
    connectHandlers();
    Form_Load();
}

QWidget *PartyLedgerScreen::buildMasterTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    m_partyCode = form.lineEdit("Text1", m_texts.codeCaption);
    frame::watchNumberBox(m_partyCode, m_party);
    frame::storesNoText({m_partyCode});
    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, m_partyCode);
    QList<frame::FieldRule> rules;
    // The ledger's texts decide how many boxes there are. They are appended in the order of
    // m_texts.fields, so a box and its MasterField share the same index.
    for (const MasterField &f : m_texts.fields) {
        QLineEdit *box = form.lineEdit(QString::fromLatin1(f.name), QString::fromUtf8(f.caption));
        m_partyFields << box;
        frame::storeInto({{box, f.column}});
        frame::Form::addRow(fields, box);
    }
    m_sectionAccount = form.lineEdit("Text12", "Acc. Title:");
    m_sectionAccountTitle = form.lineEdit("Text13", frame::Caption::unlabelled(QStringLiteral("Account title")));
    // Read-only stops typing but not setText, whose textChanged signal carries the account on to
    // the voucher tab.
    for (QLineEdit *box : {m_sectionAccount, m_sectionAccountTitle}) box->setReadOnly(true);
    auto *title = new QHBoxLayout;
    title->addWidget(m_sectionAccount, 1);
    title->addWidget(m_sectionAccountTitle, 3);
    fields->addRow(frame::Form::captionLabel(m_sectionAccount), title);
    m_parties = form.grid("GRDS", frame::Caption::unlabelled(m_texts.masterTab));
    m_saveParty = form.button("Command1", QStringLiteral("Save"));
    m_clear = form.button("Command2", QStringLiteral("Clear"));
    m_deleteParty = form.button("Command3", QStringLiteral("Delete"));
    m_partyReport = form.button("Command4", QStringLiteral("Report"));
    m_closeMaster = form.button("Command8", QStringLiteral("Close"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({m_saveParty, m_clear, m_deleteParty, m_partyReport, m_closeMaster}));
    layout->addWidget(m_parties, 1);

    QList<QWidget *> order{m_partyCode};
    for (QLineEdit *box : m_partyFields) order << box;
    // Chains each box to the one after it and the last to Save, which is why the button is created
    // earlier. With two fields, order holds three boxes: code leads to the first field, that to
    // the second, and the second to Save. The read-only account boxes stay out of the chain.
    for (int i = 0; i < order.size(); ++i)
        rules << frame::FieldRule{.field = order[i], .filter = frame::KeyFilter::TextSafe, .next = i + 1 < order.size() ? order[i + 1] : m_saveParty};
    // order starts with the code box, so rules[0] is its rule and exists even for a ledger without
    // fields. The code is a count, so the text filter given to every box in the loop is taken off
    // again.
    rules[0].filter.reset();
    rules[0].kind = frame::Kind::Count;
    frame::applyFieldConventions(page, rules);
    return page;
}

QWidget *PartyLedgerScreen::buildDetailsTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    m_detailsParty = form.comboBox("Combo2", m_texts.filterCaption);
    m_detailsFrom = form.dateEdit("DtF", "From Date:");
    m_detailsTo = form.dateEdit("DtT", "To Date:");
    m_detailLines = form.grid("MSTrD", frame::Caption::unlabelled(QStringLiteral("Transaction details")));
    m_detailsDebit = frame::totalLabel(form, "Label8", QStringLiteral("Total debit"));
    m_detailsCredit = frame::totalLabel(form, "Label9", QStringLiteral("Total credit"));
    m_showDetails = form.button("Command7", QStringLiteral("Show List"));
    m_detailsReport = form.button("Cmd_Rep", QStringLiteral("Report"));
    m_closeDetails = form.button("WanButton1", QStringLiteral("Close"));
    auto *filters = new QFormLayout;
    // The element type is spelled out because the combo box and the date boxes have different
    // pointer types, from which a bare braced list could not deduce one.
    for (QWidget *w : std::initializer_list<QWidget *>{m_detailsParty, m_detailsFrom, m_detailsTo}) frame::Form::addRow(filters, w);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(m_detailLines, 1);
    layout->addLayout(frame::totalsRow(m_detailsDebit, m_detailsCredit));
    layout->addLayout(frame::Form::buttonRow({m_showDetails, m_detailsReport, m_closeDetails}));
    return page;
}

void PartyLedgerScreen::connectHandlers() {
    // Connected only after the tabs were added: adding the first tab to an empty QTabWidget
    // already emits currentChanged, which would run SST_Click during construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, &PartyLedgerScreen::SST_Click);
    connect(m_parties, &QTableWidget::cellDoubleClicked, this, &PartyLedgerScreen::GRDS_DblClick);
    connect(m_saveParty, &QPushButton::clicked, this, &PartyLedgerScreen::Command1_Click);
    connect(m_clear, &QPushButton::clicked, this, [this] { frame::guard([&] { ClearAll(); }); });
    connect(m_deleteParty, &QPushButton::clicked, this, &PartyLedgerScreen::Command3_Click);
    connect(m_partyReport, &QPushButton::clicked, this, &PartyLedgerScreen::Command4_Click);
    // Party lines post to the section's title as the master tab shows it.
    for (QLineEdit *box : {m_sectionAccount, m_sectionAccountTitle})
        connect(box, &QLineEdit::textChanged, this, [this] { m_voucher->setPartyAccount(m_sectionAccount->text(), m_sectionAccountTitle->text()); });
    // The account boxes are on the master tab, so that tab is brought to the front for the user to
    // see where the focus went.
    connect(m_voucher, &frame::PartyVoucherTab::partyAccountMissing, this, [this] {
        m_sectionAccount->setFocus();
        m_tabs->setCurrentIndex(0);
    });
    // A voucher refused for a bank, head or title deleted meanwhile: every list shows what is left
    // (the voucher tab has filled its own).
    connect(m_voucher, &frame::PartyVoucherTab::refused, this, [this] { frame::guard([&] { fillPartiesBesideTheVoucher(); }); });
    // Narrows the details to today, so the voucher just posted falls within the dates if it is
    // dated today. Setting the dates is not connected to the listing here, hence the direct call.
    connect(m_voucher, &frame::PartyVoucherTab::posted, this, [this] {
        m_detailsFrom->setDate(ui::Clock::today());
        m_detailsTo->setDate(ui::Clock::today());
        Command7_Click();
    });
    // This signal also comes when code fills or clears the list, so Command7_Click can run without
    // a choice by the user and with no party current.
    connect(m_detailsParty, &QComboBox::currentIndexChanged, this, &PartyLedgerScreen::Command7_Click);
    connect(m_showDetails, &QPushButton::clicked, this, &PartyLedgerScreen::Command7_Click);
    connect(m_detailsReport, &QPushButton::clicked, this, &PartyLedgerScreen::Cmd_Rep_Click);
    connect(m_statement, &frame::PartyStatementTab::reportRequested, this, &PartyLedgerScreen::printStatement);
    for (QPushButton *close : {m_closeMaster, m_closeDetails}) connect(close, &QPushButton::clicked, this, &Screen::closeScreen);
    connect(m_voucher, &frame::PartyVoucherTab::closeClicked, this, &Screen::closeScreen);
    connect(m_statement, &frame::PartyStatementTab::closeClicked, this, &Screen::closeScreen);
}

}  // namespace accounts
