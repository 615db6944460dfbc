#ifndef CGUIVALUE_H
#define CGUIVALUE_H

#include "CGUIStreamableObject.h"

// The framework's typed variant: one value of one of fifteen kinds. So far
// it holds the kind codes and integer values (INT, the default INT 0); the
// other kinds, the conversions, comparisons and the stream block are not here
// yet.
class CGUIValue : public CGUIStreamableObject
{
public:
    enum ValueType_t
    {
        INT = 0,
        FLOAT = 1,
        STRING = 2,
        HEX = 3,
        BOOL = 4,
        BYTE = 5,
        UBYTE = 6,
        CHAR = 7,
        WCHAR = 8,
        SHORT = 9,
        USHORT = 10,
        UINT = 11,
        VALUE = 12,
        FIXED = 13,
        POINTER = 14
    };

    CGUIValue();
    CGUIValue(int iValue);
    CGUIValue(const CGUIValue& other);
    CGUIValue& operator=(const CGUIValue& other);
    ~CGUIValue() override;

    ValueType_t GetType() const { return m_eType; }
    int ToInt() const;

private:
    ValueType_t m_eType;
    int m_iValue;
};

#endif // CGUIVALUE_H
