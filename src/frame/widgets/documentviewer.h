#pragma once
// The read-only viewer of saved documents, written once for every viewer screen (stock issue,
// issue return, consumption, purchase and purchase return, sale and sale return): one document
// at a time by its number; Up and Down step through the numbers, Enter shows a typed number, F4
// prints where the viewer has a Print button, F8 closes; a one-second timer keeps the clock and
// the highest number current, so that documents saved meanwhile on other desks can be reached.
//
// A member describes its queries, which come from its own model as statements, and hands over
// its controls (made with frame::Form under the names its screen gives them):
//
//   frame::DocumentViewerDescription d;
//   d.highestNumber = [] { return stores::IssueViews::issues().highestNumber(); };  // one value, Null: 0
//   d.lineCount = [](qint64 n) { ... };   // one value: the lines of document n
//   d.lines = [](qint64 n) { ... };       // the grid's rows, in line order
//   d.header = [](qint64 n) { ... };      // date, point id, point name (optional)
//   d.columns = {{"", 600}, {"", 2235}, {"", 8200, frame::AlignBottomLeft}, ...};  // after the hidden column
//   d.workTable = "TempIssue";            // this user's work rows emptied on each load (optional)
//
//   class IssueViewer : public frame::DocumentViewer {
//       void cleared() override;          // after ClearAll: buttons by rights
//       void showHeader(qint64 n) override;   // other header fields (supplier, patient, ...)
//   };
//   viewer = new IssueViewer(this, d, frame::DocumentViewerControls().number(Text2).point(Text1).date(Text3).grid(MSFG)
//                                         .count(lblCount).time(lblTime).today(lblDate).print(cmdPrint).exit(cmdExit));
//   viewer->start();                      // the screen's load
//
// The Print and Exit buttons keep the member's own handlers; F4 and F8 click them while enabled.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "frame/widgets/cellalignment.h"
#include "platform/db/statement.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {

class FlexGrid;
class Ticker;

struct DocumentViewerDescription {
    std::function<db::Statement()> highestNumber;
    std::function<db::Statement(qint64 number)> lineCount;
    std::function<db::Statement(qint64 number)> lines;
    std::function<db::Statement(qint64 number)> header;  // date, point id, point name
    QList<GridColumn> columns;  // widths and alignments of the line columns (captions from the query)
    QString workTable;
    int printKey = Qt::Key_F4;  // the key that clicks Print (the purchase-return viewer's is F6)
    bool numberSelectedOnFocus = true;  // the number box selects its text on focus (not the purchase-return viewer's)
};

// The controls a screen hands its viewer, each set by the part it plays; only the viewer reads
// them, so no other code reaches the screen's controls through them.
class DocumentViewerControls {
public:
    DocumentViewerControls &number(QLineEdit *box) { m_number = box; return *this; }  // digits only
    DocumentViewerControls &point(QLineEdit *box) { m_point = box; return *this; }
    DocumentViewerControls &date(QLineEdit *box) { m_date = box; return *this; }
    DocumentViewerControls &grid(FlexGrid *grid) { m_grid = grid; return *this; }
    DocumentViewerControls &count(QLabel *label) { m_count = label; return *this; }  // "Total Items : n"
    DocumentViewerControls &time(QLabel *label) { m_time = label; return *this; }
    DocumentViewerControls &today(QLabel *label) { m_today = label; return *this; }
    DocumentViewerControls &print(QPushButton *button) { m_print = button; return *this; }  // none on the consumption viewer
    DocumentViewerControls &exit(QPushButton *button) { m_exit = button; return *this; }

private:
    friend class DocumentViewer;

    QLineEdit *m_number = nullptr;
    QLineEdit *m_point = nullptr;
    QLineEdit *m_date = nullptr;
    FlexGrid *m_grid = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_time = nullptr;
    QLabel *m_today = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_exit = nullptr;
};

class DocumentViewer : public QObject {
    Q_OBJECT
public:
    DocumentViewer(QWidget *screen, DocumentViewerDescription description, const DocumentViewerControls &controls);
    ~DocumentViewer() override;

    // The highest document number known to the viewer (read at start and every second).
    qint64 highestNumber() const { return m_highest; }
    // The number in the number box, read as a count: one it cannot take is refused under the
    // handler guard (frame::RefusedEntry).
    qint64 shownNumber() const;

    // The screen's load: ClearAll, the header's date and time, the document ClearAll chose,
    // the highest number.
    void start();
    // Every box blank, the date today, the number box the highest number (0 when none).
    void ClearAll();
    // Shows document n (the grid emptied first; no lines: the grid stays empty).
    void LoadDocument(qint64 number);
    // Stepping, Enter and the timer; a member whose viewer steps or ticks otherwise overrides them.
    virtual void ShowPrevDocument();
    virtual void ShowNextDocument();
    // Key down in the number box; true when the key was taken.
    bool ViewerKeys(int key);
    // Enter in the number box: the typed number shown, or an empty screen with it.
    virtual void ShowTypedNumber();
    // The timer: clock and highest number.
    virtual void tick();

protected:
    // The number box shows n.
    void showNumber(qint64 number);
    // The clock shows the time now (a viewer without one: nothing).
    void showTime();
    // The header's date box, and its point box where the viewer has one.
    void showHeaderTexts(const QString &date, const QString &point);
    // After the grid was filled with document n's lines (a member formats its cells here).
    virtual void linesLoaded(qint64 number) { Q_UNUSED(number); }
    // After ClearAll (a member enables its buttons by rights here).
    virtual void cleared() {}
    // The header fields of document n: by default the date box and "<point>     <name>".
    virtual void showHeader(qint64 number);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 readHighest() const;
    void showCount();
    void emptyGrid();

    QWidget *m_screen;
    DocumentViewerDescription m_description;
    DocumentViewerControls m_controls;
    Ticker *m_timer = nullptr;
    qint64 m_highest = 0;
};

// The texts the viewers show: dates as "dd-MMM-yyyy", the point as "<id>     <name>".
QString viewerDate(const QVariant &date);
QString viewerPoint(const QVariant &id, const QVariant &name);

}  // namespace frame
