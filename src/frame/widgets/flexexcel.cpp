/*
 * Exports a grid to a new spreadsheet file and opens it, and offers two helpers for tab-joined row
 * texts. FlexExcel() copies the grid with gridTable(), gets an unused file name from exportPath()
 * and hands both to the sheet writer, whose callback moves the progress bar. Failures in these
 * steps arrive as spreadsheet::Error and end in one message. FlexGet() joins a row's cells, and
 * ParseLine() can pick one field out of such a text.
 */
#include "frame/widgets/flexexcel.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QUrl>

#include "frame/core/localfiles.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/screen.h"
#include "platform/ui/clock.h"
#include "platform/ui/ui.h"

namespace frame {

QString FlexGet(const FlexGrid *grid, int row) {
    // With no current row, Row() is 0 and the result is the header texts.
    if (row < 1) row = grid->Row();
    QStringList cells;
    cells.reserve(grid->Cols());
    for (int c = 0; c < grid->Cols(); ++c) cells.append(grid->TextMatrix(row, c));
    return cells.join(u'\t');
}

QString ParseLine(const QString &text, const QString &delimiter, int n) {
    if (n < 1) return {};
    // An empty delimiter is handled apart because split() would cut the text between all its
    // characters.
    if (delimiter.isEmpty()) return n == 1 ? text : QString();
    // Empty fields count: field 3 of "a,,c" at a comma is "c". value() gives an empty string past
    // the last field.
    return text.split(delimiter).value(n - 1);
}

namespace {

// Only the horizontal flags matter; an alignment with none of the three becomes General.
spreadsheet::Align sheetAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignLeft) return spreadsheet::Align::Left;
    if (alignment & Qt::AlignHCenter) return spreadsheet::Align::Center;
    if (alignment & Qt::AlignRight) return spreadsheet::Align::Right;
    return spreadsheet::Align::General;
}

// Each cell is taken from its own grid cell: a tab inside a text stays in its cell instead of
// pushing the rest of the row one column to the right.
spreadsheet::Table gridTable(const FlexGrid *grid) {
    spreadsheet::Table table;
    // Hidden columns are copied too, the counter column among them, since the width is not looked
    // at.
    for (int c = 0; c < grid->Cols(); ++c) {
        table.header.append(grid->TextMatrix(0, c));
        table.alignments.append(sheetAlignment(grid->ColAlignment(c)));
    }
    table.rows.reserve(grid->Rows() - 1);
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        cells.reserve(grid->Cols());
        for (int c = 0; c < grid->Cols(); ++c) cells.append(grid->TextMatrix(r, c));
        table.rows.append(std::move(cells));
    }
    return table;
}

// Starts at the widget itself and goes outwards; a Screen without an object name is passed over in
// favour of one further out.
QString screenName(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (qobject_cast<const Screen *>(w) && !w->objectName().isEmpty()) return w->objectName();
    return QStringLiteral("Export");
}

// A new file name in the export folder; a second export within the same second gets a suffix.
QString exportPath(const QWidget *grid) {
    const QString folder = localFilePath(ExportFolder);
    // mkpath() also succeeds when the folder already exists. The error type matches the writer's,
    // so FlexExcel() reports both in the same way.
    if (!QDir().mkpath(folder))
        throw spreadsheet::Error(75, QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder)));
    const QString stem = screenName(grid) + u'-' + ui::Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = QDir(folder).filePath(stem + QStringLiteral(".xlsx"));
    // Tries the stem with -2, then -3 and so on until no file has that name.
    for (int k = 2; QFileInfo::exists(path); ++k) path = QDir(folder).filePath(QStringLiteral("%1-%2.xlsx").arg(stem).arg(k));
    return path;
}

}  // namespace

QString FlexExcel(FlexGrid *grid, QProgressBar *progress, spreadsheet::BorderWeight dataBorder) {
    // The header's cells count too: 10 data rows in 5 columns give 11 * 5 = 55 steps.
    progress->setMaximum(grid->Rows() * grid->Cols());
    progress->setValue(0);
    progress->setVisible(true);
    // Called before each return below, so the bar does not stay on the screen.
    const auto done = [progress] { progress->setVisible(false); };

    if (grid->Rows() < 2) {
        ui::message(QStringLiteral("Zero records to export"), QString(), ui::Icon::Critical);
        done();
        return {};
    }
    QString path;
    try {
        spreadsheet::Table table = gridTable(grid);
        table.dataBorder = dataBorder;
        path = exportPath(grid);
        int written = 0;
        spreadsheet::write(path, table, [&] { progress->setValue(++written); });
    } catch (const spreadsheet::Error &e) {
        done();
        ui::message(e.text(), QString::number(e.number()), ui::Icon::Critical);
        return {};
    }
    done();
    // The file is already written at this point, so a failure to open it only brings a message and
    // the path is still returned.
    if (!ui::openUrl(QUrl::fromLocalFile(path)))
        ui::message(QStringLiteral("No program opens spreadsheet files on this computer. The export is saved as %1")
                        .arg(QDir::toNativeSeparators(path)),
                    QString(), ui::Icon::Information);
    return path;
}

}  // namespace frame
