#pragma once
// The point card's "Batch Wise Prices" tab: the batches in stock at every point, found by the
// item's name, and one batch's retail and cost set in the main store, at every point and on
// that batch.
#include <QWidget>

#include "frame/data/recordread.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace stores {

class BatchPricesTab : public QWidget {
    Q_OBJECT
public:
    explicit BatchPricesTab(QWidget *parent);

    void LoadBatchPrices();

    void grdBatch_Click();
    void cmdBSave_Click();

private:
    // The batch's code, name and number into the labels, its prices as stored into the boxes,
    // what its save compares read first; the boxes emptied when the batch is gone.
    void showBatch(const QString &code, const QString &name, const QString &batch);

    frame::RecordRead m_read;  // of the batch shown
    QLineEdit *txtBatchSearch = nullptr, *txtBRetail = nullptr, *txtBCost = nullptr;
    frame::FlexGrid *grdBatch = nullptr;
    QLabel *lblBCode = nullptr, *lblBName = nullptr, *lblBatch = nullptr;
    QPushButton *cmdBSave = nullptr;
};

}  // namespace stores
