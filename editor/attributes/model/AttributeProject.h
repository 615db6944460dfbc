#ifndef ATTRIBUTEPROJECT_H
#define ATTRIBUTEPROJECT_H

#include "IDManagerKind_t.h"
#include "ResourceProject.h"

class CGUIObject;

namespace qev
{

class IDManager;

// What the attribute manager asks of the open project: the ID manager of a
// kind of value, the hierarchy's state kept across a composite's rebuild,
// and the undo step of an edit of the shown dialog. The workspace is it.
class AttributeProject
{
public:
    // The open project; null while there is none.
    static AttributeProject* Find() { return dynamic_cast<AttributeProject*>(ResourceProject::Find()); }

    virtual ~AttributeProject() = default;

    // Null for a kind the project has no manager of.
    virtual IDManager* GetIDManager(IDManagerKind_t kind) const = 0;
    // Before a composite is read back (which deletes its children and
    // makes new ones): the hierarchy notes its expanded rows and selection
    // while they still name live objects, and rebuilds afterwards.
    virtual void KeepHierarchyAcrossRebuild() = 0;
    // An edit of the object becomes an undo step when the object belongs to
    // the shown dialog.
    virtual void RecordDialogEdit(const CGUIObject* pObject) = 0;
};

} // namespace qev

#endif
