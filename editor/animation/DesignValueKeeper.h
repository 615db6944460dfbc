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
// what their dialog holds once the preview ends, and hold it meanwhile
// while something reads them. A value that someone else changed after the
// preview last set it is that someone's and stays. An object that went into
// another parent meanwhile keeps its design place on the screen. The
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
    bool IsEmpty() const { return m_Entries.empty(); }

    // The kept objects hold their design values, as Restore gives them,
    // until ShowShownAgain puts back what they showed; the objects stay
    // kept. Calls nest: only the outermost pair changes the objects.
    void ShowDesign();
    void ShowShownAgain();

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
        // The parent the design place is of, and where it stood then.
        CSafeGUIObjectPtr pDesignParent;
        float fParentX = 0.0f;
        float fParentY = 0.0f;
        // What the object showed while it holds its design values.
        Values_t held;
        bool bHeld = false;
    };

    static Values_t ValuesOf(const CGUIObject& object);
    // The values that differ from those it has now; false when none does.
    static bool Put(CGUIObject& object, const Values_t& values, const Values_t& now);
    Entry_t* Find(const CGUIObject* pObject);
    // The design values of the entry where it shows the preview's, in its
    // present parent; the values it has now elsewhere.
    static Values_t DesignNow(const Entry_t& entry, const Values_t& now);

    std::vector<Entry_t> m_Entries;
    int m_iDesignDepth;
};

} // namespace qev

#endif
