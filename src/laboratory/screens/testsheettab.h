#pragma once
// Tab 0 of "Test Entry", "Single Page Test": a multi-heading test's basics, its headings and
// the lines of the chosen heading, each grid written row by row, the four moves and the range
// editor.
#include <QWidget>

#include "laboratory/cataloguestore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace laboratory {

class frmTestEntry;
class SheetGrid;
struct TestEntryRights;

class TestSheetTab : public QWidget {
    Q_OBJECT
public:
    TestSheetTab(frmTestEntry &screen, QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    // The tab's part of ClearAll.
    void reset(qint64 nextSno);
    void LoadMultiTest(const QString &code);
    void LoadHeadings(const QString &code);
    void LoadLines(const QString &code, qint64 heading);
    void focusCode();
    void setCode(const QString &code);
    void txtCode_Enter();

    // The group list as stored now, the chosen group kept.
    void refillGroups();
    // After another tab of the screen wrote the test of that code: when it is the test loaded
    // here, its reads taken again and what that write changed shown (what was typed in the other
    // boxes stays); the tab cleared when the test is gone.
    void retake(const QString &code);

    qint64 currentHeading() const { return m_heading; }
    qint64 currentLine() const { return m_line; }

private:
    void build();
    void cmdSave_Click();
    void cmdClear_Click();
    void forgetTest();
    // The test's boxes emptied and no test loaded, the next number shown.
    void clearTest();
    void cmdHUp_Click() { moveHeading(-1); }
    void cmdHDown_Click() { moveHeading(1); }
    void cmdLUp_Click() { moveLine(-1); }
    void cmdLDown_Click() { moveLine(1); }
    void moveHeading(int step);
    void moveLine(int step);
    void headingRowChange();
    void readCurrentLine();
    void writeHeadingRow(int row);
    void writeLineRow(int row);
    // A save refused: shown as the screen shows a test's refusals, for `code` (else the test
    // loaded).
    void showStored(const frame::Refusal &refused, const QString &code = {});
    void openRangeEditor();
    void closeRangeEditor();
    bool eventFilter(QObject *watched, QEvent *event) override;

    frmTestEntry &m_screen;
    CatalogueStore m_store;
    QString m_code;      // the test loaded on the tab
    // What the saves hold the test, its headings and the shown heading's lines to.
    frame::RecordRead m_read, m_headingsRead, m_linesRead;
    qint64 m_heading = 0;
    qint64 m_line = 0;
    bool m_canSave = false;
    bool m_canEdit = false;

    QLineEdit *txtCode = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtPrice = nullptr;
    QComboBox *cmbHead = nullptr;
    QComboBox *cmbType = nullptr;
    QLineEdit *txtAcc = nullptr;
    QLabel *lblSNo = nullptr;
    SheetGrid *grdHeadings = nullptr;
    SheetGrid *grdLines = nullptr;
    QPlainTextEdit *txtRangeEditor = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdHUp = nullptr;
    QPushButton *cmdHDown = nullptr;
    QPushButton *cmdLUp = nullptr;
    QPushButton *cmdLDown = nullptr;
};

}  // namespace laboratory
