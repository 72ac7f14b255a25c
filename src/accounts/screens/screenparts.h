#pragma once
// Pieces the accounts screens build alike.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"

namespace accounts {

// The large centred heading at the top of an accounts screen.
inline QLabel *screenHeading(frame::Form &form, const QString &name, const QString &text) { return form.heading(name, text); }

// A grid that lists rows to choose from: whole rows selected, nothing typed into it.
inline frame::FlexGrid *listGrid(frame::Form &form, const QString &name, const QString &caption) { return form.listGrid(name, caption); }

// The screen's body centred between two stretches, as every accounts screen stands.
inline void centreBody(QWidget *screen, QWidget *body) {
    auto *outer = new QHBoxLayout(screen);
    outer->addStretch();
    outer->addWidget(body, 20);
    outer->addStretch();
}

// A body of tabs with the close button beneath them, centred on the screen.
inline void tabsOverClose(QWidget *screen, QWidget *body, QTabWidget *tabs, QPushButton *close) {
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->addWidget(tabs, 1);
    bodyLayout->addLayout(frame::Form::buttonRow({close}));
    centreBody(screen, body);
}

}  // namespace accounts
