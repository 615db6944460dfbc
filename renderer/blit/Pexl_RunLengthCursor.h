#pragma once

#include "pixel/Pexl_LittleEndian.h"

#include <cstddef>
#include <cstdint>

// A position in a run-length-coded stream of TElement units (uint8_t or uint16_t, little-endian). A unit
// n != 0 is a repeat run of n pixels of the value in the next unit; 0 followed by n != 0 is a literal run
// of the next n values; 0 followed by 0 ends the stream. The cursor moves by whole runs and reads a code
// only when it needs the pixels behind it, so it never reads past the end code, and a stream without one
// is read only as far as the pixels asked for. A cursor that knows where its stream's memory ends treats a
// run that would reach past that end as the end of the stream.
template <class TElement>
class Pexl_RunLengthCursor {
public:
    static_assert(sizeof(TElement) == 1 || sizeof(TElement) == 2);

    // 0 between runs (at the next code), 1 inside a literal run, 2 inside a repeat run, 3 at the end.
    static constexpr uint32_t kBetweenRuns = 0;
    static constexpr uint32_t kLiteral = 1;
    static constexpr uint32_t kRepeat = 2;
    static constexpr uint32_t kEnd = 3;

    // At the stream's first code; the stream's memory ends at `end`, or where its end code says when end
    // is null.
    explicit Pexl_RunLengthCursor(const uint8_t* stream, const uint8_t* end = nullptr)
        : m_pointer(stream)
        , m_end(end)
    {
    }

    // Passes count pixels; gives the state after them. A skip that ends where a run ends leaves the cursor
    // between runs, with the next code unread.
    uint32_t Skip(uint32_t count)
    {
        while (count > 0 && m_state != kEnd) {
            if (m_state == kBetweenRuns && !EnterRun()) {
                break;
            }
            const uint32_t rest = m_length - m_position;
            if (count < rest) {
                m_position += count;
                count = 0;
            } else {
                LeaveRun();
                count -= rest;
            }
        }
        return m_state;
    }

    // Hands the next count pixels to visit(value, pixels): the pixels of a repeat run in one call, those
    // of a literal run one a call. Stops early at the end code.
    template <class TVisit>
    void Take(uint32_t count, TVisit visit)
    {
        // Both visits call the one visit, whatever state it keeps.
        const auto repeat = [&visit](uint32_t value, uint32_t pixels) { visit(value, pixels); };
        TakeRuns(count, repeat, [&visit](const uint8_t* units, uint32_t pixels) {
            for (uint32_t i = 0; i < pixels; ++i) {
                visit(Unit(units, i), 1);
            }
        });
    }

    // The same a run at a time: repeat(value, pixels) for the pixels of a repeat run, literal(units,
    // pixels) for those of a literal run, whose values are Unit(units, 0) to Unit(units, pixels - 1).
    template <class TRepeat, class TLiteral>
    void TakeRuns(uint32_t count, TRepeat repeat, TLiteral literal)
    {
        while (count > 0 && m_state != kEnd) {
            if (m_state == kBetweenRuns && !EnterRun()) {
                return;
            }
            const uint32_t rest = m_length - m_position;
            const uint32_t taken = count < rest ? count : rest;
            if (m_state == kRepeat) {
                repeat(Element(0), taken);
            } else {
                literal(m_pointer + static_cast<size_t>(m_position) * sizeof(TElement), taken);
            }
            count -= taken;
            m_position += taken;
            if (m_position == m_length) {
                LeaveRun();
            }
        }
    }

    uint32_t State() const { return m_state; }
    // Pixels of the current run already passed.
    uint32_t Position() const { return m_position; }
    // The value of the current pixel; only inside a run.
    uint32_t Current() const { return m_state == kRepeat ? Element(0) : Element(m_position); }

    // The value of the code unit `index` places after `units`.
    static uint32_t Unit(const uint8_t* units, size_t index)
    {
        const uint8_t* unit = units + index * sizeof(TElement);
        if constexpr (sizeof(TElement) == 1) {
            return unit[0];
        } else {
            return Pexl_LittleEndian::Read16(unit);
        }
    }

private:
    uint32_t Element(size_t index) const { return Unit(m_pointer, index); }

    void Advance(size_t units) { m_pointer += units * sizeof(TElement); }

    // Whether the next `units` units lie inside the stream's memory.
    bool Holds(size_t units) const
    {
        return m_end == nullptr ||
            (m_pointer <= m_end && static_cast<size_t>(m_end - m_pointer) >= units * sizeof(TElement));
    }

    // Reads the code between runs; false at the end code and where the stream's memory ends.
    bool EnterRun()
    {
        m_position = 0;
        if (!Holds(2)) {
            return Finish();
        }
        const uint32_t code = Element(0);
        if (code != 0) {
            m_state = kRepeat;
            m_length = code;
            Advance(1);
            return true;
        }
        const uint32_t literals = Element(1);
        if (literals != 0 && !Holds(2 + static_cast<size_t>(literals))) {
            return Finish();
        }
        if (literals != 0) {
            m_state = kLiteral;
            m_length = literals;
            Advance(2);
            return true;
        }
        Advance(1);
        return Finish();
    }

    bool Finish()
    {
        m_state = kEnd;
        m_length = 0;
        return false;
    }

    void LeaveRun()
    {
        Advance(m_state == kLiteral ? m_length : 1);
        m_position = 0;
        m_length = 0;
        m_state = kBetweenRuns;
    }

    const uint8_t* m_pointer;
    const uint8_t* m_end;
    uint32_t m_state = kBetweenRuns;
    uint32_t m_position = 0;
    uint32_t m_length = 0;
};

using Pexl_RLE8Cursor = Pexl_RunLengthCursor<uint8_t>;
using Pexl_RLE16Cursor = Pexl_RunLengthCursor<uint16_t>;
