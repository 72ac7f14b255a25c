#pragma once
// How a screen opened by name is shown: inside the main window or as a modal window, whether
// a screen already open comes to the front, on which tab of its tab control "SST", with which tabs
// hidden and under which caption. An opener registered with the screen registry only makes
// the screen; openScreen shows it as the options say, then hands the caller's own arguments
// to the screen's LoadRecord.
//
//   frame::registerScreen<frmLabExtra>("frmLabExtra");
//   frame::OpenOptions o;  o.front = false;  o.tab = 3;
//   frame::openScreen("frmLabExtra", o, {testNo});   // tab 3, LoadRecord({testNo}); left where
//                                                    // it stands when it was already open
//
// The opener receives the options first in its argument list, the caller's arguments after
// them (arguments().mid(1)).
#include <QList>
#include <QString>
#include <QVariantList>

class QWidget;

namespace frame {

struct OpenOptions {
    bool modal = false;      // a window of its own that blocks the others while open
    // A screen shown again is brought to the front and made the active screen; false leaves
    // it where it stands. A newly opened screen always comes to the front: opened behind
    // another, it would look as if the command did nothing.
    bool front = true;
    bool maximized = false;  // fills the main window (the launcher)
    int tab = -1;            // current tab of "SST" after showing; -1 leaves it
    QList<int> shownTabs;    // tabs of "SST" made visible
    QList<int> hiddenTabs;   // tabs of "SST" hidden
    QString caption;         // window caption after showing; empty leaves it

    QVariantList arguments(const QVariantList &extra = {}) const;
    // The options of an argument list (defaults when the first argument carries none).
    static OpenOptions from(const QVariantList &arguments);
    bool operator==(const OpenOptions &) const = default;
};

// Shows the screen as the options say (inside the main window when there is one; a Screen
// that fills the main window always maximized) and returns it, in front and active when it is
// new. A screen already shown is shown again: brought to the front unless the options say
// not to; its tabs and caption are set again.
QWidget *presentScreen(QWidget *screen, const OpenOptions &options);
QWidget *presentScreen(QWidget *screen, const QVariantList &arguments);

// Opens a registered screen by name (a message when none is registered): makes it, presents
// it, tells a Screen it was presented and, when the caller passed arguments, gives them to
// its LoadRecord. Gives the screen shown.
QWidget *openScreen(const QString &name, const OpenOptions &options = {}, const QVariantList &arguments = {});

}  // namespace frame
