#ifndef ATTRIBUTEINDEX_H
#define ATTRIBUTEINDEX_H

#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

// Where one record of the shown object's attribute vector stands: its place
// in the vector, its row index, and its tag and kind, so that a holder can
// tell whether the vector still holds that record there.
struct AttributeIndex
{
    Qo_UInt32 position = 0;
    Qo_Int32 index = -1;
    Qo_String tag;
    Qo_Int32 type = 0;
};

} // namespace qev

#endif
