#pragma once
// "Stock Consumption": stock used up at an issue point, in packs and loose units, typed line by
// line on the stores' point-document desk.
#include <memory>

#include "frame/widgets/screen.h"
#include "stores/screens/pointvoucherform.h"

namespace laboratory {

class ConsumptionPolicy;

class frmConsume : public frame::Screen {
    Q_OBJECT
public:
    frmConsume();
    ~frmConsume() override;

    // The point's retail, packs and the first seven batches in stock of the item into the
    // labels and panels.
    void ShowBatchStock(const QString &code);
    // The point chosen in the list (0 when none).
    int point() const;

private:
    stores::PointVoucherForm m_form;
    std::unique_ptr<ConsumptionPolicy> m_policy;
};

}  // namespace laboratory
