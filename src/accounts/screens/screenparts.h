#pragma once
// Pieces the accounts screens build alike.
#include <QLabel>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"

namespace accounts {

// The large centred heading at the top of an accounts screen.
inline QLabel *screenHeading(frame::Form &form, const QString &name, const QString &text) { return form.heading(name, text); }

// A grid that lists rows to choose from: whole rows selected, nothing typed into it.
inline frame::FlexGrid *listGrid(frame::Form &form, const QString &name, const QString &caption) { return form.listGrid(name, caption); }

}  // namespace accounts
