/*
 * Turns the ticks, options and boxes of a sale report screen into a SaleFilter and a SaleLayout,
 * which SaleListing answers as a grid with totals, a printed report or a summary per company.
 * Controls must exist before anything is connected or loaded, so the constructor builds them first
 * and loads last. Listing, report and summary each read the controls at the moment of the click,
 * while the export takes the grid as it stands.
 */
#include "sales/screens/frmSale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"

namespace sales {

namespace {

// An empty combo has index -1, and its missing data would convert to 0; returning nothing keeps
// that 0 from becoming a filter on id 0.
std::optional<qint64> pickedId(const QCheckBox *check, const QComboBox *pick) {
    if (!check->isChecked() || pick->currentIndex() < 0) return std::nullopt;
    return pick->currentData().toLongLong();
}

// The id travels as the item's data, which pickedId reads back, so the text is for display alone.
void fillPicks(QComboBox *combo, const QList<PickEntry> &entries) {
    combo->clear();
    for (const PickEntry &e : entries) combo->addItem(e.text, e.id);
}

}  // namespace

frmSale::frmSale(QWidget *parent) : Screen(QStringLiteral("frmSale"), QStringLiteral("Sale Report"), parent) {
    buildControls();
    frame::applyFieldConventions(this, {
        {.field = Text4, .kind = frame::Kind::Count, .next = Text5},
        {.field = Text5, .kind = frame::Kind::Count, .next = Command1},
        {.field = Text1, .filter = frame::KeyFilter::TextSafe, .next = Command1},
    });
    // The clicked signal comes from the user, not from setChecked, so code that changes a tick
    // must call tickClicked itself.
    for (QCheckBox *check : {Check1, Check2, Check4, Check5, Check7})
        connect(check, &QCheckBox::clicked, this, [this, check] { tickClicked(check); });
    connect(Option6, &QRadioButton::clicked, this, &frmSale::listingKindChanged);
    connect(Option7, &QRadioButton::clicked, this, &frmSale::listingKindChanged);
    connect(Command1, &QPushButton::clicked, this, &frmSale::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSale::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSale::Command4_Click);
    connect(WanButton1, &QPushButton::clicked, this, &frmSale::WanButton1_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(Text1, &QLineEdit::textChanged, this, &frmSale::Text1_Change);
    connect(Text1, &QLineEdit::editingFinished, this, &frmSale::Text1_Change);
    Form_Load();
}

void frmSale::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void frmSale::SetUp() {
    const QDate today = ui::Clock::today();
    // The range starts as the month to date: opened on 17 March, it runs from 1 March to 17 March.
    DTP1->setDate(QDate(today.year(), today.month(), 1));
    DTP2->setDate(today);
    const bool allowed = frame::hasRight(frame::Right::PharmacyStockReport);
    for (QPushButton *b : {Command1, Command2, Command4, WanButton1}) b->setEnabled(allowed);
    Text5->setText(QString::number(SaleListing::highestInvoice()));
    fillPicks(Combo2, SaleListing::companies());
    fillPicks(Combo3, SaleListing::doctors());
}

// A tick switches its frame; the company summary stands only while no invoice, company or
// item frame is on, since it applies none of them.
void frmSale::tickClicked(QCheckBox *check) {
    // Check7 has no test of its own and falls through to Frame8, so another tick connected to this
    // handler needs its own branch here.
    QGroupBox *box = check == Check1 ? Frame3 : check == Check2 ? Frame4 : check == Check4 ? Frame6 : check == Check5 ? Frame7 : Frame8;
    // The frame is flipped from its own state, not set from the tick. Each change of a tick must
    // therefore bring exactly one call, or tick and frame end up opposite.
    box->setEnabled(!box->isEnabled());
    if (check == Check2 || check == Check4 || check == Check7)
        WanButton1->setEnabled(frame::hasRight(frame::Right::PharmacyReport) && !Frame4->isEnabled() && !Frame6->isEnabled() &&
                               !Frame8->isEnabled());
}

void frmSale::listingKindChanged() {
    const bool items = Option6->isChecked();
    Frame1->setVisible(items);
    Frame5->setVisible(items);
    for (QCheckBox *check : {Check4, Check7}) {
        // A ticked company or item filter is dropped when the invoice summary is chosen. Testing
        // isChecked first matters: calling tickClicked for an unticked box would switch its frame
        // on.
        if (!items && check->isChecked()) {
            check->setChecked(false);
            tickClicked(check);
        }
        check->setEnabled(items);
    }
}

// An unticked filter leaves its field at SaleFilter's default.
SaleFilter frmSale::currentFilter() const {
    SaleFilter f;
    if (Check1->isChecked()) f.moments = {{QDateTime(DTP1->date(), DTM1->time()), QDateTime(DTP2->date(), DTM2->time())}};
    if (Check2->isChecked()) f.invoices = {{frame::countIn(Text4), frame::countIn(Text5)}};
    f.company = pickedId(Check4, Combo2);
    f.doctor = pickedId(Check5, Combo3);
    if (Check7->isChecked()) f.item = Text1->text();
    // "All" is what remains when neither of the other two options is checked, so Option5 is not
    // read; the stock type below treats Option8 the same way.
    f.kind = Option3->isChecked() ? SaleKind::Sales : Option4->isChecked() ? SaleKind::Returns : SaleKind::All;
    f.stockType = Option10->isChecked() ? SaleStockType::General : Option9->isChecked() ? SaleStockType::SehatCard : SaleStockType::All;
    return f;
}

SaleLayout frmSale::currentLayout() const {
    // Tested first because Option2 keeps its state while its frame is hidden: with Option7 and
    // Option2 both checked, the layout is InvoiceSummary.
    if (Option7->isChecked()) return SaleLayout::InvoiceSummary;
    return Option2->isChecked() ? SaleLayout::Grouped : SaleLayout::Detailed;
}

// The picked texts go along whether or not their ticks are on; the filter passed beside them
// carries the ticks.
SaleReportHeading frmSale::heading() const { return {Combo2->currentText(), Combo3->currentText(), Label1->text()}; }

void frmSale::Command1_Click() {
    frame::guard([&] {
        // Filter and layout are read once, so the grid and the totals below answer the same
        // choices.
        const SaleFilter f = currentFilter();
        const SaleLayout layout = currentLayout();
        frame::FillGrid(SaleListing::listing(f, layout), MSG);
        MSG->resizeColumnsToContents();
        // Column 0 is narrowed after the resize, which would otherwise fit it to its contents
        // again.
        MSG->setColWidth(0, 0);
        if (layout == SaleLayout::Detailed) {
            MSG->setColAlignment(4, Qt::AlignVCenter | Qt::AlignLeft);
            MSG->setColAlignment(7, Qt::AlignVCenter | Qt::AlignRight);
        }
        const SaleTotals t = SaleListing::totals(f, layout);
        Label2->setText(t.net.toString());
        Label7->setText(t.second.toString());
        // The second total changes its meaning with the layout, so its caption has to change with
        // it.
        Label6->setText(layout == SaleLayout::InvoiceSummary ? QStringLiteral("Gross:") : QStringLiteral("Net Profit :"));
        Label8->setText(SaleListing::packsText(t.packs));
        Command4->setEnabled(true);
    });
}

void frmSale::Command2_Click() {
    frame::guard([&] { frame::ShowReport(SaleListing::report(currentFilter(), currentLayout(), heading(), ui::Clock::today())); });
}

void frmSale::WanButton1_Click() {
    frame::guard([&] { frame::ShowReport(SaleListing::companySummary(currentFilter(), heading(), ui::Clock::today())); });
}

void frmSale::Command4_Click() { frame::FlexExcel(MSG, PG); }

void frmSale::Text1_Change() {
    frame::guardField(Text1, [&] { Label1->setText(SaleListing::itemName(Text1->text())); });
}

}  // namespace sales
