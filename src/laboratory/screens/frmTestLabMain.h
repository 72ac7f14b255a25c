#pragma once
// "Result Entry": the laboratory's working screen. One order at a time: its patient block and
// tests, a result typed per line and saved stepping to the next, remarks per test, which lines
// print, the order marked done, the result report opened; the tests announced to the
// laboratory counted on a timer and blinking while any wait.
#include "frame/widgets/screen.h"
#include "laboratory/resultentrystore.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class FlexGrid;
class Ticker;
}  // namespace frame

namespace laboratory {

class PhraseCompletion;

class frmTestLabMain : public frame::Screen {
    Q_OBJECT
public:
    explicit frmTestLabMain(QWidget *parent = nullptr);

    using frame::Screen::LoadRecord;
    // Opened with a laboratory number: that order loaded.
    void LoadRecord(const QVariantList &arguments) override;

    void LoadOrder(int labNo);
    void NumberNewLines(int labNo);
    void RefreshResultLines();
    void ShowLineDetails(const ResultLineKey &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A click on the background or a caption puts the lists opened over the screen away.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void wireControls();
    void Form_Load();
    void applyRights();
    int labNo() const;
    // Every part of the screen from order `n` as stored: the patient block, "Test Required:" and
    // the lines (new ones numbered first). The load, and whatever shows the order again after a
    // save or a refusal, go through it, so that no part lags behind the others.
    void showOrder(int n);
    ResultLineKey keyOfRow(int row) const;
    // The grid's row of the line, wherever its test's serial moved; 0 when the grid does not hold it.
    int rowOf(const ResultLineKey &key) const;
    void selectRow(int row);
    void selectLine(bool withRemarks);
    // Keeps what a save left as the test's read; a refused save is shown, with the lines as
    // stored. True when the save was made.
    bool keptSave(const frame::SaveOutcome<frame::RecordRead> &outcome, const ResultLineKey &key);
    void saveResult();
    void saveRemarks();
    void togglePrint(int row);
    void cmdSave_Click();
    void cmdReport_Click();
    void previousOrder();
    void nextOrder();
    void showSamples();
    void openSearch();
    void refillSearch();
    void pickSearchRow();
    void closeSearch();
    void showEarlierOrders();
    void showAlerts();
    void Timer1_Timer();

    ResultEntryStore m_store;
    TestReads m_reads;  // what each shown test's saves hold it to
    int m_newest = 0;
    int m_pid = 0;
    bool m_blinkRed = false;
    bool m_selecting = false;

    QLineEdit *txtLabNo = nullptr, *txtPRNo = nullptr, *txtPName = nullptr, *txtGenderAge = nullptr, *txtPhysician = nullptr,
              *txtRDate = nullptr, *txtDelDate = nullptr, *txtTests = nullptr, *txtResult = nullptr, *txtRemarks = nullptr, *txtFind = nullptr;
    QPushButton *cmdPrevious = nullptr, *cmdNext = nullptr, *cmdSamples = nullptr, *cmdSaveResult = nullptr, *cmdSaveRemarks = nullptr,
                *cmdSave = nullptr, *cmdReport = nullptr, *cmdClose = nullptr, *cmdSearch = nullptr, *cmdEarlier = nullptr;
    QLabel *lblNew = nullptr;
    frame::FlexGrid *grdLines = nullptr, *grdDetails = nullptr, *grdFind = nullptr, *grdEarlier = nullptr, *grdAlerts = nullptr,
                    *grdSamples = nullptr;
    QGroupBox *fraSearch = nullptr;
    QListWidget *lstPhrases = nullptr;
    PhraseCompletion *m_completion = nullptr;
    frame::Ticker *Timer1 = nullptr;
};

}  // namespace laboratory
