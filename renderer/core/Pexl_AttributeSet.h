#pragma once

#include <cstdint>

class Pexl_Screen;
class Pexl_AttributeSet;

// One attribute of the drawing state: eight bytes that hold a byte, a 32-bit value, a float or a pointer.
// A byte or 32-bit write touches only the leading bytes, as the drawing code reads them back.
struct Pexl_AttributeCell {
    alignas(8) uint8_t bytes[8];

    uint8_t Byte() const;
    uint32_t Int() const;
    float Float() const;
    void* Pointer() const;
};

// Called after an attribute changed, with the set, the attribute's number and its cell.
using Pexl_AttributeCallback = void (*)(Pexl_AttributeSet* set, uint32_t number, Pexl_AttributeCell* cell);

// The drawing state of a screen, shared by every bitmap the screen made: colour, alpha, line width,
// camera and texture inputs, pattern state. Each attribute has a change callback; the setters call it
// only when the stored value really changes.
class Pexl_AttributeSet {
public:
    static constexpr uint32_t kCount = 34;

    // Numbers of the attributes the renderer itself reads or writes.
    static constexpr uint32_t Color = 0;
    static constexpr uint32_t Alpha = 2;
    static constexpr uint32_t AlphaEnabled = 3;
    static constexpr uint32_t LineWidth = 4;
    static constexpr uint32_t PointSize = 5;
    static constexpr uint32_t CameraFocalX = 6;
    static constexpr uint32_t CullMode = 7;
    static constexpr uint32_t TextureOn = 8;
    static constexpr uint32_t TextureMapping = 9;
    static constexpr uint32_t TextureOriginX = 10;
    static constexpr uint32_t TextureAxisVZ = 18;
    static constexpr uint32_t Texture = 19;
    static constexpr uint32_t TextureCombine = 20;
    static constexpr uint32_t LinePattern = 21;
    static constexpr uint32_t LinePatternOn = 22;
    static constexpr uint32_t PatternLength = 23;
    static constexpr uint32_t PatternPosition = 24;
    static constexpr uint32_t DrawFlag = 29;
    static constexpr uint32_t TextureStateValid = 30;
    static constexpr uint32_t TextureSteps = 31;
    static constexpr uint32_t PatternStep = 32;
    static constexpr uint32_t PatternLineLength = 33;

    // All cells zero, the renderer's own callbacks installed, the pattern step at 1/32.
    explicit Pexl_AttributeSet(Pexl_Screen* screen);

    Pexl_AttributeSet(const Pexl_AttributeSet&) = delete;
    Pexl_AttributeSet& operator=(const Pexl_AttributeSet&) = delete;

    Pexl_Screen* GetScreen() const;

    // Null for a number outside 0..33.
    Pexl_AttributeCell* Cell(uint32_t number);
    const Pexl_AttributeCell* Cell(uint32_t number) const;

    // Writes to numbers outside 0..33 are ignored.
    void SetByte(uint32_t number, uint8_t value);
    void SetInt(uint32_t number, uint32_t value);
    // A float counts as changed unless old and new compare equal, so NaN always counts.
    void SetFloat(uint32_t number, float value);
    void SetPointer(uint32_t number, void* value);

    void SetCallback(uint32_t number, Pexl_AttributeCallback callback);
    Pexl_AttributeCallback GetCallback(uint32_t number) const;

private:
    void Changed(uint32_t number);

    // Camera-space texture inputs changed: the derived texture steps must be recomputed.
    static void InvalidateTextureState(Pexl_AttributeSet* set, uint32_t number, Pexl_AttributeCell* cell);
    // The pattern length changed: derive the per-pixel step and the length of the current line.
    static void PatternLengthChanged(Pexl_AttributeSet* set, uint32_t number, Pexl_AttributeCell* cell);

    Pexl_Screen* m_screen;
    Pexl_AttributeCell m_cells[kCount];
    Pexl_AttributeCallback m_callbacks[kCount];
};
