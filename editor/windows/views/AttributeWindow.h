#ifndef QEV_ATTRIBUTEWINDOW_H
#define QEV_ATTRIBUTEWINDOW_H

#include "Dialog.h"

namespace qev
{
class AttributeManager;
class AttributeView;

// The tool window that shows the attributes of the selected object: its
// frame, shown at once, and the attribute view inside, which it hands to the
// attribute manager.
class AttributeWindow : public Dialog
{
public:
    AttributeWindow(AttributeManager* pAttributeManager, CGUICompositeObject* const& pParent, const float& fX,
                    const float& fY, const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~AttributeWindow() override;

    static constexpr Qo_Int32 TITLE_TEXT = 230;
    static constexpr float MIN_SIZE = 100.0f;

    // The model whose attributes the window shows; not owned.
    AttributeManager* GetAttributeManager() const { return m_pAttributeManager; }
    // Null when the window has no frame to hold it.
    AttributeView* GetAttributeView() const { return m_pAttributeView; }

private:
    AttributeManager* m_pAttributeManager;
    AttributeView* m_pAttributeView;
};

} // namespace qev

#endif
