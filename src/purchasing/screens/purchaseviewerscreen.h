#pragma once
// The screen both purchase viewers share: "Purchase View" over saved cards (frmPurchVw) and
// over saved returns (frmPurchRetVw). The controls and their look are one; each member brings
// its viewer (reads, stepping, header) and its print.
#include "frame/widgets/documentviewer.h"
#include "frame/widgets/screen.h"
#include "platform/db/money.h"
#include "purchasing/purchaseviews.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace purchasing {

class PurchaseViewerScreen : public frame::Screen {
    Q_OBJECT
public:
    void Command3_Click();
    // Leaving the supplier box with a code shows that supplier's name and address.
    void Text1_LostFocus();

protected:
    struct Kind {
        QString objectName;
        QString heading;  // LbSec
        QString printCaption;
        bool isReturn = false;
    };
    explicit PurchaseViewerScreen(const Kind &kind);

    // Takes the member's viewer and starts it (the screen's load).
    void startViewer(frame::DocumentViewer *viewer);
    virtual void print() = 0;

    // The controls, kept to the screen and its members' viewers.
    QWidget *frm0 = nullptr;
    QLabel *LbSec = nullptr, *LbDate = nullptr, *LbTime = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QLineEdit *Text7 = nullptr;  // the card's reference; the return viewer has none
    frame::FlexGrid *DG1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QLabel *Label4 = nullptr;      // "Total Items : n"; the return viewer has none
    QProgressBar *PG = nullptr;    // the return viewer's, never used
    QPushButton *Command3 = nullptr, *Command1 = nullptr;

public:
    // What every member's viewer does alike: the boxes after a reset, the header and total of
    // a shown document, numbers formatted in the grid.
    void resetBoxes();
    void showHeader(const DocumentHeader &header, bool withDateAndReference);
    void showTotal(db::Money total);
    // Cells of a grid column as money with the given decimals (0: whole units).
    void formatColumn(int col, int decimals);

private:
    frame::DocumentViewer *m_viewer = nullptr;
};

}  // namespace purchasing
