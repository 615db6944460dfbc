#ifndef CGUIFRAGMENTCONTAINER_H
#define CGUIFRAGMENTCONTAINER_H

#include "CGUICompositeObject.h"
#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"

// Embeds another dialog file, a fragment: it names the file, has the
// application object load it and shows the loaded tree as its only child.
// A fragment that would contain one of the container's ancestors is
// refused. Where the application object hands out a prepared bitmap plane
// of the dialog instead (the editor), the container draws that plane with
// the fragment's name over it.
class CGUIFragmentContainer : public CGUICompositeObject
{
public:
    CGUIFragmentContainer(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& objectID);
    CGUIFragmentContainer();
    // Deletes the fragment it still holds.
    ~CGUIFragmentContainer() override;

    // Version 1; the freshly loaded fragment replaces the children read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Loads a pending fragment; the placeholder without one.
    bool DoDraw() override;
    // The fragment's name over its bitmap plane.
    bool DoPostDraw() override;
    // Ignored while auto size is on and a fragment is loaded.
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;

    // Stores the name; the load waits for the next SetFragmentName.
    void SetFragmentFileName(const Qo_String& name);
    const Qo_String& GetFragmentFileName() const { return m_FragmentFileName; }
    // Loads the stored name when a load is pending.
    void SetFragmentName();
    void SetAutoSize(bool bAutoSize) { m_bAutoSize = bAutoSize; }
    bool GetAutoSize() const { return m_bAutoSize; }
    CGUIObject* GetFragmentRoot() const { return m_FragmentRoot.Get(); }
    bool IsShownThroughBitmapPlane() const { return m_bShownThroughPlane; }
    int GetBitmapPlaneID() const { return m_iBitmapPlaneID; }
    bool IsLoadPending() const { return m_bLoadPending; }

private:
    void InitFragmentContainer();
    // Deletes the held root, wherever it hangs, and forgets the plane.
    void DeleteFragmentRoot();
    // Whether an ancestor has the root's object ID (not 0).
    bool IsRootOfAncestor(const CGUIObject& root) const;
    void DrawFragmentPlaceholder() const;
    void DrawFragmentPlane() const;

    Qo_String m_FragmentFileName;
    bool m_bAutoSize;
    // Owned; safe, so that a root deleted with the children is not
    // deleted twice.
    CSafeGUIObjectPtr m_FragmentRoot;
    bool m_bShownThroughPlane;
    int m_iBitmapPlaneID;
    bool m_bLoadPending;
};

#endif // CGUIFRAGMENTCONTAINER_H
