#ifndef CGFXWRAP_H
#define CGFXWRAP_H

#include "CGUIRect.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

class CGUIBitmapPlane;
class CGUIObject;

// The graphics back-end interface and the common base of every back end;
// exactly one instance is registered in the component registry. So far it
// holds what the object model draws with: the list of invalidated areas, the
// area being refreshed, the clip rectangle, the current alpha and its factor,
// the foreground colour and the table of bitmap planes with the active
// plane. The back ends implement the output itself (the pure operations).
class CGfxWrap
{
public:
    // Registers the new wrapper as the graphics back end.
    CGfxWrap();
    CGfxWrap(const CGfxWrap&) = delete;
    CGfxWrap& operator=(const CGfxWrap&) = delete;

    // --- virtual operations, in their fixed order ---------------------------

    // Stores clip cut to the refresh area; every back end then restricts its
    // output to that.
    virtual void SetCliprect(const CGUIRect& clip) = 0;
    // Marks the stored clip rectangle as not valid.
    virtual void ResetCliprect();
    virtual void GetCliprect(CGUIRect& clip);
    // Makes a plane the drawing target; 0 returns to the screen.
    virtual bool ActivateBitmapPlane(Qo_UInt32 uiPlaneID);
    virtual bool DeactivateBitmapPlane();
    // A new plane for the object in the first free table entry; returns its
    // 1-based ID.
    virtual Qo_UInt32 CreateBitmapPlane(CGUIObject* pObject, const float& fWidth, const float& fHeight);
    virtual ~CGfxWrap();
    virtual void SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                        const Qo_UByte& ubAlpha) = 0;
    // The plane object a back end uses; the base makes a plain plane.
    virtual CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiPlaneID, CGUIObject* pObject, const float& fWidth,
                                            const float& fHeight);
    // Lets an active plane finish its drawing; false when the screen is the
    // target.
    virtual bool FlushBitmapPlane();
    // One redraw: refreshes the tree's geometry, then paints every
    // invalidated area of the application object's tree.
    virtual void Refresh();
    virtual Qo_UInt32 GetPhysicalScreenWidth();
    virtual Qo_UInt32 GetPhysicalScreenHeight();

    // --- invalidation -------------------------------------------------------

    // Adds an absolute area to the next refresh, merged with every listed
    // area it overlaps; ignored when not valid or while invalidation is
    // locked.
    void InvalidateRect(const CGUIRect& area);
    const Qo_TListDoubleLinked<CGUIRect>& GetInvalidatedAreas() const { return m_InvalidatedAreas; }
    void SetInvalidationLocked(bool bLocked) { m_bInvalidationLocked = bLocked; }

    const CGUIRect& GetRefreshArea() const { return m_RefreshArea; }
    void SetRefreshArea(const float& fX1, const float& fY1, const float& fX2, const float& fY2);

    // --- bitmap planes ------------------------------------------------------

    // The plane of a 1-based ID; a fallback plane (ID 0) for 0 and, after a
    // log line, for any ID without a plane, so callers never get null.
    CGUIBitmapPlane* GetBitmapPlane(Qo_UInt32 uiPlaneID);
    void DeleteBitmapPlane(Qo_UInt32 uiPlaneID);
    void DeleteBitmapPlanesOfObject(const CGUIObject* pObject);
    void DeleteAllBitmapPlanes();
    Qo_UInt32 GetActiveBitmapPlane() const { return m_uiActivePlane; }
    Qo_UInt32 GetBitmapPlaneCount() const { return m_uiPlaneCount; }

    Qo_UInt32 GetForegroundColor() const { return m_uiForegroundColor; }

    // The opacity of the object being painted: the object-painting code
    // multiplies an object's alpha into both and restores them afterwards.
    Qo_UByte m_ubCurrentAlpha;
    float m_fCurrentAlphaFactor;

protected:
    // The clip handling that every back end's SetCliprect starts with.
    void StoreCliprect(const CGUIRect& clip);

    Qo_TListDoubleLinked<CGUIRect> m_InvalidatedAreas;
    CGUIRect m_RefreshArea;
    CGUIRect m_Cliprect;
    Qo_UInt32 m_uiForegroundColor;
    bool m_bInvalidationLocked;

private:
    CGUIBitmapPlane* m_pFallbackPlane;
    Qo_UInt32 m_uiPlaneCount;
    CGUIBitmapPlane** m_ppPlanes;
    CGUIRect m_SavedRefreshArea;
    CGUIRect m_SavedCliprect;
    Qo_UInt32 m_uiActivePlane;
};

#endif // CGFXWRAP_H
