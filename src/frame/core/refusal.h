#pragma once
// Why a save (or a delete) wrote nothing, as the desk shows it: the critical box's text and
// title, the box to go back to, and the line of the document it is about.
//
//   if (const frame::Refusal *refused = outcome.refusal()) {
//       ui::message(refused->text, refused->title, ui::Icon::Critical);
//       if (QWidget *box = findChild<QWidget *>(refused->field)) box->setFocus();
//   }
#include <QString>

namespace frame {

// What another desk did meanwhile that a refusal is about, so that the screen knows what to show
// after it: nothing (a rule of the save itself); the record it shows changed, closed (discharged,
// settled, a month closed) or gone; or a record it names (a title, item, point) gone.
enum class Meanwhile { Nothing, Changed, Closed, Gone, NamedGone };

struct Refusal {
    QString field;   // objectName of the box the focus goes back to; empty: the desk keeps its focus
    QString text;
    QString title;
    int line = -1;   // index into the document's lines (first typed is 0); -1: the whole document
    Meanwhile meanwhile = Meanwhile::Nothing;

    bool operator==(const Refusal &) const = default;
};

}  // namespace frame
