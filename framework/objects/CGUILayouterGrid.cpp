/*
 * Arranges a composite's children in a grid whose rows, columns and same-size flag are stored
 * here, while CGUILayoutUtils does the placing. The settings reach the children when DoLayout
 * runs, after PrepareLayout has agreed and an associated composite was found.
 */
#include "CGUILayouterGrid.h"

#include "CGUILayoutUtils.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "LayouterClassID.h"

namespace
{
const unsigned GRID_VERSION = 2;
}

CGUILayouterGrid::CGUILayouterGrid() : m_iRow(0), m_iColumn(0), m_bMakeSameSize(false)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUILayouterGrid");
    SetClassTagName(ClassTagName);
}

// The reason is ignored: a change in either direction arranges the whole grid again.
void CGUILayouterGrid::DoLayout(const int&)
{
    if (!PrepareLayout())
        return;
    if (CGUICompositeObject* pComposite = AssociatedComposite())
        CGUILayoutUtils::ArrangeInGrid(pComposite, static_cast<unsigned>(m_iRow), static_cast<unsigned>(m_iColumn),
                                       m_bMakeSameSize);
}

void CGUILayouterGrid::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "LayouterClassID", LAYOUTER_GRID, GRID_VERSION);
    WriteGroupPart();
    pWriter->WriteInt(m_iRow, "Row");
    pWriter->WriteInt(m_iColumn, "Column");
    pWriter->WriteBool(m_bMakeSameSize, "MakeSameSize");
    WriteClassFooter(bWriteClassID);
}

// The version decides where the group part is read: a version 2 block starts with it, an older one
// ends with it, and reading it at the wrong end would misplace the fields after it.
void CGUILayouterGrid::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const uint32_t uiVersion = ReadAndCheckClassVersion(GRID_VERSION, 0);
    // Version 1 had the group part last.
    if (uiVersion >= 2)
        ReadGroupPart();
    m_iRow = pReader->ReadInt("Row");
    m_iColumn = pReader->ReadInt("Column");
    m_bMakeSameSize = pReader->ReadBool("MakeSameSize");
    if (uiVersion < 2)
        ReadGroupPart();
}
