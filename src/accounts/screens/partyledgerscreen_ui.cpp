#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/ledgerlisting.h"
#include "accounts/screens/partyledgerscreen.h"
#include "frame/core/session.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/totals.h"
#include "frame/widgets/voucherentry.h"

namespace accounts {

PartyLedgerScreen::PartyLedgerScreen(LedgerTexts texts, std::unique_ptr<PartyLedgerStore> store)
    : Screen(texts.objectName, texts.caption), m_texts(std::move(texts)), m_store(std::move(store)) {
    frame::Form form(this);
    SST = form.tabs("SST", m_texts.caption);
    SST->addTab(buildMasterTab(), m_texts.masterTab);
    SST->addTab(buildVoucherTab(), QStringLiteral("Transaction Entry"));
    SST->addTab(buildDetailsTab(), QStringLiteral("&Transaction details"));
    SST->addTab(buildStatementTab(), QStringLiteral("Reports"));
    (new QVBoxLayout(this))->addWidget(SST);
    connectHandlers();
    entry->setAddGate([] { return frame::session().has(frame::Right::AccountsSave); });
    Form_Load();
}

QWidget *PartyLedgerScreen::buildMasterTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    Text1 = form.lineEdit("Text1", m_texts.codeCaption);
    auto *fields = new QFormLayout;
    frame::Form::addRow(fields, Text1);
    QList<frame::FieldRule> rules;
    for (const MasterField &f : m_texts.fields) {
        QLineEdit *box = form.lineEdit(QString::fromLatin1(f.name), QString::fromUtf8(f.caption));
        fieldBoxes << box;
        frame::Form::addRow(fields, box);
    }
    Text12 = form.lineEdit("Text12", "Acc. Title:");
    Text13 = form.lineEdit("Text13", frame::Caption::unlabelled(QStringLiteral("Account title")));
    for (QLineEdit *box : {Text12, Text13}) box->setReadOnly(true);
    auto *title = new QHBoxLayout;
    title->addWidget(Text12, 1);
    title->addWidget(Text13, 3);
    fields->addRow(frame::Form::captionLabel(Text12), title);
    GRDS = form.grid("GRDS", frame::Caption::unlabelled(m_texts.masterTab));
    Command1 = form.button("Command1", QStringLiteral("Save"));
    Command2 = form.button("Command2", QStringLiteral("Clear"));
    Command3 = form.button("Command3", QStringLiteral("Delete"));
    Command4 = form.button("Command4", QStringLiteral("Report"));
    Command8 = form.button("Command8", QStringLiteral("Close"));
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(fields);
    layout->addLayout(frame::Form::buttonRow({Command1, Command2, Command3, Command4, Command8}));
    layout->addWidget(GRDS, 1);

    QList<QWidget *> order{Text1};
    for (QLineEdit *box : fieldBoxes) order << box;
    for (int i = 0; i < order.size(); ++i)
        rules << frame::FieldRule{.field = order[i], .filter = frame::KeyFilter::TextSafe, .next = i + 1 < order.size() ? order[i + 1] : Command1};
    rules[0].filter = frame::KeyFilter::DigitsOnly;
    frame::applyFieldConventions(page, rules);
    return page;
}

QWidget *PartyLedgerScreen::buildVoucherTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    Option4 = form.option("Option4", m_texts.partyOption);
    Option5 = form.option("Option5", QStringLiteral("Against Entry"));
    Combo1 = form.comboBox("Combo1", m_texts.partyCaption);
    Text5 = form.lineEdit("Text5", "TrID:");
    LbRndt = form.label("LbRndt", QString(), QStringLiteral("Voucher token"));
    Combo4 = form.comboBox("Combo4", "Main Head:");
    Combo5 = form.comboBox("Combo5", "Sub Account:");
    Text6 = form.lineEdit("Text6", "Details:");
    txtDR = form.lineEdit("txtDR", "Debit:");
    txtCR = form.lineEdit("txtCR", "Credit:");
    cmd_add = form.button("cmd_add", QStringLiteral("Add"));
    cmd_Remove = form.button("cmd_Remove", QStringLiteral("Remove"));
    cmd_clear = form.button("cmd_clear", QStringLiteral("Clear"));
    CmdSave = form.button("CmdSave", QStringLiteral("Save"));
    cmd_Reset = form.button("cmd_Reset", QStringLiteral("Reset"));
    Command5 = form.button("Command5", QStringLiteral("Close"));
    entry = new frame::VoucherEntry(page, {.explanation = Text6, .debit = txtDR, .credit = txtCR, .add = cmd_add, .partyColumn = true,
                                           .explanationEnablesAdd = false});

    auto *options = new QHBoxLayout;
    options->addWidget(Option4);
    options->addWidget(Option5);
    options->addStretch();
    auto *party = new QFormLayout;
    frame::Form::addRow(party, Combo1);
    frame::Form::addRow(party, Text5);
    party->addRow(QStringLiteral("Voucher:"), LbRndt);
    auto *against = new QFormLayout;
    frame::Form::addRow(against, Combo4);
    frame::Form::addRow(against, Combo5);
    auto *lists = new QHBoxLayout;
    lists->addLayout(party, 1);
    lists->addLayout(against, 1);
    auto *amounts = new QFormLayout;
    frame::Form::addRow(amounts, Text6);
    auto *money = new QHBoxLayout;
    money->addWidget(frame::Form::captionLabel(txtDR));
    money->addWidget(txtDR);
    money->addWidget(frame::Form::captionLabel(txtCR));
    money->addWidget(txtCR);
    money->addWidget(cmd_add);
    money->addWidget(cmd_Remove);
    money->addWidget(cmd_clear);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(options);
    layout->addLayout(lists);
    layout->addLayout(amounts);
    layout->addLayout(money);
    layout->addWidget(entry, 1);
    layout->addLayout(frame::Form::buttonRow({CmdSave, cmd_Reset, Command5}));

    Combo1->setEditable(false);
    frame::applyFieldConventions(page, {{.field = Text5, .filter = frame::KeyFilter::DigitsOnly, .next = Text6},
                                        {.field = txtDR, .filter = frame::KeyFilter::DigitsOnly},
                                        {.field = txtCR, .filter = frame::KeyFilter::DigitsOnly}});
    return page;
}

QWidget *PartyLedgerScreen::buildDetailsTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    Combo2 = form.comboBox("Combo2", m_texts.filterCaption);
    DtF = form.dateEdit("DtF", "From Date:");
    DtT = form.dateEdit("DtT", "To Date:");
    MSTrD = form.grid("MSTrD", frame::Caption::unlabelled(QStringLiteral("Transaction details")));
    Label8 = frame::totalLabel(form, "Label8", QStringLiteral("Total debit"));
    Label9 = frame::totalLabel(form, "Label9", QStringLiteral("Total credit"));
    Command7 = form.button("Command7", QStringLiteral("Show List"));
    Cmd_Rep = form.button("Cmd_Rep", QStringLiteral("Report"));
    WanButton1 = form.button("WanButton1", QStringLiteral("Close"));
    auto *filters = new QFormLayout;
    for (QWidget *w : {static_cast<QWidget *>(Combo2), static_cast<QWidget *>(DtF), static_cast<QWidget *>(DtT)}) frame::Form::addRow(filters, w);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(filters);
    layout->addWidget(MSTrD, 1);
    layout->addLayout(frame::totalsRow(Label8, Label9));
    layout->addLayout(frame::Form::buttonRow({Command7, Cmd_Rep, WanButton1}));
    return page;
}

QWidget *PartyLedgerScreen::buildStatementTab() {
    auto *page = new QWidget;
    frame::Form form(page);
    QGroupBox *criteria = form.frame("Frame1", QStringLiteral("Criteria"));
    frame::Form inCriteria = form.within(criteria);
    Combo3 = inCriteria.comboBox("Combo3", m_texts.statementCaption);
    DT1 = inCriteria.dateEdit("DT1", "From Date:");
    DT2 = inCriteria.dateEdit("DT2", "To Date:");
    Option1 = inCriteria.option("Option1", QStringLiteral("All"));
    Option2 = inCriteria.option("Option2", m_texts.debitOption);
    Option3 = inCriteria.option("Option3", m_texts.creditOption);
    Option1->setChecked(true);
    Command12 = inCriteria.button("Command12", QStringLiteral("List"));
    Command13 = inCriteria.button("Command13", QStringLiteral("Report"));
    auto *types = new QHBoxLayout;
    types->addWidget(new QLabel(QStringLiteral("Transaction Type:")));
    types->addWidget(Option1);
    types->addWidget(Option2);
    types->addWidget(Option3);
    types->addStretch();
    auto *fields = new QFormLayout;
    for (QWidget *w : {static_cast<QWidget *>(Combo3), static_cast<QWidget *>(DT1), static_cast<QWidget *>(DT2)}) frame::Form::addRow(fields, w);
    auto *inside = new QVBoxLayout(criteria);
    inside->addLayout(fields);
    inside->addLayout(types);
    inside->addLayout(frame::Form::buttonRow({Command12, Command13}));
    MSR = form.grid("MSR", frame::Caption::unlabelled(QStringLiteral("Statement")));
    Label11 = frame::totalLabel(form, "Label11", QStringLiteral("Total debit"));
    Label10 = frame::totalLabel(form, "Label10", QStringLiteral("Total credit"));
    WanButton2 = form.button("WanButton2", QStringLiteral("Close"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(criteria);
    layout->addWidget(MSR, 1);
    layout->addLayout(frame::totalsRow(Label11, Label10));
    layout->addLayout(frame::Form::buttonRow({WanButton2}));
    return page;
}

void PartyLedgerScreen::connectHandlers() {
    connect(SST, &QTabWidget::currentChanged, this, &PartyLedgerScreen::SST_Click);
    connect(GRDS, &QTableWidget::cellDoubleClicked, this, &PartyLedgerScreen::GRDS_DblClick);
    connect(Command1, &QPushButton::clicked, this, &PartyLedgerScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { frame::guard([&] { ClearAll(); }); });
    connect(Command3, &QPushButton::clicked, this, &PartyLedgerScreen::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &PartyLedgerScreen::Command4_Click);
    connect(Option4, &QRadioButton::clicked, this, &PartyLedgerScreen::OptionEntry_Click);
    connect(Option5, &QRadioButton::clicked, this, &PartyLedgerScreen::OptionEntry_Click);
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { frame::guard([&] { frame::FillSubAccounts(Combo4, Combo5, titlesOfHead); }); });
    connect(cmd_add, &QPushButton::clicked, this, &PartyLedgerScreen::cmd_add_Click);
    connect(cmd_Remove, &QPushButton::clicked, this, [this] { entry->RemoveLedgerLine(); });
    connect(cmd_clear, &QPushButton::clicked, this, [this] { entry->clearDetails(); });
    connect(CmdSave, &QPushButton::clicked, this, &PartyLedgerScreen::CmdSave_Click);
    connect(cmd_Reset, &QPushButton::clicked, this, &PartyLedgerScreen::cmd_Reset_Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &PartyLedgerScreen::Command7_Click);
    connect(Command7, &QPushButton::clicked, this, &PartyLedgerScreen::Command7_Click);
    connect(Cmd_Rep, &QPushButton::clicked, this, &PartyLedgerScreen::Cmd_Rep_Click);
    connect(Combo3, &QComboBox::currentIndexChanged, this, &PartyLedgerScreen::Command12_Click);
    connect(Command12, &QPushButton::clicked, this, &PartyLedgerScreen::Command12_Click);
    connect(Command13, &QPushButton::clicked, this, &PartyLedgerScreen::Command13_Click);
    for (QPushButton *close : {Command8, Command5, WanButton1, WanButton2}) connect(close, &QPushButton::clicked, this, &Screen::closeScreen);
}

}  // namespace accounts
