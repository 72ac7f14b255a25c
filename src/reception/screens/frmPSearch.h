#pragma once
// The patient search shared by the registration and admission desks: lists visits newest
// first as the user types, and hands the chosen row back to the screen that opened it.
// The caller and what it searches for come as the screen's arguments:
//
//   frame::OpenOptions o;  o.modal = true;
//   frame::openScreen("frmPSearch", o, {SearchCallerRegistration, SearchModeNewEntry});
#include "frame/widgets/screen.h"
#include "reception/visitsearch.h"

class QLineEdit;
class QPushButton;

namespace frame {
class GridView;
class SearchRows;
}  // namespace frame

namespace reception {

class frmPSearch : public frame::Screen {
    Q_OBJECT
public:
    explicit frmPSearch(QWidget *parent = nullptr);

    // Arguments: the caller (1 registration, 2 admission) and the mode (1 new entry, 2 editing);
    // sets the boxes for them and runs the first search.
    void LoadRecord(const QVariantList &arguments) override;
    void SearchVisits();
    void WanButton1_Click();  // Insert
    void WanButton5_Click();  // Close

    FinderPurpose purpose() const { return m_purpose; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectHandlers();
    void search();

    FinderPurpose m_purpose = FinderPurpose::Editing;
    frame::SearchRows *m_rows = nullptr;

    // Controls, by their names on the screen.
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    frame::GridView *DgSr = nullptr;
    QPushButton *WanButton1 = nullptr, *WanButton5 = nullptr;
};

}  // namespace reception
