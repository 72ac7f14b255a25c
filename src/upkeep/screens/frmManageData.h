#pragma once
// "Manage database": a direct line to the database for the holder of the right to empty it
// (what is typed runs as it stands), and the one-time import of the card medicine master.
#include <functional>

#include "frame/widgets/screen.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace upkeep {

class frmManageData : public frame::Screen {
    Q_OBJECT
public:
    explicit frmManageData(QWidget *parent = nullptr);
    void presented() override;

    void Label1_DblClick();
    void WanButton1_Click();  // Show
    void WanButton2_Click();  // Execute
    void WanButton4_Click();  // Close
    void Import_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs the typed text; false (after the "Error" box) when it failed.
    bool runTyped(const std::function<void(const QString &)> &work);

    QLabel *Label1;
    QPlainTextEdit *Text1;
    frame::FlexGrid *MSFG;
    QPushButton *WanButton1;
    QPushButton *WanButton2;
    QPushButton *WanButton4;
    QPushButton *Import;
};

}  // namespace upkeep
