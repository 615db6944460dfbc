#ifndef ATTRIBUTEOBSERVER_H
#define ATTRIBUTEOBSERVER_H

class CGUIObject;

namespace qev
{

// The parts that follow the shown object's changes: the attribute model
// calls them after it wrote an edit back into the object.
class AttributeObserver
{
public:
    virtual ~AttributeObserver() = default;
    virtual void OnAttributeChanged(CGUIObject* pObject) = 0;
};

} // namespace qev

#endif
