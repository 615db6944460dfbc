#ifndef SELECTEDATTRIBUTE_H
#define SELECTEDATTRIBUTE_H

// The attributes of an object as the attribute view shows them once the
// object is selected.

#include "AttributeIndex.h"
#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "LogCapture.h"
#include "Qo_String.h"

#include <gtest/gtest.h>

#include <string>

// Selects the object and gives the reference of its attribute with the tag;
// a test failure and an empty reference when it has none.
inline qev::AttributeIndex SelectedAttribute(qev::AttributeManager& attributes, CGUIObject* pObject,
                                             const char* tag)
{
    attributes.SelectObject(pObject);
    const qev::AttributeVector& records = attributes.GetAttributes();
    for (unsigned position = 0; position < records.size(); ++position)
    {
        if (records[position].tag == Qo_String(tag))
            return qev::AttributeIndex{position, records[position].index, records[position].tag,
                                       records[position].type};
    }
    ADD_FAILURE() << "no attribute " << tag;
    return qev::AttributeIndex{};
}

// The value text of the referenced attribute of the selected object, in
// UTF-8.
inline std::string SelectedAttributeValue(const qev::AttributeManager& attributes, const qev::AttributeIndex& index)
{
    return ToUtf8(attributes.GetAttributes()[index.position].value);
}

#endif
