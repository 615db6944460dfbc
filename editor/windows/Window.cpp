#include "Window.h"

qev::Window::Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const Qo_String& title, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_Title(title), m_uiFlags(uiFlags)
{
}

qev::Window::~Window() = default;
