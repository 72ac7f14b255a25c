#pragma once
// The entry screen of a document that moves stock between the main store and a point: the stock
// issue (frmStockIssue) and the issue return (frmIssueRet). Both have the same layout, buttons,
// keys, reset, restore, save and print, on the shared item-entry grid; a member gives its texts
// as data and its item look-ups, line checks and save as overrides.
//
//   class frmIssueRet : public PointEntryScreen {
//       bool lineChecked() override;                      // the member's line checks
//       frame::SaveOutcome<stores::SavedVoucher> saveVoucher(const PointVoucher &, const frame::SaveContext &) override;
//       ...
//   };
#include <QString>
#include <functional>

#include "frame/core/rights.h"
#include "frame/core/saveoutcome.h"
#include "frame/ledger/savecontext.h"
#include "frame/widgets/itementrygrid.h"
#include "frame/widgets/screen.h"
#include "reports/frame/reportrequest.h"
#include "stores/pointvoucher.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace frame {
class FlexGrid;
}

namespace stores {

struct PointEntryTexts {
    QString objectName;
    QString caption;       // the window's
    QString title;         // the heading label's
    QString pointCaption;  // "Issued To:", "Returned From :"
    QString headerTable;   // IssueM: its number column gives the expected number
    QString numberColumn;  // IssNo, also the grid's hidden last column
    QString workTable;     // TempIssue
    QString nameTable;     // ShowItemName reads here
    QString notFound;      // the "New Item" box's text
    frame::Right saveRight;
    bool printNeedsRight = true;  // false: Print is always enabled
    bool clock = true;            // the time label ticks
    // The grid's look-ups (frame::ItemEntryDescription).
    std::function<db::Statement(const QString &)> itemQuery;
    std::function<db::Statement(const QString &)> searchQuery;
    std::function<db::Statement(const QString &)> sameGroupQuery{};
};

class PointEntryScreen : public frame::Screen {
    Q_OBJECT
public:
    explicit PointEntryScreen(PointEntryTexts texts);

    frame::ItemEntryGrid *lines() const;

    QLabel *lblTitle = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblTime = nullptr;
    QComboBox *Combo1 = nullptr;   // the point list
    QLineEdit *txtIssNo = nullptr; // "Issue #": the expected number, then the saved one
    QLineEdit *txtDate = nullptr;
    QLabel *lblStatus = nullptr;   // "S" green, "N" red
    QLineEdit *txtSno = nullptr;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtBatch = nullptr;
    QLineEdit *txtQty = nullptr;
    frame::FlexGrid *MSFG = nullptr;
    QGroupBox *Frame4 = nullptr;   // the search frame
    QLineEdit *Text6 = nullptr;    // its "Name:" box
    frame::FlexGrid *DGp2 = nullptr;
    QLabel *lblRetail = nullptr;
    QLabel *lblQty = nullptr;
    QList<QLabel *> panels;        // the status bar's seven panels
    QLabel *lblTotal = nullptr;    // the count beside "Total Items:"
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdRestore = nullptr;
    QPushButton *cmdExit = nullptr;

    void ClearAll();
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdClear_Click();
    void cmdRestore_Click();

    // The point chosen in the list (0 when none).
    int point() const;

protected:
    // The member's part of each step.
    virtual void itemChosen(const frame::ItemPick &item) = 0;
    virtual void showItemInformation(const QString &code) = 0;
    // The line checks after the duplicate test; false stops the line (the member has shown why).
    virtual bool lineChecked() = 0;
    virtual void lineTaken() {}
    virtual frame::SaveOutcome<SavedVoucher> saveVoucher(const PointVoucher &voucher, const frame::SaveContext &context) = 0;
    virtual reports::ReportRequest printRequest(qint64 number, const QString &pointEntry, const QString &date) = 0;

    // The checks both members end with: the packs against what the batch holds ("Less Qty"),
    // packs typed at all, Save still enabled, the item known ("No Item found"). False stops the
    // line with the box focused.
    bool packsChecked(qint64 available, bool itemKnown);
    // The seven panels blanked, or filled from the start with the texts given.
    void showPanels(const QStringList &texts = {});
    void showStatus(bool saved);
    const PointEntryTexts &texts() const { return m_texts; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Lines;
    void build();
    void wire();
    void applyRights();
    PointVoucher typedVoucher() const;
    void refuse(const frame::Refusal &refusal);

    PointEntryTexts m_texts;
    Lines *m_lines = nullptr;
};

}  // namespace stores
