#include "sales/screens/frmInvR.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/widgets/guard.h"
#include "platform/ui/ui.h"

namespace sales {

frmInvR::frmInvR(QWidget *parent) : frmInv(Counter::Return, parent) {}

void frmInvR::LoadRecord(const QVariantList &arguments) {
    if (arguments.isEmpty()) return;
    frame::guard([&] { LoadInvForRet(arguments.first().toLongLong()); });
}

void frmInvR::LoadInvForRet(qint64 invNo) {
    const std::optional<SaleStore::SavedSale> sale = store().savedSale(invNo);
    if (!sale) {
        ui::message(QStringLiteral("Record does not exist"), QStringLiteral("Record?"), ui::Icon::Critical);
        return;
    }
    ClearAll();
    (sale->discountType == int(DiscountType::Amount) ? Option1 : Option2)->setChecked(true);
    Text10->setText(sale->discount);
    // The return is credited as the sale was charged: the sale's own visit and its kind, not
    // the patient's latest visit.
    loadPatient(sale->pid, sale->prNo);
    lines()->restoreLines(sale->lines);
    lines()->rewriteWorkLines();
    Text4->setText(QString::number(store().expectedReturnNumber()));
    lines()->setSaved(false);
    markSaved(false);
    Label6->setText(QStringLiteral("Not saved"));
    recomputeNet();
    txtCode->setFocus(Qt::OtherFocusReason);
}

}  // namespace sales
