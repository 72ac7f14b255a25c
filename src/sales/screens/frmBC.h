#pragma once
// "Bar Code Generator": price labels of up to three items, one, two or three to a row. The
// settings (heading, ticks, labels per row) are kept as they are clicked; the labels are
// written into this workstation's General rows and printed (PriceLabels, model).
#include <QList>

#include "frame/widgets/screen.h"
#include "sales/pricelabels.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace frame {
class FlexGrid;
}

namespace sales {

class BarcodePreview;

class frmBC : public frame::Screen {
    Q_OBJECT
public:
    explicit frmBC(QWidget *parent = nullptr);

    // One item slot's controls.
    struct Slot {
        QLineEdit *code = nullptr;
        QLabel *name = nullptr;
        BarcodePreview *preview = nullptr;
        QLabel *caption = nullptr;
        QLineEdit *copies = nullptr;
        QToolButton *up = nullptr, *down = nullptr;  // UpDown
    };
    const Slot &slot(int s) const { return m_slots[s]; }  // 0, 1, 2
    int searchingSlot() const { return m_searching; }

    void Command3_Click();  // Print
    void search(int slot);
    void MSG_Pick();

    QWidget *Frm1 = nullptr;
    QLineEdit *Text3 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame6 = nullptr, *Frame3 = nullptr;
    QRadioButton *Option4 = nullptr, *Option5 = nullptr, *Option6 = nullptr;
    QPushButton *Command3 = nullptr, *Command1 = nullptr;
    frame::FlexGrid *MSG = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void codeChanged(int slot);
    int perRow() const;

    QList<Slot> m_slots;
    int m_searching = -1;
};

}  // namespace sales
