/*
 * Holds the vertex arrays of a primitive and the state bits that say which copy of the positions
 * counts. The constructor sets the element sizes from the format; Unlock and SetVertexCount then
 * move the state bits, and GetPositions and Is3D choose by them. The arrays from the
 * pre-transformed copy on know their element size from the start but have no memory until
 * AllocateArray. Growing or allocating an array replaces its block, so pointers to it from Lock,
 * GetArray or GetPositions must be fetched again afterwards.
 */
#include "primitives/Pexl_Primitive.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes of a per-vertex data record by the format's data bits: a colour, then a float pair or a float,
// then further data after the float pair. Other combinations have no record.
uint32_t VertexDataSize(uint32_t format)
{
    // The mask keeps the bits for colour, float pair, further data and float. The vector bit is
    // left out because vectors have an array of their own. Colour with a float, 0x44, makes 4 + 4
    // = 8 bytes.
    switch (format & 0x74) {
    case 0x04:
    case 0x40:
        return 4;
    case 0x10:
    case 0x44:
        return 8;
    case 0x14:
        return 12;
    case 0x30:
    case 0x34:
        return 20;
    default:
        return 0;
    }
}

constexpr uint32_t kPointSize2D = 8;
constexpr uint32_t kPointSize3D = 12;

} // namespace

Pexl_Primitive::Pexl_Primitive(Pexl_Screen* screen, uint32_t format, uint16_t capacity)
    : m_format(format)
    , m_screen(screen)
{
    m_arrays[Positions].elementSize =
        (format & Format3D) != 0 ? kPointSize3D : ((format & FormatPositions) != 0 ? kPointSize2D : 0);
    m_arrays[VertexData].elementSize = VertexDataSize(format);
    m_arrays[Vectors].elementSize = (format & FormatVector) != 0 ? 12 : 0;
    m_arrays[TransformedPositions].elementSize = kPointSize3D;
    m_arrays[Indices].elementSize = 2;
    m_arrays[ElementColors].elementSize = 4;
    m_arrays[ElementVectors].elementSize = 12;
    // The vertex count stays 0 here, so the rasteriser draws nothing before SetVertexCount,
    // although these arrays already report the full capacity as their element count.
    for (uint32_t i = Positions; i <= Vectors; ++i) {
        if (m_arrays[i].elementSize != 0) {
            Grow(m_arrays[i], capacity);
            m_arrays[i].count = capacity;
        }
    }
}

Pexl_Primitive::~Pexl_Primitive() = default;

float* Pexl_Primitive::GetPositions(uint32_t& elementSize)
{
    const DataArray& array =
        (m_state & (TransformedValid | Transformed3D)) != 0 ? m_arrays[TransformedPositions] : m_arrays[Positions];
    elementSize = array.elementSize;
    return reinterpret_cast<float*>(array.data.get());
}

void* Pexl_Primitive::Lock(uint32_t array, uint32_t mode)
{
    ++m_lockCount;
    m_lockMode = mode;
    if (mode != LockRead && array == Positions) {
        m_state |= PositionsWriting;
    }
    return array < kArrayCount ? m_arrays[array].data.get() : nullptr;
}

void Pexl_Primitive::Unlock(uint32_t mode)
{
    if (m_lockMode != LockRead) {
        if (mode == UnlockPositions) {
            // Clears bits 0x2 to 0x10: the writing mark, both marks of the pre-transformed copy
            // and the projected mark. The list kinds, from 0x20 up, stay.
            m_state = (m_state & ~0x1Eu) | PositionsValid;
        } else if (mode == UnlockTransformed) {
            // Clears 0x1, 0x2 and 0x10. From here on GetPositions and Is3D go by the
            // pre-transformed copy.
            m_state = (m_state & ~0x13u) | TransformedValid | Transformed3D;
        }
    }
    if (m_lockCount > 0) {
        --m_lockCount;
    }
}

bool Pexl_Primitive::SetVertexCount(uint32_t count)
{
    if (count > kMaxCapacity) {
        return false;
    }
    const uint16_t n = static_cast<uint16_t>(count);
    // Only the two position arrays follow the new count; vertex data and vectors keep the room
    // they have.
    DataArray& positions = m_arrays[Positions];
    if (positions.elementSize != 0) {
        Grow(positions, n);
        positions.count = n;
    }
    DataArray& transformed = m_arrays[TransformedPositions];
    if (transformed.data != nullptr) {
        Grow(transformed, n);
        transformed.count = n;
    }
    m_vertexCount = n;
    m_state = (m_state & ~0x1Eu) | PositionsValid;
    return true;
}

void* Pexl_Primitive::AllocateArray(uint32_t array, uint16_t count)
{
    if (array == Positions || array >= kArrayCount || m_arrays[array].elementSize == 0) {
        return nullptr;
    }
    DataArray& target = m_arrays[array];
    // A count of 0 still gets room for one element, so the result is not null. The old contents
    // are dropped.
    target.data = std::make_unique<uint8_t[]>(static_cast<size_t>(std::max<uint16_t>(count, 1)) * target.elementSize);
    target.count = count;
    target.capacity = count;
    return target.data.get();
}

void Pexl_Primitive::SetListKind(uint32_t bits)
{
    m_state = (m_state & ~(ListKinds | HasElementColors)) | (bits & (ListKinds | HasElementColors));
}

const uint8_t* Pexl_Primitive::GetArray(uint32_t array) const
{
    return array < kArrayCount ? m_arrays[array].data.get() : nullptr;
}

uint16_t Pexl_Primitive::GetElementCount(uint32_t array) const
{
    return array < kArrayCount && m_arrays[array].data != nullptr ? m_arrays[array].count : 0;
}

uint32_t Pexl_Primitive::GetElementSize(uint32_t array) const
{
    return array < kArrayCount && m_arrays[array].data != nullptr ? m_arrays[array].elementSize : 0;
}

bool Pexl_Primitive::Is3D() const
{
    if ((m_state & (TransformedValid | Transformed3D)) != 0) {
        return (m_state & Transformed3D) != 0;
    }
    return (m_format & Format3D) != 0;
}

bool Pexl_Primitive::HasValidTransformedCopy() const
{
    return m_arrays[TransformedPositions].data != nullptr && (m_state & (TransformedValid | Transformed3D)) != 0;
}

void Pexl_Primitive::Grow(DataArray& array, uint16_t count)
{
    if (array.data != nullptr && count <= array.capacity) {
        return;
    }
    const size_t bytes = static_cast<size_t>(std::max<uint16_t>(count, 1)) * array.elementSize;
    auto grown = std::make_unique<uint8_t[]>(bytes);
    if (array.data != nullptr) {
        // Copies the whole capacity, not just the counted elements, and does so before the move
        // below frees the old block.
        std::memcpy(grown.get(), array.data.get(), static_cast<size_t>(array.capacity) * array.elementSize);
    }
    array.data = std::move(grown);
    array.capacity = count;
}
