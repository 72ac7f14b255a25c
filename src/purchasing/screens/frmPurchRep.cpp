/*
 * Turns the filter boxes into a PurchaseFilter and a layout, and uses them to list, total and
 * print purchase and return lines. The constructor builds the controls, joins the signals and then
 * loads the starting dates, card range and pick lists. Show List fills the grid and both totals;
 * Report reads the boxes again, so it follows the filters as they stand then, not the grid. A
 * double-click changes only how the grid stands and reads no data.
 */
#include "purchasing/screens/frmPurchRep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexexcel.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "platform/ui/clock.h"

namespace purchasing {

namespace {

// Column widths in twips, counter column first, per layout: in the grid's normal place (as
// "Show List" leaves them) and standing wide over the filters. The grid beside the filters
// fills the window's width, so its normal place keeps the listed widths rather than squeezing
// every column to fit a narrow grid.
const QList<int> DetailedListed{0, 1000, 800, 1000, 2500, 1000, 800, 1500};
// Five columns against the detailed layout's eight: MSG_DblClick tells the two apart by this
// count, so the lengths must stay different.
const QList<int> SummarizedListed{0, 1000, 3500, 1000, 1500};
const QList<int> DetailedWide{0, 1500, 800, 1000, 3000, 1000, 800, 1000};
const QList<int> SummarizedWide{0, 1200, 3000, 1000, 1000};

// An unticked filter or an empty list gives no code, which leaves that part of PurchaseFilter
// unset; the count is tested so that ComboCode is not asked to read an empty list's text.
std::optional<qint64> pickedCode(const QCheckBox *check, const QComboBox *pick) {
    if (!check->isChecked() || pick->count() == 0) return std::nullopt;
    return frame::ComboCode(pick->currentText());
}

}  // namespace

frmPurchRep::frmPurchRep(QWidget *parent) : Screen(QStringLiteral("frmPurchRep"), QStringLiteral("Purchase Report"), parent) {
    buildControls();
    frame::applyFieldConventions(this, {
        {.field = Text4, .kind = frame::Kind::Count, .next = Text5},
        {.field = Text5, .kind = frame::Kind::Count, .next = Command1},
        {.field = Text1, .filter = frame::KeyFilter::TextSafe, .next = Command1},
    });
    // A tick switches its filter's frame on and off.
    for (auto [check, box] : {std::pair<QCheckBox *, QGroupBox *>{Check1, Frame3}, {Check2, Frame4}, {Check4, Frame6}, {Check5, Frame7},
                              {Check7, Frame8}})
        connect(check, &QCheckBox::clicked, box, [box] { box->setEnabled(!box->isEnabled()); });
    connect(Command1, &QPushButton::clicked, this, &frmPurchRep::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmPurchRep::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmPurchRep::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { closeScreen(); });
    connect(MSG, &QTableWidget::cellDoubleClicked, this, &frmPurchRep::MSG_DblClick);
    connect(Text1, &QLineEdit::textChanged, this, &frmPurchRep::Text1_Change);
    // Covers Enter and leaving the box as well, when the text may not have changed since the last
    // lookup.
    connect(Text1, &QLineEdit::editingFinished, this, &frmPurchRep::Text1_Change);
    Form_Load();
}

void frmPurchRep::Form_Load() { frame::guardLoad([&] { SetUp(); }); }

void frmPurchRep::SetUp() {
    const QDate today = ui::Clock::today();
    // From the first of this month up to today: opened on 17 March, the range is 1 to 17 March.
    DTP1->setDate(QDate(today.year(), today.month(), 1));
    DTP2->setDate(today);
    Text5->setText(QString::number(PurchaseListing::highestCard()));
    const bool allowed = frame::hasRight(frame::Right::StoreReporting);
    // Without the reporting right, listing, printing and exporting are all off; Close stays
    // usable.
    for (QPushButton *b : {Command1, Command2, Command4}) b->setEnabled(allowed);
    Combo2->clear();
    frame::FillCombo(PurchaseListing::companies(), Combo2, true, false);
    Combo3->clear();
    frame::FillCombo(PurchaseListing::suppliers(), Combo3, true, false);
}

PurchaseFilter frmPurchRep::currentFilter() const {
    PurchaseFilter f;
    // The range is set only while its box is ticked, so the dates in DTP1 and DTP2 count for
    // nothing when Check1 is off.
    if (Check1->isChecked()) f.dates = {{DTP1->date(), DTP2->date()}};
    if (Check2->isChecked()) f.cards = {{frame::countIn(Text4), frame::countIn(Text5)}};
    f.company = pickedCode(Check4, Combo2);
    f.supplier = pickedCode(Check5, Combo3);
    if (Check7->isChecked()) f.item = Text1->text();
    // Option5 and Option8 are not read: whatever is neither of the two named choices falls through
    // to All.
    f.kind = Option3->isChecked() ? PurchaseKind::Purchases : Option4->isChecked() ? PurchaseKind::Returns : PurchaseKind::All;
    f.stockType = Option6->isChecked() ? StockType::General : Option7->isChecked() ? StockType::SehatCard : StockType::All;
    return f;
}

ReportLayout frmPurchRep::currentLayout() const { return Option2->isChecked() ? ReportLayout::Summarized : ReportLayout::Detailed; }

void frmPurchRep::setColumnWidths(const QList<int> &twips) {
    for (int c = 0; c < twips.size() && c < MSG->Cols(); ++c) MSG->setColWidth(c, twips.at(c));
}

void frmPurchRep::Command1_Click() {
    frame::guard([&] {
        // Read once, so the lines, the net total and the units all answer the same choice of
        // filters.
        const PurchaseFilter f = currentFilter();
        const ReportLayout layout = currentLayout();
        frame::FillGrid(PurchaseListing::listing(f, layout), MSG);
        // Comes after FillGrid, since setColumnWidths goes no further than the columns the grid
        // has by then.
        setColumnWidths(layout == ReportLayout::Detailed ? DetailedListed : SummarizedListed);
        Label2->setText(PurchaseListing::netTotal(f).toString());
        Label8->setText(PurchaseListing::unitsText(PurchaseListing::unitsTotal(f)));
        Command4->setEnabled(true);
    });
}

void frmPurchRep::Command2_Click() {
    frame::guard([&] {
        frame::ShowReport(PurchaseListing::report(currentFilter(), currentLayout(),
                                                  {Combo2->currentText(), Combo3->currentText(), Label1->text()}, ui::Clock::today()));
    });
}

void frmPurchRep::Command4_Click() { frame::FlexExcel(MSG, PG); }

// The grid switches between standing wide over the filters, in bold, and its normal place.
void frmPurchRep::MSG_DblClick() {
    m_wide = !m_wide;
    // The pane is a local of buildControls, found by the object name given there; both spellings
    // must agree.
    findChild<QWidget *>(QStringLiteral("filtersPane"))->setVisible(!m_wide);
    QFont font = MSG->font();
    font.setBold(m_wide);
    MSG->setFont(font);
    // The grid's own column count decides, not Option2, which may have been changed since the list
    // was filled.
    const bool summarized = MSG->Cols() == SummarizedListed.size();
    setColumnWidths(summarized ? (m_wide ? SummarizedWide : SummarizedListed) : (m_wide ? DetailedWide : DetailedListed));
}

void frmPurchRep::Text1_Change() {
    frame::guardField(Text1, [&] { Label1->setText(PurchaseListing::itemName(Text1->text())); });
}

}  // namespace purchasing
