#include "CGUIAreaIndex.h"

#include <algorithm>
#include <cmath>

namespace
{
// The grid's cell edge in pixels: about the size of a control, so that most areas touch a few cells.
constexpr double CELL_SIZE = 64.0;
// An area that touches more cells is kept aside rather than filed in each: the areas never overlap one
// another, so few large ones fit on a screen, and a large area that grows at every merge would otherwise be
// filed anew in all its cells each time.
constexpr uint64_t MAX_FILED_CELLS = 16;
// Cell numbers stay far inside 32 bits however far an area lies from the origin.
constexpr double CELL_LIMIT = 1073741824.0;

int32_t CellOf(float fCoordinate)
{
    const double cell = std::floor(static_cast<double>(fCoordinate) / CELL_SIZE);
    return static_cast<int32_t>(std::clamp(cell, -CELL_LIMIT, CELL_LIMIT));
}
} // namespace

bool CGUIAreaIndex::CanHold(const CGUIRect& area)
{
    return std::isfinite(area.x1) && std::isfinite(area.y1) && std::isfinite(area.x2) && std::isfinite(area.y2);
}

uint64_t CGUIAreaIndex::CellRange_t::CellCount() const
{
    return static_cast<uint64_t>(static_cast<int64_t>(x2) - x1 + 1) *
           static_cast<uint64_t>(static_cast<int64_t>(y2) - y1 + 1);
}

CGUIAreaIndex::CellRange_t CGUIAreaIndex::CellsOf(const CGUIRect& area)
{
    // Both edges count: an area covers the cells from its first to its last interior point, and the cells
    // of its edges contain those points or border them, so areas that share interior share a cell.
    return CellRange_t{CellOf(area.x1), CellOf(area.y1), CellOf(area.x2), CellOf(area.y2)};
}

uint64_t CGUIAreaIndex::CellKey(int32_t x, int32_t y)
{
    // Column and row side by side, each number moved into the unsigned range.
    constexpr int64_t Bias = int64_t{1} << 31;
    return (static_cast<uint64_t>(x + Bias) << 32) | static_cast<uint64_t>(y + Bias);
}

void CGUIAreaIndex::Clear()
{
    m_Pool.clear();
    m_Free.clear();
    m_uiCount = 0;
    m_Cells.clear();
    m_Aside.clear();
    m_Candidates.clear();
}

void CGUIAreaIndex::Add(Node* pNode)
{
    const CellRange_t cells = CellsOf(pNode->m_Element);
    const bool bAside = cells.CellCount() > MAX_FILED_CELLS;
    Entry_t* pEntry = nullptr;
    if (m_Free.empty())
    {
        pEntry = &m_Pool.emplace_back();
    }
    else
    {
        pEntry = m_Free.back();
        m_Free.pop_back();
    }
    *pEntry = Entry_t{pNode, cells, bAside, 0};
    ++m_uiCount;
    if (bAside)
    {
        m_Aside.push_back(pEntry);
        return;
    }
    for (int32_t x = cells.x1; x <= cells.x2; ++x)
    {
        for (int32_t y = cells.y1; y <= cells.y2; ++y)
            m_Cells[CellKey(x, y)].push_back(pEntry);
    }
}

void CGUIAreaIndex::Unfile(std::vector<Entry_t*>& entries, Entry_t* pEntry)
{
    const auto found = std::find(entries.begin(), entries.end(), pEntry);
    if (found == entries.end())
        return;
    *found = entries.back();
    entries.pop_back();
}

void CGUIAreaIndex::Remove(Entry_t* pEntry)
{
    if (pEntry->bAside)
    {
        Unfile(m_Aside, pEntry);
    }
    else
    {
        // An emptied cell stays, as areas come back to the same places.
        for (int32_t x = pEntry->cells.x1; x <= pEntry->cells.x2; ++x)
        {
            for (int32_t y = pEntry->cells.y1; y <= pEntry->cells.y2; ++y)
            {
                const auto cell = m_Cells.find(CellKey(x, y));
                if (cell != m_Cells.end())
                    Unfile(cell->second, pEntry);
            }
        }
    }
    pEntry->pNode = nullptr;
    m_Free.push_back(pEntry);
    --m_uiCount;
}

void CGUIAreaIndex::Offer(Entry_t& entry)
{
    if (entry.uiSearch == m_uiSearch)
        return;
    entry.uiSearch = m_uiSearch;
    m_Candidates.push_back(&entry);
}

const std::vector<CGUIAreaIndex::Entry_t*>& CGUIAreaIndex::FindCandidates(const CGUIRect& area)
{
    m_Candidates.clear();
    if (++m_uiSearch == 0)
    {
        // After four billion searches the marks start again.
        for (Entry_t& entry : m_Pool)
            entry.uiSearch = 0;
        m_uiSearch = 1;
    }
    for (Entry_t* pEntry : m_Aside)
        Offer(*pEntry);
    const CellRange_t cells = CellsOf(area);
    if (cells.CellCount() >= m_uiCount)
    {
        // A rectangle of more cells than there are areas: offering every area costs less than visiting
        // each cell.
        for (Entry_t& entry : m_Pool)
        {
            if (entry.pNode != nullptr)
                Offer(entry);
        }
        return m_Candidates;
    }
    for (int32_t x = cells.x1; x <= cells.x2; ++x)
    {
        for (int32_t y = cells.y1; y <= cells.y2; ++y)
        {
            const auto cell = m_Cells.find(CellKey(x, y));
            if (cell == m_Cells.end())
                continue;
            for (Entry_t* pEntry : cell->second)
                Offer(*pEntry);
        }
    }
    return m_Candidates;
}
