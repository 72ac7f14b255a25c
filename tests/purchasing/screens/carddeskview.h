/*
 * Wraps a desk screen for tests: the constructor takes over the screen, looks up its controls by
 * object name and keeps plain pointers to them. Tests then type into and read those controls
 * directly, while lines() gives a small reader over the grid MSF and the desk's editing state. The
 * pointers belong to the screen's widget tree, so they are good for as long as the view holds the
 * screen.
 */
#pragma once
// The purchase and purchase return desks as their tests see them: every control found by the
// name the screen gives it, the lines read off the lines grid MSF, and whether a line is being
// edited from the desk. w->Text1 reads as the screen's Text1.
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "frame/widgets/documentdesk.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/gridview.h"
#include "frame/widgets/linesmodel.h"
#include "support/screen.h"

namespace purchasetest {

template <typename Screen>
class CardDeskView {
public:
    // The screen must not be null and must have built its controls already, because the look-ups
    // happen once, here; a control created later isn't picked up.
    explicit CardDeskView(std::unique_ptr<Screen> screen) : m_screen(std::move(screen)) {
        QWidget *w = m_screen.get();
        using testsupport::child;
        // Leaves null where a desk has no such box, so one view can serve screens with different
        // sets of fields. Check a box that not both desks have before using it.
        const auto edit = [w](const char *name) { return w->findChild<QLineEdit *>(QString::fromLatin1(name)); };
        for (auto [box, name] : std::initializer_list<std::pair<QLineEdit **, const char *>>{
                 {&Text1, "Text1"}, {&Text2, "Text2"}, {&Text3, "Text3"}, {&Text4, "Text4"}, {&Text5, "Text5"},
                 {&Text9, "Text9"}, {&Text10, "Text10"}, {&txtSno, "txtSno"}, {&txtCode, "txtCode"}, {&txtName, "txtName"},
                 {&txtBatch, "txtBatch"}, {&txtExpDate, "txtExpDate"}, {&txtRetail, "txtRetail"}, {&txtCdisc, "txtCdisc"},
                 {&txtTP, "txtTP"}, {&txtQty, "txtQty"}, {&txtBonus, "txtBonus"}, {&txtStax, "txtStax"}, {&txtDisc, "txtDisc"},
                 {&txtNet, "txtNet"}})
            *box = edit(name);
        // Label1_1 is the member's name alone; the widget is looked up as "Label1".
        for (auto [label, name] : std::initializer_list<std::pair<QLabel **, const char *>>{
                 {&LbSec, "LbSec"}, {&Label1_1, "Label1"}, {&Label3, "Label3"}, {&Label6, "Label6"}, {&Label9, "Label9"}})
            *label = child<QLabel>(w, QString::fromLatin1(name));
        for (auto [button, name] : std::initializer_list<std::pair<QPushButton **, const char *>>{
                 {&Command2, "Command2"}, {&Command3, "Command3"}, {&Command6, "Command6"}, {&Command7, "Command7"},
                 {&Command8, "Command8"}, {&Command9, "Command9"}})
            *button = child<QPushButton>(w, QString::fromLatin1(name));
        Option2 = child<QRadioButton>(w, QStringLiteral("Option2"));
        Frame2 = child<QGroupBox>(w, QStringLiteral("Frame2"));
        Frame4 = child<QGroupBox>(w, QStringLiteral("Frame4"));
        DG = child<frame::FlexGrid>(w, QStringLiteral("DG"));
        MSF = child<frame::GridView>(w, QStringLiteral("MSF"));
        DGp2 = child<frame::GridView>(w, QStringLiteral("DGp2"));
        DTP = w->findChild<QDateEdit *>(QStringLiteral("DTP"));  // none on the return desk
    }

    Screen *get() const { return m_screen.get(); }
    // Returns the view itself, so a view held by value is used with the same arrow as a pointer to
    // a screen.
    const CardDeskView *operator->() const { return this; }
    QString windowTitle() const { return m_screen->windowTitle(); }
    void show() const { m_screen->show(); }

    QLabel *SB1Panel(int panel) const { return testsupport::child<QLabel>(m_screen.get(), QStringLiteral("SB1Panel%1").arg(panel)); }
    QLabel *SB2Panel(int panel) const { return testsupport::child<QLabel>(m_screen.get(), QStringLiteral("SB2Panel%1").arg(panel)); }

    // The typed lines as the grid shows them.
    struct Lines {
        const CardDeskView *view;
        QString cell(int row, int col) const { return view->MSF->TextMatrix(row, col); }
        // Counts the lines in the model, not the grid's rows. MSF has to be showing a LinesModel,
        // since the cast result is used unchecked.
        int lineCount() const { return qobject_cast<frame::LinesModel *>(view->MSF->model())->lineCount(); }
        // An edited number of 0 means no line is being edited. The word template is needed because
        // the type of m_screen depends on Screen.
        bool editing() const { return view->m_screen->template findChild<frame::DocumentDesk *>()->editedNumber() != 0; }
    };
    // Sets the back pointer on each call, so it is right even after the view has been moved. A
    // pointer kept from before a move still leads to the old view.
    const Lines *lines() const {
        m_lines.view = this;
        return &m_lines;
    }

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text9 = nullptr,
              *Text10 = nullptr;
    QLineEdit *txtSno = nullptr, *txtCode = nullptr, *txtName = nullptr, *txtBatch = nullptr, *txtExpDate = nullptr,
              *txtRetail = nullptr, *txtCdisc = nullptr, *txtTP = nullptr, *txtQty = nullptr, *txtBonus = nullptr,
              *txtStax = nullptr, *txtDisc = nullptr, *txtNet = nullptr;
    QLabel *LbSec = nullptr, *Label1_1 = nullptr, *Label3 = nullptr, *Label6 = nullptr, *Label9 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr,
                *Command9 = nullptr;
    QRadioButton *Option2 = nullptr;
    QGroupBox *Frame2 = nullptr, *Frame4 = nullptr;
    frame::FlexGrid *DG = nullptr;
    frame::GridView *MSF = nullptr, *DGp2 = nullptr;
    QDateEdit *DTP = nullptr;

private:
    std::unique_ptr<Screen> m_screen;
    // Mutable because lines() is const yet has to fill in the back pointer; it is null until the
    // first call.
    mutable Lines m_lines{nullptr};
};

}  // namespace purchasetest
