#ifndef ATTRIBUTERECEIVER_H
#define ATTRIBUTERECEIVER_H

#include "Qo_String.h"

namespace qev
{

// Takes the records that an editor stream writer makes of an object's
// writes, one call per write, in the object's order.
class AttributeReceiver
{
public:
    virtual ~AttributeReceiver() = default;
    virtual void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) = 0;
    // The same with texts the writer made for the call alone, which a
    // receiver that keeps them takes over instead of copying: a whole
    // dialog's records are many.
    virtual void TakeAttribute(Qo_String&& tag, Qo_String&& value, int type) { SetAttribute(tag, value, type); }
};

} // namespace qev

#endif
