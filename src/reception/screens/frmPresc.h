#pragma once
// The prescription setting lists: medicines, timing phrases, prevention and advice phrases,
// one editor each on the tabs of SST.
#include "frame/widgets/screen.h"

class QPushButton;
class QTabWidget;

namespace reception {

class PhraseEditor;

class frmPresc : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPresc(QWidget *parent = nullptr);

    void ClearAll();
    void WanButton5_Click();  // Close

private:
    QTabWidget *SST = nullptr;
    QList<PhraseEditor *> m_editors;
    QPushButton *WanButton2 = nullptr;
    QPushButton *WanButton5 = nullptr;
};

}  // namespace reception
