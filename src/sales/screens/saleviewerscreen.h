#pragma once
// The screen both sale viewers share: "Invoice View" over saved invoices (frmInvVw) and
// "Invoice Return View" over saved returns (frmInvRVw). Header, lines, totals and profits of
// one document at a time, stepped with Up and Down, reprinted with F4. They write nothing: the
// counter's unsaved lines on this desk stay where they are.
#include "frame/widgets/documentviewer.h"
#include "frame/widgets/screen.h"
#include "sales/saleviews.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class SaleViewerScreen : public frame::Screen {
    Q_OBJECT
public:
    // The patient kind of the document shown last (PHistory.admType of its own PR number).
    int patientKind() const { return m_kind; }

    void Command3_Click();
    void Command4_Click();

protected:
    explicit SaleViewerScreen(ViewedDocument document);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Viewer;
    friend class Viewer;
    void buildControls();
    void cleared();
    void showHeader(qint64 number);
    void linesLoaded(qint64 number);
    void showTypedNumber();
    void showLineProfit();

    ViewedDocument m_document;
    frame::DocumentViewer *m_viewer = nullptr;
    int m_kind = 0;

    QWidget *fram0 = nullptr;
    QLabel *LbTitle = nullptr, *LbSec = nullptr, *LbDate = nullptr, *LbTime = nullptr;
    QLineEdit *Text4 = nullptr, *Text3 = nullptr, *Text5 = nullptr, *Text1 = nullptr, *Text2 = nullptr, *Text12 = nullptr,
              *Text9 = nullptr;
    QLabel *Label7 = nullptr, *Image2 = nullptr;
    frame::FlexGrid *DG1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label16 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLineEdit *Text10 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;  // invoices only
    QLineEdit *Text14 = nullptr, *Text11 = nullptr;       // invoices only
    QPushButton *Command3 = nullptr, *Command1 = nullptr;
    QPushButton *Command4 = nullptr;  // invoices only
};

}  // namespace sales
