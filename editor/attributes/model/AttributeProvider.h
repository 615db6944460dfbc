#ifndef ATTRIBUTEPROVIDER_H
#define ATTRIBUTEPROVIDER_H

#include "AttributeRecord.h"

namespace qev
{

// Hands an editor stream reader the values of its own copy of an attribute
// vector, one record per read, front to back.
class AttributeProvider
{
public:
    // The cursor is placed by Reset, which the reader's constructor calls.
    explicit AttributeProvider(const AttributeVector& records);
    // Takes the records themselves: a whole dialog's are many.
    explicit AttributeProvider(AttributeVector&& records);
    AttributeProvider(const AttributeProvider&) = delete;
    AttributeProvider& operator=(const AttributeProvider&) = delete;
    virtual ~AttributeProvider();

    // The next read takes the first record.
    void Reset();
    // The value of the record under the cursor, which then moves on. Throws
    // NoMoreAttributesException past the last record and, leaving the cursor
    // where it is, InvalidTypeException when the record is of another kind.
    // Neither is logged here: the callers decide what a failed read means.
    Qo_String GetNextValue(int expectedType);

private:
    AttributeVector m_Records;
    AttributeVector::size_type m_Cursor;
};

} // namespace qev

#endif
