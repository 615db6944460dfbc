/*
 * Stores the drawing state as an array of eight-byte cells and runs a cell's callback when its
 * value changes. A setter compares, stores and then goes through Changed, so a callback sees the
 * new value and may call setters itself; that is how one write spreads to the values derived from
 * it. Values are copied in and out with memcpy, since a cell's bytes may hold any of several
 * types.
 */
#include "core/Pexl_AttributeSet.h"

#include <cstring>

static_assert(sizeof(void*) <= sizeof(Pexl_AttributeCell), "a pointer must fit an attribute cell");

uint8_t Pexl_AttributeCell::Byte() const
{
    return bytes[0];
}

uint32_t Pexl_AttributeCell::Int() const
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

float Pexl_AttributeCell::Float() const
{
    float value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void* Pexl_AttributeCell::Pointer() const
{
    void* value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

Pexl_AttributeSet::Pexl_AttributeSet(Pexl_Screen* screen)
    : m_screen(screen)
    , m_cells{}
    , m_callbacks{}
{
    for (uint32_t number = TextureMapping; number <= TextureAxisVZ; ++number) {
        m_callbacks[number] = InvalidateTextureState;
    }
    // A new texture may have another size, which the mapping scales by.
    m_callbacks[Texture] = InvalidateTextureState;
    m_callbacks[PatternLength] = PatternLengthChanged;
    const float step = 0.03125f;
    // Stored straight into the cell, so no callback runs during construction.
    std::memcpy(m_cells[PatternStep].bytes, &step, sizeof step);
}

Pexl_Screen* Pexl_AttributeSet::GetScreen() const
{
    return m_screen;
}

// A write through the returned cell bypasses the callbacks; use a setter where derived values must
// follow.
Pexl_AttributeCell* Pexl_AttributeSet::Cell(uint32_t number)
{
    return number < kCount ? &m_cells[number] : nullptr;
}

const Pexl_AttributeCell* Pexl_AttributeSet::Cell(uint32_t number) const
{
    return number < kCount ? &m_cells[number] : nullptr;
}

void Pexl_AttributeSet::SetByte(uint32_t number, uint8_t value)
{
    if (number >= kCount || m_cells[number].Byte() == value) {
        return;
    }
    m_cells[number].bytes[0] = value;
    Changed(number);
}

void Pexl_AttributeSet::SetInt(uint32_t number, uint32_t value)
{
    if (number >= kCount || m_cells[number].Int() == value) {
        return;
    }
    std::memcpy(m_cells[number].bytes, &value, sizeof value);
    Changed(number);
}

void Pexl_AttributeSet::SetFloat(uint32_t number, float value)
{
    if (number >= kCount || m_cells[number].Float() == value) {
        return;
    }
    std::memcpy(m_cells[number].bytes, &value, sizeof value);
    Changed(number);
}

void Pexl_AttributeSet::SetPointer(uint32_t number, void* value)
{
    if (number >= kCount || m_cells[number].Pointer() == value) {
        return;
    }
    std::memcpy(m_cells[number].bytes, &value, sizeof value);
    Changed(number);
}

// A number has one callback slot, so installing a callback on 9 to 19 or on 23 replaces the
// built-in work. To keep that work, fetch the old callback with GetCallback first and call it from
// the new one. Null turns notification off.
void Pexl_AttributeSet::SetCallback(uint32_t number, Pexl_AttributeCallback callback)
{
    if (number < kCount) {
        m_callbacks[number] = callback;
    }
}

Pexl_AttributeCallback Pexl_AttributeSet::GetCallback(uint32_t number) const
{
    return number < kCount ? m_callbacks[number] : nullptr;
}

void Pexl_AttributeSet::Changed(uint32_t number)
{
    if (m_callbacks[number] != nullptr) {
        m_callbacks[number](this, number, &m_cells[number]);
    }
}

// Reports only the step from valid to invalid, so a run of input changes gives one notification
// until the flag is set again.
void Pexl_AttributeSet::InvalidateTextureState(Pexl_AttributeSet* set, uint32_t, Pexl_AttributeCell*)
{
    if (set->m_cells[TextureStateValid].Byte() != 0) {
        set->m_cells[TextureStateValid].bytes[0] = 0;
        set->Changed(TextureStateValid);
    }
}

void Pexl_AttributeSet::PatternLengthChanged(Pexl_AttributeSet* set, uint32_t, Pexl_AttributeCell* cell)
{
    const float length = cell->Float();
    // A length of 8 gives a step of 0.125.
    set->SetFloat(PatternStep, 1.0f / length);
    set->SetFloat(PatternLineLength, length);
}
