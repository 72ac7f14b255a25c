#pragma once
// The printing options of receipts and invoices, the laboratory's result heading, the stock
// point of three desks and where the consultant's prescription items come from.
#include "frame/data/settingsstore.h"
#include "frame/widgets/screen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace frame {

class UpDown;

class frmOptions : public Screen {
    Q_OBJECT
public:
    explicit frmOptions(QWidget *parent = nullptr);
    void Form_Load();
    void Command111_Click();

private:
    // A "Print Directly" box and the copies box, up-down and label it enables.
    struct CopyControls {
        QCheckBox *check;
        QLineEdit *copies;
        UpDown *upDown;
        QLabel *label;
    };
    CopyControls makeCopies(QWidget *page, const char *check, const QString &checkCaption, const char *text, const char *upDown,
                            const char *label, const QString &copiesCaption);
    static void enableCopies(const CopyControls &c);
    void showOptions();

    QList<RecordRead> m_read;           // the options as read before they were shown
    SettingsStore::PrintOptions m_shown; // and as shown

    QTabWidget *SST;
    QGroupBox *FrmMn;
    CopyControls m_labReceipt;   // Check1, Text3
    CopyControls m_diagnostic;   // Check2, Text4
    CopyControls m_sale;         // Check4, Text1
    CopyControls m_return;       // Check5, Text2
    QCheckBox *Check3;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QComboBox *Combo1;
    QComboBox *Combo2;
    QComboBox *Combo3;
    QPushButton *Command111;
    QPushButton *Command555;
};

}  // namespace frame
