#pragma once
// The screen of the viewers of saved point documents: "Stock Issue View" (frmStockIssVw),
// "Stock Issue Return View" (frmIssueRetVw) and the laboratory's "Stock Consumed View"
// (frmConsVw). Each is this screen with its texts, its reads and its work table; the two
// stores viewers also print.
//
//   class frmStockIssVw : public PointViewerScreen {
//   public:
//       frmStockIssVw() : PointViewerScreen({.objectName = "frmStockIssVw", ...}) {}
//   };
//
// Everything that differs between them is data: texts, reads, columns, print title and right.
#include <QList>
#include <QString>
#include <optional>

#include "frame/core/rights.h"

#include "frame/widgets/documentviewer.h"
#include "frame/widgets/screen.h"
#include "stores/pointdocumentreads.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace stores {

struct PointViewerTexts {
    QString objectName;
    QString caption;  // the window's
    QString title;    // the heading label's
    PointDocumentReads reads;
    QString workTable;  // the entry screen's work rows, emptied on each load
    QList<frame::GridColumn> columns;
    // Printing (rptIssue) with its title; empty: the viewer has no Print button.
    QString printTitle;
    // The right that enables Print at each reset (and the number box too, when it gates it).
    std::optional<frame::Right> right;
    bool rightGatesNumber = false;
};

// The line columns of the issue and return viewers after the hidden counter: SNO, Code, Name,
// Batch (aligned as given), Qty.
QList<frame::GridColumn> issueViewColumns(Qt::Alignment batch);

class PointViewerScreen : public frame::Screen {
    Q_OBJECT
public:
    explicit PointViewerScreen(PointViewerTexts texts);

    // Prints the shown document on rptIssue under the viewer's title.
    void cmdPrint_Click();

private:
    // Controls, named as the screen names them.
    QLabel *lblTitle = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblTime = nullptr;
    QLineEdit *txtPoint = nullptr;
    QLineEdit *txtNo = nullptr;
    QLineEdit *txtDate = nullptr;
    frame::FlexGrid *MSFG = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;

    class Viewer;
    void applyRights();
    PointViewerTexts m_texts;
    frame::DocumentViewer *m_viewer = nullptr;
};

}  // namespace stores
