#pragma once
// The layout shared by the stock issue (frmStockIssue) and the issue return (frmIssueRet): a
// heading with the date and clock, the point, number and date boxes with the saved state, the
// entry row, the lines grid, the search frame, the item's retail and packs, seven batch panels,
// the line count and the buttons. Each control keeps the name its screen gives it; the members
// say what they hold. The screen builds the form and hands it to its policy; only the policy
// (PointVoucherPolicy, a friend) reaches the controls, and gives its documents the few they use.
#include <QList>
#include <QString>

#include "frame/core/rights.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class GridView;
class Screen;
}  // namespace frame

namespace stores {

// What differs between the two screens' looks and rights.
struct PointVoucherTexts {
    QString objectName;
    QString caption;       // the window's
    QString title;         // the heading label's
    QString pointCaption;  // "Issued To:", "Returned From :"
    QString notFound;      // the "New Item" box's text
    frame::Right saveRight;
    bool printNeedsRight = true;  // false: Print is always enabled
    bool clock = true;            // the time label ticks
    QString numberCaption = QStringLiteral("Issue #");
    // Asked before Restore Unsaved replaces unsaved lines.
    QString restoreQuestion = QStringLiteral("The current Purch Return is not saved. Do you want to load unsaved Purchase?");
    bool printButton = true;      // false: no Print button, F4 only saves
    bool looseUnits = false;      // the lines take loose units beside the packs (txtUnits)
};

class PointVoucherPolicy;

class PointVoucherForm {
public:
    // Makes the controls on the screen and lays them out.
    void build(frame::Screen *screen, const PointVoucherTexts &texts);

private:
    friend class PointVoucherPolicy;

    QLabel *title = nullptr;          // lblTitle
    QLabel *today = nullptr;          // lblDate
    QLabel *time = nullptr;           // lblTime
    QComboBox *point = nullptr;       // Combo1
    QLineEdit *number = nullptr;      // txtIssNo: the expected number, then the saved one
    QLineEdit *date = nullptr;        // txtDate
    QLabel *savedState = nullptr;     // lblStatus: "S" green, "N" red
    QLineEdit *lineNumber = nullptr;  // txtSno
    QLineEdit *code = nullptr;        // txtCode
    QLineEdit *name = nullptr;        // txtName
    QLineEdit *batch = nullptr;       // txtBatch
    QLineEdit *packs = nullptr;       // txtQty
    QLineEdit *units = nullptr;       // txtUnits: loose units, on documents that take them
    frame::GridView *lines = nullptr; // MSFG
    QGroupBox *searchFrame = nullptr; // Frame4
    QLineEdit *searchText = nullptr;  // Text6
    frame::GridView *searchResult = nullptr;  // DGp2
    QLabel *retail = nullptr;         // lblRetail
    QLabel *stockPacks = nullptr;     // lblQty
    QList<QLabel *> batchPanels;      // Panel1 to Panel7
    QLabel *lineCount = nullptr;      // lblTotal, beside "Total Items:"
    QPushButton *save = nullptr;      // cmdSave
    QPushButton *print = nullptr;     // cmdPrint
    QPushButton *clear = nullptr;     // cmdClear
    QPushButton *restore = nullptr;   // cmdRestore
    QPushButton *exit = nullptr;      // cmdExit
};

}  // namespace stores
