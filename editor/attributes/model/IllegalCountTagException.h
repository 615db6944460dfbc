#ifndef ILLEGALCOUNTTAGEXCEPTION_H
#define ILLEGALCOUNTTAGEXCEPTION_H

#include "Qo_String.h"

namespace qev
{

// A repeated group was registered twice under one count tag, or asked for
// under a count tag that has none.
class IllegalCountTagException
{
public:
    explicit IllegalCountTagException(const Qo_String& countTag);

    const Qo_String& GetCountTag() const { return m_CountTag; }

private:
    Qo_String m_CountTag;
};

} // namespace qev

#endif
