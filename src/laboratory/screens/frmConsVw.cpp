/*
 * Sets up the stores' point voucher viewer for consumption vouchers: the constructor only hands
 * the base class its texts, the consumption reads and work table, and six column widths, and adds
 * no behaviour of its own.
 */
#include "laboratory/screens/frmConsVw.h"

#include "laboratory/consumptionreads.h"

namespace laboratory {

frmConsVw::frmConsVw()
    : PointViewerScreen({.objectName = QStringLiteral("frmConsVw"),
                         .caption = QStringLiteral("Stock Consumed View"),
                         .title = QStringLiteral("CONSUMED VIEW"),
                         .reads = consumptionReads(),
                         .workTable = consumptionWorkTable(),
                         .columns = {{QString(), 600}, {QString(), 2235}, {QString(), 6580}, {QString(), 1900},
                                     {QString(), 1620, frame::AlignTopCentre}, {QString(), 1620}}}) {}

}  // namespace laboratory
