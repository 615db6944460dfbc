#ifndef INVALIDTYPEEXCEPTION_H
#define INVALIDTYPEEXCEPTION_H

#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// A value was asked for as one kind while the record holds another; the
// information names the record ("current tag = 'XPos'").
class InvalidTypeException
{
public:
    InvalidTypeException(Qo_Int32 foundType, Qo_Int32 expectedType, const Qo_String& information);

    Qo_Int32 GetFoundType() const { return m_FoundType; }
    Qo_Int32 GetExpectedType() const { return m_ExpectedType; }
    const Qo_String& GetInformation() const { return m_Information; }

private:
    Qo_Int32 m_FoundType;
    Qo_Int32 m_ExpectedType;
    Qo_String m_Information;
};

} // namespace qev

#endif
