#ifndef CGUIAXISLABELS_H
#define CGUIAXISLABELS_H

#include "Qo_String.h"
#include "Qo_Types.h"

// The number format of the labels along one axis of a graph or a plot, whose
// labels stand a fixed number of pixels apart. A linear axis shows as many
// decimals as it takes to make the data distance between two labels a whole
// number (at most seven); a logarithmic axis always shows seven.
class CGUIAxisLabels
{
public:
    static constexpr Qo_UByte MAX_DECIMALS = 7;

    // From the pixels between two labels and the data units per pixel. Once
    // set, the decimals flag stays set, also when a later derivation needs
    // no decimals.
    void DeriveLinear(Qo_UInt32 uiSpacing, float fScaling);
    void DeriveLogarithmic();

    // With the decimals flag the value with the decimals; otherwise its
    // integer part.
    Qo_String Format(float fValue) const;

    bool HasDecimals() const { return m_ubHasDecimals != 0; }
    Qo_UByte GetDecimals() const { return m_ubDecimals; }

private:
    Qo_UByte m_ubHasDecimals = 0;
    Qo_UByte m_ubDecimals = 0;
};

#endif // CGUIAXISLABELS_H
