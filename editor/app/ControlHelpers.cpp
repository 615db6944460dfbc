/*
 * Builds the editor's list-box rows at one fixed height, so callers choose only position, width,
 * text and ID.
 */
#include "ControlHelpers.h"

#include "CGUIListItem.h"

namespace
{
constexpr float LIST_ITEM_HEIGHT = 16.0f;
}

CGUIListItem* ControlHelpers::CreateListItem(float fY, const Qo_String& text, ObjectHandle_t objectID, float fWidth)
{
    return new CGUIListItem(nullptr, 0.0f, fY, fWidth, LIST_ITEM_HEIGHT, text, false, 0.0f, 0.0f, 0, objectID);
}
