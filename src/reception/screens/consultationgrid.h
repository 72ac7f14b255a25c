#pragma once
// The registration screen's consultation lines (DGAcc): the visit's work lines of this desk, typed,
// on a frame::GridView. Only the discount is typed into, on a line of the cash session open at
// this desk and where the screen allows it; a discount above the price is refused with "Extra
// Large Discount." and the line keeps its discount. Net and total follow every accepted discount,
// which the screen stores in its work line.
//
//   Consultation = new ConsultationGrid(page);             // the grid is DGAcc
//   connect(Consultation, &ConsultationGrid::discountTyped, ...);   // work.setDiscount(prNo, head, d)
//   Consultation->load(work.consultationLines(prNo));
//   Consultation->commitPending();                         // before a save or a receipt reads them
#include <QList>
#include <QObject>

#include "platform/db/money.h"
#include "reception/screens/chargedesk.h"
#include "reception/visit.h"

namespace frame {
class GridView;
}

namespace reception {

class ConsultationGrid : public QObject {
    Q_OBJECT
public:
    explicit ConsultationGrid(QWidget *parent);

    frame::GridView *view() const { return m_view; }
    void load(const QList<ConsultationLine> &lines);
    int lineCount() const { return m_lines.lineCount(); }
    // The cash session the first line was charged in; 0 without lines.
    int firstSession() const;
    db::Money total() const;

    // The session open at this desk: lines of any other one take no discount.
    void setOpenSession(int session) { m_openSession = session; }
    void setEditingAllowed(bool allowed);
    // Takes the discount still being typed, as leaving the grid does.
    void commitPending();

Q_SIGNALS:
    void discountTyped(int head, db::Money discount);
    void totalChanged(db::Money total);

private:
    ChargeLines m_lines;
    frame::GridView *m_view = nullptr;
    int m_openSession = 0;
};

}  // namespace reception
