#pragma once
// A bar chart bound to rows: the first column labels the categories, each further column is
// one series, or, switched with "Rows <> Columns", each row is one series over the columns.
// The first series' colour is kept across redraws; snapshot() is what the printed reports
// carry as their picture.
//
//   chart->setRows(frame::readRowSet(store.testsChart(criteria)));
//   chart->setSeriesColour(0, QColor(0, 0, 0));
//   chart->swapRowsColumns();
#include <QColor>
#include <QImage>
#include <QMap>
#include <QWidget>

#include "frame/data/rowset.h"

class QChartView;
class QPushButton;

namespace laboratory {

class TestChart : public QWidget {
    Q_OBJECT
public:
    // name: the chart view's objectName; the button is "<name>Swap", captioned "Rows <> Columns".
    explicit TestChart(const QString &name, QWidget *parent = nullptr);

    void setRows(const frame::RowSet &rows);
    // The colour of a series, applied whenever the data has rows.
    void setSeriesColour(int series, const QColor &colour);
    void swapRowsColumns();

    // What is drawn, as the chart holds it.
    QStringList categories() const;
    QStringList seriesNames() const;
    QList<double> values(int series) const;
    QColor seriesColour(int series) const;
    // The chart as painted on the screen.
    QImage snapshot();

private:
    void redraw();

    QChartView *m_view = nullptr;
    QPushButton *m_swap = nullptr;
    frame::RowSet m_rows;
    QMap<int, QColor> m_colours;
    bool m_seriesFromRows = false;
};

}  // namespace laboratory
