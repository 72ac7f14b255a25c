#pragma once
// The "Issue Points" tab of the particulars screen: the point boxes and the list of points.
#include "purchasing/screens/mastertab.h"

namespace purchasing {

class IssuePointTab : public MasterTab {
    Q_OBJECT
public:
    explicit IssuePointTab(QWidget *parent = nullptr);

    void ListIssuePoints();
    void fill() override { ListIssuePoints(); }
    MasterRecord record() const override;

protected:
    void showRecord(const MasterRecord &record) override;

private:
    friend class frmAdd;  // it sets the boxes' Enter order across the screen
    QLineEdit *Text12 = nullptr;  // code
    QLineEdit *Text11 = nullptr;  // name
    QLineEdit *Text25 = nullptr;  // remarks
    QPushButton *Command12 = nullptr;
};

}  // namespace purchasing
