#ifndef ATTRIBUTERECORD_H
#define ATTRIBUTERECORD_H

#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{

// The kinds of value an attribute record carries. The numbers are stored in
// records and compared by both editor streams, so they never change.
enum AttributeType_t : Qo_Int32
{
    ATTRIBUTE_BYTE = 0,
    ATTRIBUTE_UBYTE = 1,
    ATTRIBUTE_INT = 2,
    ATTRIBUTE_UINT = 3,
    ATTRIBUTE_HEX = 4,
    ATTRIBUTE_SHORT = 5,
    ATTRIBUTE_USHORT = 6,
    ATTRIBUTE_FLOAT = 7,
    ATTRIBUTE_BOOL = 8,
    ATTRIBUTE_STRING = 9,   // also a UUID in its text form
    ATTRIBUTE_OBJECT_ID = 10,
    ATTRIBUTE_IMAGE_ID = 11,
    ATTRIBUTE_TEXT_ID = 12,
    ATTRIBUTE_FONT_ID = 13,
    ATTRIBUTE_SOUND_ID = 14,
    ATTRIBUTE_GENERAL_RESOURCE_ID = 15,
    ATTRIBUTE_DATAPOOL_ID = 16,
    ATTRIBUTE_COMMENT_TAG = 17,   // a block start or end; the tag is the comment
    ATTRIBUTE_COLOR = 18,
    ATTRIBUTE_COLOR_ID = 19,   // no stream operation writes or reads it
    ATTRIBUTE_PROPERTY_ID = 20,
    ATTRIBUTE_ANIMATION_CHAIN_ID = 21
};

// One value of an object's streaming: the tag it was written under, its text
// and its kind. The index is the record's row in the attribute tree, -1 for
// every record that has none (all records fresh from a stream).
struct AttributeRecord
{
    Qo_String tag;
    Qo_String value;
    Qo_Int32 type = ATTRIBUTE_INT;
    Qo_Int32 index = -1;
};

// An object's state in the order of its writes, which is the order in which
// it reads the values back.
using AttributeVector = std::vector<AttributeRecord>;

} // namespace qev

#endif
