#pragma once

#include <cstdint>
#include <memory>

class Pexl_Screen;

// A vertex container that the primitive rasteriser draws: positions in 2-D or 3-D, optional per-vertex
// data, an optional index list with per-element data, and an optional pre-transformed copy of the
// positions. It is written between Lock and Unlock; the mode of Unlock says which positions became valid.
// Made by a screen (CreatePrimitive) with its format and a capacity of at most 65535 vertices.
class Pexl_Primitive {
public:
    // Format bits, fixed at creation.
    static constexpr uint32_t FormatPositions = 0x1;
    static constexpr uint32_t Format3D = 0x2;
    static constexpr uint32_t FormatColor = 0x4;
    static constexpr uint32_t FormatVector = 0x8;
    static constexpr uint32_t FormatFloatPair = 0x10;
    static constexpr uint32_t FormatExtra = 0x20;
    static constexpr uint32_t FormatFloat = 0x40;

    // State bits.
    static constexpr uint32_t PositionsValid = 0x1;
    static constexpr uint32_t PositionsWriting = 0x2;
    static constexpr uint32_t TransformedValid = 0x4;
    static constexpr uint32_t Transformed3D = 0x8;
    static constexpr uint32_t Projected = 0x10;
    // What the index list holds; without one of these bits a triangle strip.
    static constexpr uint32_t TriangleList = 0x20;
    static constexpr uint32_t Segments = 0x40;
    static constexpr uint32_t TriangleFan = 0x100;
    static constexpr uint32_t ListKinds = TriangleList | Segments | TriangleFan;
    // The index list's elements have colours of their own (array ElementColors).
    static constexpr uint32_t HasElementColors = 0x200;

    // The data arrays.
    static constexpr uint32_t Positions = 0;
    static constexpr uint32_t VertexData = 1;
    static constexpr uint32_t Vectors = 2;
    static constexpr uint32_t TransformedPositions = 3;
    static constexpr uint32_t Indices = 4;
    static constexpr uint32_t ElementColors = 5;
    static constexpr uint32_t ElementVectors = 6;
    static constexpr uint32_t kArrayCount = 7;

    // Lock modes (writing, only reading); Unlock modes that mark the positions or the pre-transformed copy valid.
    static constexpr uint32_t LockWrite = 0;
    static constexpr uint32_t LockRead = 1;
    static constexpr uint32_t UnlockPositions = 0;
    static constexpr uint32_t UnlockTransformed = 3;

    static constexpr uint32_t kMaxCapacity = 0xFFFF;

    // Positions (array 0) of 8 bytes with FormatPositions alone, of 12 with Format3D; none when the format
    // has neither. Arrays 0 to 2 get the capacity as their element count when the format asks for them.
    Pexl_Primitive(Pexl_Screen* screen, uint32_t format, uint16_t capacity);
    Pexl_Primitive(const Pexl_Primitive&) = delete;
    Pexl_Primitive& operator=(const Pexl_Primitive&) = delete;
    virtual ~Pexl_Primitive();

    // The pre-transformed copy when it is valid, else the positions; elementSize gets the bytes per point.
    virtual float* GetPositions(uint32_t& elementSize);

    // Counts the lock and returns the array (null for one that does not exist); a lock of the positions
    // for writing marks them as being written.
    void* Lock(uint32_t array, uint32_t mode);
    // Unless the lock only read: mode 0 marks the positions valid (and the copies stale), mode 3 the
    // pre-transformed copy.
    void Unlock(uint32_t mode);
    // Makes room for `count` vertices in the positions and, when it exists, the pre-transformed copy
    // (their contents kept), sets both counts and marks the positions valid. False, changing nothing, for
    // more than 65535 vertices.
    bool SetVertexCount(uint32_t count);

    // (Re)makes one of the arrays 1 to 6 with room for `count` elements, zeroed, and returns it: for the
    // pre-transformed copy, the index list (count = indices) and the per-element data. Null for array 0,
    // for a number outside the arrays, and for array 1 when the format has no vertex data.
    void* AllocateArray(uint32_t array, uint16_t count);
    // What the index list holds (one of ListKinds or 0 for a strip), with or without HasElementColors.
    void SetListKind(uint32_t bits);
    // The rasteriser has projected the positions.
    void MarkProjected() { m_state |= Projected; }

    uint32_t GetFormat() const { return m_format; }
    Pexl_Screen* GetScreen() const { return m_screen; }
    uint32_t GetState() const { return m_state; }
    uint32_t GetLockMode() const { return m_lockMode; }
    uint32_t GetLockCount() const { return m_lockCount; }
    uint16_t GetVertexCount() const { return m_vertexCount; }
    uint16_t GetCapacity() const { return m_arrays[Positions].capacity; }
    // Null, 0 and 0 for an array that does not exist.
    const uint8_t* GetArray(uint32_t array) const;
    uint16_t GetElementCount(uint32_t array) const;
    uint32_t GetElementSize(uint32_t array) const;

    // 3-D: by the pre-transformed copy's own mark when that copy is valid, else by the format.
    bool Is3D() const;
    bool HasValidTransformedCopy() const;

private:
    struct DataArray {
        std::unique_ptr<uint8_t[]> data;
        uint32_t elementSize = 0;
        uint16_t count = 0;
        uint16_t capacity = 0;
    };

    // Room for at least `count` elements, the contents kept.
    static void Grow(DataArray& array, uint16_t count);

    uint32_t m_format;
    Pexl_Screen* m_screen;
    uint32_t m_state = 0;
    uint32_t m_lockMode = 0;
    uint32_t m_lockCount = 0;
    DataArray m_arrays[kArrayCount];
    uint16_t m_vertexCount = 0;
};
