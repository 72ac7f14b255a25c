#pragma once
// The point card's "Batch Wise Prices" tab: the batches in stock at every point, found by the
// item's name, and one batch's retail and cost set in the main store, at every point and on
// that batch. The prices also go to the point row the card's first tab shows: the tab's save
// takes the card's read along (stores::CardRead) and says whether it wrote that row.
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
    // cardRead: what the card's first tab read of the point row it shows, kept by the card.
    BatchPricesTab(QWidget *parent, frame::RecordRead &cardRead);

    void LoadBatchPrices();

    void grdBatch_Click();
    void cmdBSave_Click();

Q_SIGNALS:
    // A batch's prices were saved; cardRowWritten: also to the row the card shows, whose read
    // was taken again with them.
    void pricesSaved(bool cardRowWritten);

private:
    // The batch's code, name and number into the labels, its prices as stored into the boxes,
    // what its save compares read first; the boxes emptied when the batch is gone.
    void showBatch(const QString &code, const QString &name, const QString &batch);

    frame::RecordRead m_read;  // of the batch shown
    frame::RecordRead &m_cardRead;
    QLineEdit *txtBatchSearch = nullptr, *txtBRetail = nullptr, *txtBCost = nullptr;
    frame::FlexGrid *grdBatch = nullptr;
    QLabel *lblBCode = nullptr, *lblBName = nullptr, *lblBatch = nullptr;
    QPushButton *cmdBSave = nullptr;
};

}  // namespace stores
