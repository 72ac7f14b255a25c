#pragma once
// The alignments the document grids give their columns, named as their layouts describe them.
#include <Qt>

namespace frame {

inline constexpr Qt::Alignment AlignTopCentre = Qt::AlignTop | Qt::AlignHCenter;
inline constexpr Qt::Alignment AlignTopLeft = Qt::AlignTop | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignBottomLeft = Qt::AlignBottom | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignCentreLeft = Qt::AlignVCenter | Qt::AlignLeft;
inline constexpr Qt::Alignment AlignCentreRight = Qt::AlignVCenter | Qt::AlignRight;

}  // namespace frame
