#pragma once
// "Test Report": the laboratory's printing desk. One order is brought up by its laboratory
// number or its PR number; its printable tests are listed (all, or those never printed) with
// the patient's particulars, reordered in the catalogue, and printed on the result card of
// each test's layout. Previous and next step through the orders up to the newest one, read
// every four seconds.
//
// Callers open it by name: frame::openScreen("frmTestRep", {}, {labNo}) with an int laboratory
// number loads that order; {prNo} with a QString PR number loads the visit's first order;
// {prNo, true} does so and restricts the desk to that patient (the consultant's page).
#include <QDate>

#include "frame/widgets/screen.h"
#include "laboratory/testreportstore.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace frame {
class FlexGrid;
class Ticker;
}  // namespace frame

namespace laboratory {

class frmTestRep : public frame::Screen {
    Q_OBJECT
public:
    explicit frmTestRep(QWidget *parent = nullptr);

    void LoadRecord(const QVariantList &arguments) override;

    // Loads the order of that laboratory number under the chosen filter.
    void LoadData233(qint64 labNo);
    // The number box's and the PR-number box's key handlers (character codes, 13 Enter).
    void Text1_KeyPress(int &keyAscii);
    void Text2_KeyPress(int &keyAscii);
    // The consultant's page: this patient only, until the desk is closed.
    void restrictToPatient();
    bool isRestricted() const { return m_restricted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, named as the screen names them.
    QLineEdit *Text1 = nullptr;         // laboratory number
    QLineEdit *Text2 = nullptr;         // PR number
    QLabel *lblPID = nullptr;
    QLabel *lblPatient = nullptr;
    QLabel *lblPhysician = nullptr;
    QLabel *lblDate1 = nullptr;
    QLabel *lblDate2 = nullptr;
    QLabel *lblTests = nullptr;         // "Test Required:"
    QLabel *lblReports = nullptr;       // "Reports : "
    QLabel *lblSpecimen = nullptr;
    QRadioButton *Option1 = nullptr;    // "Show All"
    QRadioButton *Option2 = nullptr;    // "Show New Only"
    frame::FlexGrid *MSF1 = nullptr;    // the order's tests
    QPushButton *cmdReport = nullptr;
    QPushButton *cmdPrev = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdUp = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdClose = nullptr;
    QGroupBox *fraSearch = nullptr;
    QLineEdit *Text3 = nullptr;         // search text
    frame::FlexGrid *MSF2 = nullptr;    // visits with orders
    frame::Ticker *Timer1 = nullptr;

    void buildControls();
    void connectHandlers();
    void Form_Load();
    void Timer1_Timer();
    void reloadBox();
    void setTestGridLayout();
    void showHeader(const OrderHeader &order);
    ListedTest listedAt(int row) const;
    void cmdReport_Click();
    void cmdPrev_Click();
    void cmdNext_Click();
    void moveTest(int step);
    void cmdSearch_Click();
    void fillSearch();
    void pickSearchRow();
    void hideSearch();
    qint64 boxNumber() const;

    TestReportStore m_store;
    frame::RecordRead m_places;  // the listing places of the order shown, as a move holds them
    qint64 m_newest = 0;
    QDate m_loadedOn;
    bool m_restricted = false;
};

}  // namespace laboratory
