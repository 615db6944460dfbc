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

uint32_t CGUIAreaIndex::SlotOf(uint64_t key, uint32_t uiMask)
{
    // Neighbouring cells differ in the low bits of either half: a multiplication spreads both halves over
    // the high bits, which pick the slot.
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & uiMask;
}

uint32_t CGUIAreaIndex::FindCell(uint64_t key) const
{
    if (m_Slots.empty())
        return NONE;
    const uint32_t uiMask = static_cast<uint32_t>(m_Slots.size() - 1);
    for (uint32_t uiSlot = SlotOf(key, uiMask);; uiSlot = (uiSlot + 1) & uiMask)
    {
        const uint32_t uiCell = m_Slots[uiSlot];
        if (uiCell == NONE || m_Cells[uiCell].key == key)
            return uiCell;
    }
}

void CGUIAreaIndex::GrowSlots()
{
    // At most half the slots are taken, so a search soon meets a free one.
    const size_t uiSize = m_Slots.empty() ? 64 : m_Slots.size() * 2;
    m_Slots.assign(uiSize, NONE);
    const uint32_t uiMask = static_cast<uint32_t>(uiSize - 1);
    for (uint32_t uiCell = 0; uiCell < m_Cells.size(); ++uiCell)
    {
        uint32_t uiSlot = SlotOf(m_Cells[uiCell].key, uiMask);
        while (m_Slots[uiSlot] != NONE)
            uiSlot = (uiSlot + 1) & uiMask;
        m_Slots[uiSlot] = uiCell;
    }
}

uint32_t CGUIAreaIndex::FindOrAddCell(uint64_t key)
{
    if ((m_Cells.size() + 1) * 2 > m_Slots.size())
        GrowSlots();
    const uint32_t uiMask = static_cast<uint32_t>(m_Slots.size() - 1);
    uint32_t uiSlot = SlotOf(key, uiMask);
    for (;; uiSlot = (uiSlot + 1) & uiMask)
    {
        const uint32_t uiCell = m_Slots[uiSlot];
        if (uiCell == NONE)
            break;
        if (m_Cells[uiCell].key == key)
            return uiCell;
    }
    const uint32_t uiCell = static_cast<uint32_t>(m_Cells.size());
    m_Cells.push_back(Cell_t{key, NONE});
    m_Slots[uiSlot] = uiCell;
    return uiCell;
}

void CGUIAreaIndex::File(uint32_t uiCell, Entry_t* pEntry)
{
    uint32_t uiLink = m_uiFreeLink;
    if (uiLink != NONE)
    {
        m_uiFreeLink = m_Links[uiLink].uiNext;
    }
    else
    {
        uiLink = static_cast<uint32_t>(m_Links.size());
        m_Links.push_back(Link_t{nullptr, NONE});
    }
    m_Links[uiLink] = Link_t{pEntry, m_Cells[uiCell].uiFirst};
    m_Cells[uiCell].uiFirst = uiLink;
}

void CGUIAreaIndex::Unfile(uint32_t uiCell, const Entry_t* pEntry)
{
    uint32_t* pPrevious = &m_Cells[uiCell].uiFirst;
    while (*pPrevious != NONE)
    {
        const uint32_t uiLink = *pPrevious;
        if (m_Links[uiLink].pEntry == pEntry)
        {
            *pPrevious = m_Links[uiLink].uiNext;
            m_Links[uiLink] = Link_t{nullptr, m_uiFreeLink};
            m_uiFreeLink = uiLink;
            return;
        }
        pPrevious = &m_Links[uiLink].uiNext;
    }
}

void CGUIAreaIndex::Clear()
{
    m_Pool.clear();
    m_Free.clear();
    m_uiCount = 0;
    // A short area list clears the index at every change: an index without cells has nothing to clear.
    if (!m_Cells.empty())
    {
        m_Cells.clear();
        m_Slots.clear();
        m_Links.clear();
    }
    m_uiFreeLink = NONE;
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
            File(FindOrAddCell(CellKey(x, y)), pEntry);
    }
}

void CGUIAreaIndex::UnfileAside(std::vector<Entry_t*>& entries, Entry_t* pEntry)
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
        UnfileAside(m_Aside, pEntry);
    }
    else
    {
        for (int32_t x = pEntry->cells.x1; x <= pEntry->cells.x2; ++x)
        {
            for (int32_t y = pEntry->cells.y1; y <= pEntry->cells.y2; ++y)
            {
                const uint32_t uiCell = FindCell(CellKey(x, y));
                if (uiCell != NONE)
                    Unfile(uiCell, pEntry);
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
            const uint32_t uiCell = FindCell(CellKey(x, y));
            if (uiCell == NONE)
                continue;
            for (uint32_t uiLink = m_Cells[uiCell].uiFirst; uiLink != NONE; uiLink = m_Links[uiLink].uiNext)
                Offer(*m_Links[uiLink].pEntry);
        }
    }
    return m_Candidates;
}
