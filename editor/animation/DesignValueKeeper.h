#ifndef DESIGNVALUEKEEPER_H
#define DESIGNVALUEKEEPER_H

#include "CSafeGUIObjectPtr.h"
#include "Qo_Types.h"

#include <vector>

class CGUIObject;

namespace qev
{

// The design values (place, size, alpha and visibility: what animations
// change) of the objects that the animation editor shows animated, kept
// from before it first changed them, so that the objects can go back to
// what their dialog holds once the preview ends. A value that someone else
// changed after the preview last set it is that someone's and stays. The
// objects are not owned; one that is deleted is forgotten. GUI thread only.
class DesignValueKeeper
{
public:
    DesignValueKeeper();
    DesignValueKeeper(const DesignValueKeeper&) = delete;
    DesignValueKeeper& operator=(const DesignValueKeeper&) = delete;
    ~DesignValueKeeper();

    // Before the preview changes the object: its values now are its design
    // values, unless they are kept already. Null is ignored.
    void Keep(CGUIObject* pObject);
    // After the preview changed the object: the values it shows now are
    // the preview's.
    void NoteShown(CGUIObject* pObject);
    // Every kept object takes its design values back where it still shows
    // the preview's (all of them for an object the preview never set), and
    // is forgotten. False when no object changed.
    bool Restore();
    bool IsKeeping(const CGUIObject* pObject) const;

private:
    struct Values_t
    {
        float fX = 0.0f;
        float fY = 0.0f;
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        Qo_UByte ubAlpha = 0xFF;
        bool bInvisible = false;
    };
    struct Entry_t
    {
        CSafeGUIObjectPtr pObject;
        Values_t design;
        Values_t shown;
        bool bShown = false;
    };

    static Values_t ValuesOf(const CGUIObject& object);
    Entry_t* Find(const CGUIObject* pObject);

    std::vector<Entry_t> m_Entries;
};

} // namespace qev

#endif
