/*
 * Supplies the point's side of the minimum quantity tab: where a typed value is written, which
 * statement fills the grid, and what the two reports ask for. The point is read from the card's
 * combo boxes at each call, so nothing is kept here when the user chooses another.
 */
#include "stores/screens/pointminimumtab.h"

#include <QComboBox>

#include "frame/printing/reportrunner.h"
#include "frame/widgets/fillcontrols.h"
#include "stores/pointstockstore.h"
#include "stores/screens/cardparts.h"

namespace stores {

namespace {
int pointOf(const QComboBox *list) { return int(frame::ComboCode(list->currentText())); }
}  // namespace

// The writer handed to the base keeps a reference to cardRead, which must therefore outlive this
// tab.
PointMinimumTab::PointMinimumTab(QWidget *parent, QComboBox *cardPoint, QComboBox *listPoint, frame::RecordRead &cardRead)
    : MinimumTab(parent, QStringLiteral("Order to Store"),
                 [this, &cardRead](int sno, MinimumColumn column, qint64 value) {
                     // The written flag is looked at after setMinimum returns, so the signal goes
                     // out only for a write that set it.
                     CardRead card{cardRead};
                     PointStockStore().setMinimum(sno, column, value, &card);
                     if (card.written) Q_EMIT cardRowWritten();
                 },
                 frame::Right::PharmacyReport, frame::Right::PharmacyEdit),
      m_cardPoint(cardPoint), m_listPoint(listPoint) {}

// An entry that yields no company is passed on as company 0.
db::Statement PointMinimumTab::gridStatement(const QString &name, const QString &companyEntry) const {
    return PointStockStore::minQtyGrid(pointOf(m_cardPoint), name, companyOfNameEntry(companyEntry).value_or(0));
}

QList<int> PointMinimumTab::columnWidths() const { return {630, 1035, 4100, 1000, 1000, 1000, 2000, 600}; }

void PointMinimumTab::cmdMinReport_Click() {
    frame::ShowReport(PointStockStore::minQtyReport(pointOf(m_listPoint), m_cardPoint->currentText(),
                                                    companyOfNameEntry(companyEntry()).value_or(0), companyEntry()));
}

void PointMinimumTab::cmdOrder_Click() {
    frame::ShowReport(PointStockStore::orderToStore(pointOf(m_listPoint), companyOfNameEntry(companyEntry()).value_or(0), companyEntry()));
}

}  // namespace stores
