#pragma once
// Tab 5 of "Test Entry", "Report": the price list by layout, the price list grouped by report
// group, and the grouped list exported to a spreadsheet.
#include <QStringList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace laboratory {

struct TestEntryRights;

class PriceReportTab : public QWidget {
    Q_OBJECT
public:
    explicit PriceReportTab(QWidget *parent);

    void applyRights(const TestEntryRights &rights);
    // The group names, filled once as the screen loads.
    void fillGroupNames();

private:
    void cmdTypeReport_Click();
    void cmdHeadReport_Click();
    void cmdExport_Click();
    // The chosen group names; none chosen is refused with its message.
    std::optional<QStringList> chosenGroups();

    QCheckBox *chkA = nullptr;
    QCheckBox *chkB = nullptr;
    QCheckBox *chkC = nullptr;
    QCheckBox *chkD = nullptr;
    QPushButton *cmdTypeReport = nullptr;
    QListWidget *lstHeads = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *cmdHeadReport = nullptr;
    QPushButton *cmdExport = nullptr;
    QProgressBar *prgExport = nullptr;
    frame::FlexGrid *grdExport = nullptr;
};

}  // namespace laboratory
