#pragma once
// The printer queue: the installed printers, the user's queue, and the choice of the
// current printer (which also becomes the desktop's default printer).
#include "frame/widgets/screen.h"

class QListWidget;
class QTableWidget;
class QPushButton;
class QFrame;

namespace frame {

class frmPrinter : public Screen {
    Q_OBJECT
public:
    explicit frmPrinter(QWidget *parent = nullptr);

    void Form_Load();
    void Command4_Click();  // Add >>
    void Command5_Click();  // << Remove
    void Command6_Click();  // Set Selected as Default
    void Command7_Click();  // Close

private:
    void FillQueue();
    int selectedRow() const;

    QFrame *FrmMn = nullptr;
    QListWidget *List1 = nullptr;
    QTableWidget *MSDP = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
};

// Adds the printer queue to the screen registry.
void registerPrinterScreens();

}  // namespace frame
