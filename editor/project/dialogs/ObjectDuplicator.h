#ifndef OBJECTDUPLICATOR_H
#define OBJECTDUPLICATOR_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"

class CGUIObject;

namespace qev
{

// Copies and restores GUI objects through their own streaming, so that every
// class that streams itself can be copied without code of its own. It can be
// reused: every duplication starts with empty records.
class ObjectDuplicator : public AttributeReceiver
{
public:
    ObjectDuplicator();
    ObjectDuplicator(const ObjectDuplicator&) = delete;
    ObjectDuplicator& operator=(const ObjectDuplicator&) = delete;
    ~ObjectDuplicator() override;

    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;

    // A new object with its children and new UUIDs throughout, or null (the
    // failure is logged). The caller owns it and inserts it where it belongs.
    CGUIObject* Duplicate(CGUIObject* pObject);
    // The object reads its state from the records; a read that fails is
    // logged and keeps what was read before. The attribute manager never
    // holds one of the children that the read replaces.
    void CreateObject(CGUIObject* pObject, const AttributeVector& records);
    // The same, reading the records themselves instead of a copy.
    void CreateObject(CGUIObject* pObject, AttributeVector&& records);

    const AttributeVector& GetRecords() const { return m_Records; }

private:
    AttributeVector m_Records;
};

} // namespace qev

#endif
