#ifndef QEV_ATTRIBUTEWINDOW_H
#define QEV_ATTRIBUTEWINDOW_H

#include "Dialog.h"

namespace qev
{
class AttributeManager;

// The tool window that shows the attributes of the selected object. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class AttributeWindow : public Dialog
{
public:
    AttributeWindow(AttributeManager* pAttributeManager, CGUICompositeObject* const& pParent, const float& fX,
                    const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~AttributeWindow() override;

    // The model whose attributes the window shows; not owned.
    AttributeManager* GetAttributeManager() const { return m_pAttributeManager; }

private:
    AttributeManager* m_pAttributeManager;
};

} // namespace qev

#endif
