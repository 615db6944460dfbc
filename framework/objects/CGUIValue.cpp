#include "CGUIValue.h"

CGUIValue::CGUIValue() : CGUIValue(0)
{
}

CGUIValue::CGUIValue(int iValue) : m_eType(INT), m_iValue(iValue)
{
}

CGUIValue::CGUIValue(const CGUIValue& other) : CGUIStreamableObject(other), m_eType(other.m_eType), m_iValue(other.m_iValue)
{
}

CGUIValue& CGUIValue::operator=(const CGUIValue& other)
{
    // The tag name stays; only the value is taken over.
    m_eType = other.m_eType;
    m_iValue = other.m_iValue;
    return *this;
}

CGUIValue::~CGUIValue() = default;

int CGUIValue::ToInt() const
{
    return m_eType == INT ? m_iValue : 0;
}
