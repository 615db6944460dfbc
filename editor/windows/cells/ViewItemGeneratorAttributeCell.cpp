/*
 * Keeps the attribute manager for derived generators and by default answers a request for an
 * editor with null.
 */
#include "ViewItemGeneratorAttributeCell.h"

qev::ViewItemGeneratorAttributeCell::ViewItemGeneratorAttributeCell(AttributeManager* pManager) : m_pManager(pManager)
{
}

qev::ViewItemGeneratorAttributeCell::~ViewItemGeneratorAttributeCell() = default;

CGUIObject* qev::ViewItemGeneratorAttributeCell::CreateEditor(CGUIViewItem* /*pItem*/)
{
    return nullptr;
}
