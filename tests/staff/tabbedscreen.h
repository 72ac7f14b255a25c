#pragma once
// A staff screen of tabs (SST) opened modal on one of them, and the row of one of its grids that
// holds a record's key.
#include <QString>
#include <QTabWidget>
#include <QTest>

#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screenopen.h"
#include "support/screen.h"

namespace stafftest {

inline QWidget *openOnTab(const QString &screen, int tab) {
    frame::OpenOptions modal;
    modal.modal = true;
    QWidget *w = frame::openScreen(screen, modal);
    testsupport::child<QTabWidget>(w, "SST")->setCurrentIndex(tab);
    return w;
}

// Makes the grid's row whose keyColumn holds id the current one; fails the test when none does.
inline void selectRow(frame::FlexGrid *grid, int keyColumn, qint64 id) {
    for (int row = 1; row < grid->Rows(); ++row)
        if (grid->TextMatrix(row, keyColumn).toLongLong() == id) {
            grid->setRow(row);
            return;
        }
    QFAIL("no such row");
}

}  // namespace stafftest
