#pragma once
// "Laboratory Extra": a visit's special-diagnostics reports, one tab each, and the pictures of
// its test sheets and films on the last tab: stored from a file, shown, printed and deleted.
//
// Opened from the menu on one tab of "SST"; the consultant's page opens it for reading only:
//   frame::OpenOptions o;  o.modal = true;  o.tab = 5;
//   frame::openScreen("frmLabExtra", o, {prNo, true});   // PR-number box locked; no search,
//                                                        // save, clear, add or delete
#include <array>

#include "frame/widgets/screen.h"
#include "laboratory/specialreportstore.h"
#include "laboratory/testimagestore.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmLabExtra : public frame::Screen {
    Q_OBJECT
public:
    explicit frmLabExtra(QWidget *parent = nullptr);

    // {PR number} loads that visit; {PR number, true} also locks the screen for reading.
    void LoadRecord(const QVariantList &arguments) override;

    // The visit last found (pid 0 before any).
    qint64 loadedPid() const { return m_pid; }
    QString loadedPrNo() const { return m_prNo; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls, named as the screen names them.
    QLineEdit *txtPRNo = nullptr;
    QPushButton *cmdSearch = nullptr;
    QLabel *lblParticulars = nullptr;
    QTabWidget *SST = nullptr;
    std::array<QPlainTextEdit *, DiagnosticCount> reportBoxes{};
    QLineEdit *txtDetails = nullptr;
    QLabel *lblSNO = nullptr;
    QCheckBox *chkShowAll = nullptr;
    frame::FlexGrid *grdImages = nullptr;
    QFrame *shpBorder = nullptr;
    QLabel *imgTest = nullptr;
    QPushButton *cmdAddImage = nullptr;
    QPushButton *cmdDeleteImage = nullptr;
    QPushButton *cmdPrintImage = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;
    // The search panel.
    QGroupBox *fraSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    frame::FlexGrid *grdSearch = nullptr;

    void buildControls();
    void Form_Load();
    // Every text box but the PR number emptied, buttons and boxes set by the rights.
    void resetControls();
    void applyStates();
    void txtPRNo_Change();
    void loadVisit(const QString &prNo);
    // After a refused save: the visit as stored, or the screen cleared when it is gone.
    void showStoredVisit(const QString &prNo);
    // The diagnostics whose reports this user writes.
    QList<Diagnostic> writable() const;
    void cmdSearch_Click();
    void fillSearch();
    void pickSearchRow();
    void hideSearch();
    void cmdSave_Click();
    void cmdClear_Click();
    void refreshImages();
    void grdImages_Click();
    void showPicture(const TestImageKey &key);
    void hidePicture();
    void cmdAddImage_Click();
    void cmdDeleteImage_Click();
    void cmdPrintImage_Click();
    // The key of the picture list's selected row; nothing without a data row or a serial.
    std::optional<TestImageKey> selectedImage() const;
    void showNextSerial();

    SpecialReportStore m_reports;
    TestImageStore m_images;
    qint64 m_pid = 0;
    QString m_prNo;
    frame::RecordRead m_read;  // the loaded visit's reports this user writes, as read
    bool m_readOnly = false;
};

}  // namespace laboratory
