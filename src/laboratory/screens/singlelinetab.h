#pragma once
// Tab 1 of "Test Entry", "Snigle Line Test": a test of one heading and one result line
// (layouts C and D), saved whole in one go.
#include <QWidget>

#include "laboratory/cataloguestore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace laboratory {

class frmTestEntry;
struct TestEntryRights;

class SingleLineTab : public QWidget {
    Q_OBJECT
public:
    SingleLineTab(frmTestEntry &screen, QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    void reset(qint64 nextSno);
    void LoadSingleLineTest(const QString &code);
    void focusCode();
    // The first group chosen (none when there is none).
    void resetGroup();
    // The group list as stored now, the chosen group kept.
    void refillGroups();
    void setCode(const QString &code);
    void txtCode2_Enter();
    // After another tab of the screen wrote the test of that code: when it is the test loaded
    // here, its reads taken again and what that write changed shown (what was typed in the other
    // boxes stays); the tab's test boxes emptied when the test is gone.
    void retake(const QString &code);

private:
    void cmdSave2_Click();
    void clearTest();

    frmTestEntry &m_screen;
    CatalogueStore m_store;
    QString m_code;  // the test shown
    frame::RecordRead m_read, m_lineRead;  // what the save holds it and its line to
    QLineEdit *txtCode2 = nullptr;
    QLineEdit *txtName2 = nullptr;
    QLineEdit *txtUnit = nullptr;
    QLineEdit *txtResult = nullptr;
    QLineEdit *txtPrice2 = nullptr;
    QComboBox *cmbHead2 = nullptr;
    QLineEdit *txtRange = nullptr;
    QComboBox *cmbType2 = nullptr;
    QLineEdit *txtAcc2 = nullptr;
    QLabel *lblSNo2 = nullptr;
    QPushButton *cmdSave2 = nullptr;
    QPushButton *cmdClear2 = nullptr;
};

}  // namespace laboratory
