#pragma once
// The failure convention every database-using handler follows, written once:
// a lost connection reopens it and ends quietly (the user repeats the action; a screen's
// load runs its set-up once more; a field handler puts the focus back on its field);
// any other error shows its text in a critical box titled "Error" (or the handler's own title);
// a box read by its kind that refuses (frame::RefusedEntry, boxkinds.h) shows its refusal and
// takes the focus back.
//
//   void frmX::Command1_Click() { frame::guard([&] { ...work... }); }
//   void frmLogin2::Command1_Click() { frame::guard([&] { ...work... }, "Login Error"); }
//   void frmX::Form_Load()      { frame::guardLoad([&] { SetUp(); }); }
//   void frmX::Text1_KeyPress() { frame::guardField(Text1, [&] { ... }); }
#include <QString>
#include <functional>

class QWidget;

namespace frame {

// Each returns true when the work ran to its end.
bool guard(const std::function<void()> &work, const QString &errorTitle = QStringLiteral("Error"));
bool guardLoad(const std::function<void()> &setUp);
bool guardField(QWidget *field, const std::function<void()> &work);

}  // namespace frame
