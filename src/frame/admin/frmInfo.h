#pragma once
// The hospital's heading lines, logo and print-heading switches, and the database location.
#include <QHash>

#include "frame/data/recordread.h"
#include "frame/widgets/screen.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {

class UpDown;

// The chosen database file's folder as a network path of this workstation: "\\", the computer
// name, then the folder less its drive ("D:\Data\x.mdb" on PC1 gives "\\PC1\Data\"); a folder
// without a drive is kept whole after the computer name.
QString networkFolder(const QString &chosenFile, const QString &computerName);

class frmInfo : public Screen {
    Q_OBJECT
public:
    explicit frmInfo(QWidget *parent = nullptr);
    void Form_Load();
    void ClearAll();
    void LoadLogoPicture();
    void Command1_Click();
    void Command2_Click();
    void Command999_Click();
    void Text2_LostFocus();
    void Check_Click(QCheckBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSettings();
    bool refused(const std::optional<Refusal> &refusal);
    void writeLocation(const QString &location);

    // What the screen read of each setting before showing it, for its writes to compare.
    QList<RecordRead> m_headingRead;
    QHash<int, RecordRead> m_switchRead;  // by Info row: 1, 2, 5
    RecordRead m_logoRead;
    RecordRead m_locationRead;
    QString m_locationShown;

    QTabWidget *SST;
    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QGroupBox *Frame4;
    QLineEdit *Text4;
    QLineEdit *Text1;
    QLineEdit *Text5;
    QLineEdit *Text3;
    QLabel *pic1;
    QPushButton *Command2;
    QCheckBox *Check3;
    QCheckBox *Check4;
    QCheckBox *Check1;
    QLineEdit *Text11;
    UpDown *UpDown1;
    QLineEdit *Text2;
    QPushButton *Command999;
    QPushButton *Command1;
    QPushButton *Command3;
    QPushButton *Command4;
};

}  // namespace frame
