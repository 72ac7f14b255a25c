/*
 * Shows one purchase return at a time and prints it. The screen describes where the numbers, lines
 * and columns come from; the nested Viewer takes that description, decides which numbers may be
 * loaded, and calls back into the screen to reset the boxes, format columns and show the header
 * and total. The data comes from PurchaseViews, asked by return number.
 */
#include "purchasing/screens/frmPurchRetVw.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/flexgrid.h"

namespace purchasing {

namespace {

// DG1's line columns after the hidden counter: SNO, Code, Name, Batch, TP, Qty, Bon, Stax,
// STP, Disc, Net, in the grid's own alignment.
const QList<frame::GridColumn> ReturnColumns{{QString(), 600},  {QString(), 1200}, {QString(), 3500}, {QString(), 1200},
                                             {QString(), 1000}, {QString(), 1000}, {QString(), 1000}, {QString(), 1000},
                                             {QString(), 1000}, {QString(), 1000}, {QString(), 1800}};

// Grid positions count the hidden counter as 0, so each is one more than the place in
// ReturnColumns: TP is at index 4 there and column 5 here.
constexpr int ReturnTp = 5, ReturnStax = 8, ReturnStp = 9, ReturnNet = 11;

}  // namespace

// The return viewer steps only between numbers that have lines and keeps what it shows when
// there is nowhere to go; its timer keeps only the clock.
class frmPurchRetVw::Viewer : public frame::DocumentViewer {
public:
    Viewer(frmPurchRetVw *screen, frame::DocumentViewerDescription d, const frame::DocumentViewerControls &c)
        : DocumentViewer(screen, std::move(d), c), m_screen(screen) {}

    void ShowPrevDocument() override {
        const qint64 n = shownNumber();
        // Looks just one number back and does not jump gaps: with lines under 5 and 7 only, 7 is
        // above the lowest, but 6 has none, so 7 stays.
        if (n > PurchaseViews::lowestReturnWithLines() && PurchaseViews::returnHasLines(n - 1)) show(n - 1);
    }
    void ShowNextDocument() override {
        const qint64 n = shownNumber();
        if (n < PurchaseViews::highestReturnWithLines() && PurchaseViews::returnHasLines(n + 1)) show(n + 1);
    }
    void ShowTypedNumber() override {
        const qint64 n = shownNumber();
        if (PurchaseViews::returnHasLines(n)) LoadDocument(n);
        // Runs whether or not anything was loaded, so the box ends on the typed number in both
        // cases.
        showNumber(n);
    }
    void tick() override { showTime(); }

protected:
    void cleared() override {
        m_screen->resetBoxes();
        const bool allowed = frame::hasRight(frame::Right::StoreReport);
        m_screen->Command3->setEnabled(allowed);
        // Without the right the number box is shut too, not only the print button.
        m_screen->Text4->setEnabled(allowed);
    }
    void linesLoaded(qint64 number) override {
        for (int col : {ReturnTp, ReturnStax, ReturnStp, ReturnNet}) m_screen->formatColumn(col, 2);
        // The total is asked for by number, not added up from the grid.
        m_screen->showTotal(PurchaseViews::returnTotal(number));
    }
    // The return's own date is shown (and printed), not today's.
    void showHeader(qint64 number) override { m_screen->showHeader(PurchaseViews::returnHeader(number), true); }

private:
    void show(qint64 n) {
        showNumber(n);
        LoadDocument(n);
    }
    frmPurchRetVw *m_screen;
};

frmPurchRetVw::frmPurchRetVw()
    : PurchaseViewerScreen({QStringLiteral("frmPurchRetVw"), QStringLiteral("Purchase Return  View"), QStringLiteral("&Pint    (F6)"), true}) {
    frame::DocumentViewerDescription d;
    d.highestNumber = [] { return PurchaseViews::highestReturn(); };
    d.lineCount = [](qint64 n) { return PurchaseViews::returnLineCount(n); };
    d.lines = [](qint64 n) { return PurchaseViews::returnLines(n); };
    d.columns = ReturnColumns;
    // Must match the key named in the print button's caption above.
    d.printKey = Qt::Key_F6;
    d.numberSelectedOnFocus = false;
    // The description is moved away here, so its fields must all be set before this line.
    startViewer(new Viewer(this, std::move(d),
                           frame::DocumentViewerControls().number(Text4).date(Text5).grid(DG1).time(LbTime).today(LbDate)
                               .print(Command3).exit(Command1)));
}

void frmPurchRetVw::print() {
    frame::ShowReport(PurchaseViews::returnReport({Text1->text(), Text2->text(), frame::countIn(Text4), Text5->text()}));
}

}  // namespace purchasing
