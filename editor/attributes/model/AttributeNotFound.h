#ifndef ATTRIBUTENOTFOUND_H
#define ATTRIBUTENOTFOUND_H

namespace qev
{

// No record of the attribute list has the row that was asked for.
class AttributeNotFound
{
};

} // namespace qev

#endif
