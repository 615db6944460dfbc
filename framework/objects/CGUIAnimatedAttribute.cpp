/*
 * Builds the record for one animated attribute, either with all four values given or empty, with
 * no target attribute and no easing curve.
 */
#include "CGUIAnimatedAttribute.h"

CGUIAnimatedAttribute::CGUIAnimatedAttribute()
    : m_iTargetAttribute(-1), m_iEasingType(0), m_fStartValue(0.0f), m_fTargetValue(0.0f)
{
}

CGUIAnimatedAttribute::CGUIAnimatedAttribute(const int& iTargetAttribute, const int& iEasingType,
                                             const float& fStartValue, const float& fTargetValue)
    : m_iTargetAttribute(iTargetAttribute), m_iEasingType(iEasingType), m_fStartValue(fStartValue),
      m_fTargetValue(fTargetValue)
{
}
