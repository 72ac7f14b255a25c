/*
 * Draws a set of rows as grouped bars and can swap rows with columns. The setters and the swap
 * button each store one piece of state (rows, colours by position, orientation) and then rebuild
 * the whole chart through redraw(). The reading methods take their answers from the chart itself,
 * so they tell what the last redraw built and come back empty when it drew no series.
 */
#include "laboratory/screens/testchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace laboratory {

namespace {

QBarSeries *barsOf(const QChartView *view) {
    const QList<QAbstractSeries *> all = view->chart()->series();
    return all.isEmpty() ? nullptr : qobject_cast<QBarSeries *>(all.first());
}

// Null counts as 0, and so does the invalid value QList::value gives past the end of a short row,
// so every series keeps one bar per category.
double figure(const QVariant &value) { return value.isNull() ? 0.0 : value.toDouble(); }

}  // namespace

TestChart::TestChart(const QString &name, QWidget *parent) : QWidget(parent) {
    m_view = new QChartView(new QChart, this);
    m_view->setObjectName(name);
    m_view->setAccessibleName(name);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(360, 240);
    m_view->chart()->legend()->setAlignment(Qt::AlignBottom);
    m_swap = new QPushButton(QStringLiteral("Rows <> Columns"), this);
    m_swap->setObjectName(name + QStringLiteral("Swap"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_swap, 0, Qt::AlignRight);
    connect(m_swap, &QPushButton::clicked, this, &TestChart::swapRowsColumns);
}

void TestChart::setRows(const frame::RowSet &rows) {
    m_rows = rows;
    redraw();
}

// The colour belongs to a position, not a name: after a swap, colour 0 goes to the first row
// instead of the first figure column.
void TestChart::setSeriesColour(int series, const QColor &colour) {
    m_colours.insert(series, colour);
    redraw();
}

void TestChart::swapRowsColumns() {
    m_seriesFromRows = !m_seriesFromRows;
    redraw();
}

void TestChart::redraw() {
    QChart *chart = m_view->chart();
    chart->removeAllSeries();
    // axes() returns its own list, so removing while looping is sound. removeAxis() hands
    // ownership back, so without the delete every redraw would leak the old axes.
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const qsizetype figures = m_rows.columns.size() - 1;
    if (figures < 1) return;

    auto *bars = new QBarSeries;
    QStringList labels;
    double highest = 0;
    auto add = [&](const QString &name, const QList<double> &values) {
        auto *set = new QBarSet(name);
        for (double v : values) {
            set->append(v);
            highest = qMax(highest, v);
        }
        bars->append(set);
    };
    // With columns Month, X, Y and rows Jan 3 5 and Feb 4 1, the default gives categories Jan, Feb
    // and series X = 3, 4 and Y = 5, 1. Swapped, the categories are X, Y and the series Jan = 3, 5
    // and Feb = 4, 1.
    if (m_seriesFromRows) {
        labels = m_rows.columns.mid(1);
        for (const QVariantList &row : m_rows.rows) {
            QList<double> values;
            for (qsizetype c = 1; c <= figures; ++c) values << figure(row.value(c));
            add(row.value(0).toString(), values);
        }
    } else {
        for (const QVariantList &row : m_rows.rows) labels << row.value(0).toString();
        for (qsizetype c = 1; c <= figures; ++c) {
            QList<double> values;
            for (const QVariantList &row : m_rows.rows) values << figure(row.value(c));
            add(m_rows.columns.value(c), values);
        }
    }
    if (!m_rows.rows.isEmpty())
        for (auto it = m_colours.cbegin(); it != m_colours.cend(); ++it)
            if (it.key() < bars->count()) bars->barSets().at(it.key())->setColor(it.value());
    // The series and an axis must both belong to the chart before attachAxis() can link them.
    chart->addSeries(bars);
    auto *categories = new QBarCategoryAxis;
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    bars->attachAxis(categories);
    auto *scale = new QValueAxis;
    // Leaves a tenth of headroom: a highest value of 50 gives 0 to 55. With nothing above zero the
    // scale is 0 to 1, since 0 to 0 would have no extent.
    scale->setRange(0, highest > 0 ? highest * 1.1 : 1);
    scale->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(scale, Qt::AlignLeft);
    bars->attachAxis(scale);
}

QStringList TestChart::categories() const {
    for (QAbstractAxis *axis : m_view->chart()->axes(Qt::Horizontal))
        if (auto *c = qobject_cast<QBarCategoryAxis *>(axis)) return c->categories();
    return {};
}

QStringList TestChart::seriesNames() const {
    QStringList names;
    if (QBarSeries *bars = barsOf(m_view))
        for (const QBarSet *set : bars->barSets()) names << set->label();
    return names;
}

QList<double> TestChart::values(int series) const {
    QList<double> out;
    QBarSeries *bars = barsOf(m_view);
    if (!bars || series < 0 || series >= bars->count()) return out;
    const QBarSet *set = bars->barSets().at(series);
    for (int i = 0; i < set->count(); ++i) out << set->at(i);
    return out;
}

QColor TestChart::seriesColour(int series) const {
    QBarSeries *bars = barsOf(m_view);
    if (!bars || series < 0 || series >= bars->count()) return {};
    return bars->barSets().at(series)->color();
}

QImage TestChart::snapshot() {
    // A chart on a tab never shown has no size of its own yet; give it the size it would have.
    if (m_view->width() < m_view->minimumWidth() || m_view->height() < m_view->minimumHeight())
        m_view->resize(m_view->minimumSize().expandedTo(QSize(720, 420)));
    // A chart redrawn just now lays out its legend and axes on its pending events.
    QCoreApplication::sendPostedEvents();
    return m_view->grab().toImage();
}

}  // namespace laboratory
