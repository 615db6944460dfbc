#ifndef CGUITABCLIENTAREA_H
#define CGUITABCLIENTAREA_H

#include "CGUICompositeObject.h"

class CGUITabContainer;

// The part of a tab container that holds its pages. It takes only tab
// items as children and tells its container of every page that comes or
// goes, so that the container keeps one button per page.
class CGUITabClientArea : public CGUICompositeObject
{
  public:
    CGUITabClientArea(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                      const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming: no container until one adopts the area.
    CGUITabClientArea();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Anything but a tab item throws CGUIIllegalChildException; false for
    // null.
    bool AddObject(CGUIObject* pObject) override;
    bool RemoveObject(CGUIObject* pObject) override;

    // --- new virtual operation ---------------------------------------------

    // As AddObject, without the type check.
    virtual bool AddTab(CGUIObject* pObject);

    CGUITabContainer* GetContainer() const { return m_pContainer; }
    // The container adopts the area (null when it lets it go).
    void SetContainer(CGUITabContainer* pContainer) { m_pContainer = pContainer; }

  private:
    void TellContainer();

    CGUITabContainer* m_pContainer;
};

#endif // CGUITABCLIENTAREA_H
