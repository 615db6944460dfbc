#include "CGUIAxisLabels.h"

#include "Qo_Format.h"
#include "Qo_Truncate.h"

#include <cmath>
#include <cstdint>

void CGUIAxisLabels::DeriveLinear(Qo_UInt32 uiSpacing, float fScaling)
{
    m_ubDecimals = 0;
    uint32_t uiPower = 1;
    for (;;)
    {
        // The spacing times the power is an unsigned integer product, as the
        // format has always computed it.
        const float fDistance = static_cast<float>(uiSpacing * uiPower) * fScaling;
        if ((fDistance >= 1.0f && fDistance == std::floor(fDistance)) || m_ubDecimals >= MAX_DECIMALS)
            return;
        ++m_ubDecimals;
        uiPower *= 10;
        m_ubHasDecimals = 1;
    }
}

void CGUIAxisLabels::DeriveLogarithmic()
{
    m_ubHasDecimals = 1;
    m_ubDecimals = MAX_DECIMALS;
}

Qo_String CGUIAxisLabels::Format(float fValue) const
{
    if (m_ubHasDecimals == 0)
        return Qo_String(static_cast<int>(Qo_TruncateToInt(fValue)));
    char text[64];
    // Adding 0 turns -0 into 0, so the label at the origin reads "0.0" and
    // not "-0.0".
    Qo_Snprintf(text, sizeof(text), "%.*f", static_cast<int>(m_ubDecimals), static_cast<double>(fValue + 0.0f));
    return Qo_String(text);
}
