/*
 * Lets the user browse saved purchase cards one at a time and reprint the one shown. The
 * constructor hands the viewer a set of queries from PurchaseViews, and the nested Viewer answers
 * as the viewer moves: cleared resets the boxes, showHeader fills them and linesLoaded formats the
 * grid and adds the total. Printing takes its values from the boxes on screen, so it reflects
 * whatever card was last loaded into them.
 */
#include "purchasing/screens/frmPurchVw.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "frame/core/rights.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/guard.h"
#include "purchasing/purchasereports.h"

namespace purchasing {

namespace {

// DG1's line columns after the hidden counter: SNO, Code, Name, Batch, Retail, CDisc, TP,
// Qty, Bon, Stax, Disc, Net.
const QList<frame::GridColumn> CardColumns{
    {QString(), 600, frame::AlignCentreLeft},  {QString(), 1200, frame::AlignCentreLeft},
    {QString(), 4000},                          {QString(), 1000, frame::AlignCentreLeft},
    {QString(), 900},                           {QString(), 900, Qt::AlignVCenter | Qt::AlignHCenter},
    {QString(), 900, Qt::AlignVCenter | Qt::AlignRight}, {QString(), 900, Qt::AlignVCenter | Qt::AlignHCenter},
    {QString(), 900, Qt::AlignVCenter | Qt::AlignHCenter}, {QString(), 900, Qt::AlignVCenter | Qt::AlignRight},
    {QString(), 900, Qt::AlignVCenter | Qt::AlignRight}, {QString(), 1500, Qt::AlignVCenter | Qt::AlignRight}};

// Grid column numbers, with the hidden counter as column 0, so the seventh entry of CardColumns
// (TP) is 7 and the twelfth (Net) is 12. Inserting a column above means moving these too.
constexpr int CardTp = 7, CardStax = 10, CardNet = 12;

}  // namespace

// Being nested in the screen class, it can reach members of the screen that are closed to outside
// code.
class frmPurchVw::Viewer : public frame::DocumentViewer {
public:
    Viewer(frmPurchVw *screen, frame::DocumentViewerDescription d, const frame::DocumentViewerControls &c)
        : DocumentViewer(screen, std::move(d), c), m_screen(screen) {}

protected:
    void cleared() override {
        m_screen->resetBoxes();
        // The right is asked again at each clearing, so the print button and number box follow the
        // session's present rights.
        const bool allowed = frame::hasRight(frame::Right::StoreReport);
        m_screen->Command3->setEnabled(allowed);
        m_screen->Text4->setEnabled(allowed);
    }
    void linesLoaded(qint64 card) override {
        m_screen->formatColumn(CardTp, 2);
        m_screen->formatColumn(CardStax, 2);
        m_screen->formatColumn(CardNet, 0);
        m_screen->showTotal(PurchaseViews::cardTotal(card));
    }
    void showHeader(qint64 card) override { m_screen->showHeader(PurchaseViews::cardHeader(card), true); }

private:
    frmPurchVw *m_screen;
};

frmPurchVw::frmPurchVw()
    : PurchaseViewerScreen({QStringLiteral("frmPurchVw"), QStringLiteral("Purchase  View"), QStringLiteral("&Pint    (F4)"), false}) {
    frame::DocumentViewerDescription d;
    d.highestNumber = [] { return PurchaseViews::highestCard(); };
    d.lineCount = [](qint64 n) { return PurchaseViews::cardLineCount(n); };
    d.lines = [](qint64 n) { return PurchaseViews::cardLines(n); };
    d.columns = CardColumns;
    // Cards saved without a reference print "0" beside "Pur. #:".
    frame::guardLoad([] { PurchaseViews::repairEmptyReferences(); });
    // Comes last: the description is moved away here, and the repair above has to run before a
    // card is shown.
    startViewer(new Viewer(this, std::move(d),
                           frame::DocumentViewerControls().number(Text4).date(Text5).grid(DG1).count(Label4).time(LbTime)
                               .today(LbDate).print(Command3).exit(Command1)));
}

void frmPurchVw::print() {
    // The date is parsed back from its box in the C locale, so the English month name is
    // understood whatever the desktop's language.
    frame::ShowReport(purchaseCardReport({Text1->text(), Text2->text(), frame::countIn(Text4),
                                          QLocale::c().toDate(Text5->text(), QStringLiteral("dd-MMM-yyyy")),
                                          Text7->text()}));
}

}  // namespace purchasing
