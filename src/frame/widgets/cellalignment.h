#pragma once
// The alignments the document grids give their columns, named as their layouts describe them,
// and a column of such a grid.
#include <QString>
#include <Qt>

namespace frame {

inline constexpr Qt::Alignment AlignTopCentre = Qt::AlignTop | Qt::AlignHCenter;
inline constexpr Qt::Alignment AlignTopLeft = Qt::AlignTop | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignBottomLeft = Qt::AlignBottom | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignCentreLeft = Qt::AlignVCenter | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignCentreRight = Qt::AlignVCenter | Qt::AlignRight;
inline constexpr Qt::Alignment AlignCentreCentre = Qt::AlignVCenter | Qt::AlignHCenter;

struct GridColumn {
    QString caption;
    int width = 0;  // twips; 0 hides the column
    Qt::Alignment alignment = AlignCentreLeft;
};

}  // namespace frame
