#pragma once

#include <cstdint>
#include <vector>

// A run-length image decoded once for one kind of unscaled blit at global alpha 255: every pixel as the
// destination family's value and the weight the blit gives it (0 skips the pixel, 256 stores the value,
// anything between blends it in). An image of many short runs is then drawn a row of values at a time
// instead of a run at a time. The form belongs to the run-length bitmap, is made again when the bitmap is
// drawn by another kind of blit, and takes 4 (16-bit destinations) or 6 bytes a pixel. Where the image's
// runs are long, drawing them whole is faster: then only that is remembered and nothing is kept.
class Pexl_RunLengthDecoded {
public:
    // What the form was made for: the destination's pixel type and the blit's weight rule, the block
    // and its size. A different key makes the form anew.
    struct Key {
        uint32_t pixelType = 0;
        uint32_t weightRule = 0;
        const uint8_t* block = nullptr;
        uint32_t width = 0;
        uint32_t height = 0;

        bool operator==(const Key&) const = default;
    };

    enum class State : uint8_t {
        // Nothing made yet, or for another key.
        None,
        // Values and weights for the key.
        Decoded,
        // The key's image is drawn by its runs.
        ByRuns,
    };

    State StateFor(const Key& key) const { return key == m_key ? m_state : State::None; }

    // Storage for the key's values (of TPixel) and weights, made ready to be filled.
    template <class TPixel>
    void Prepare(const Key& key, TPixel*& values, uint16_t*& weights)
    {
        const size_t pixels = static_cast<size_t>(key.width) * key.height;
        m_key = key;
        m_state = State::None;
        std::vector<uint16_t>().swap(m_values16);
        std::vector<uint32_t>().swap(m_values32);
        std::vector<TPixel>& own = Own<TPixel>();
        own.assign(pixels, 0);
        m_weights.assign(pixels, 0);
        values = own.data();
        weights = m_weights.data();
    }

    // The prepared storage now holds the key's form.
    void Keep() { m_state = State::Decoded; }

    // The key's image is drawn by its runs; the storage is given back.
    void DrawByRuns(const Key& key)
    {
        m_key = key;
        m_state = State::ByRuns;
        std::vector<uint16_t>().swap(m_values16);
        std::vector<uint32_t>().swap(m_values32);
        std::vector<uint16_t>().swap(m_weights);
    }

    template <class TPixel>
    const TPixel* Values()
    {
        return Own<TPixel>().data();
    }
    const uint16_t* Weights() const { return m_weights.data(); }

private:
    template <class TPixel>
    std::vector<TPixel>& Own()
    {
        static_assert(sizeof(TPixel) == 2 || sizeof(TPixel) == 4);
        if constexpr (sizeof(TPixel) == 2) {
            return m_values16;
        } else {
            return m_values32;
        }
    }

    Key m_key;
    State m_state = State::None;
    // The values of 16-bit and of 32-bit destinations; only one holds pixels at a time.
    std::vector<uint16_t> m_values16;
    std::vector<uint32_t> m_values32;
    std::vector<uint16_t> m_weights;
};

// What a run-length bitmap adds for the blits that draw it: its decoded form.
class Pexl_RunLengthSource {
public:
    Pexl_RunLengthDecoded& DecodedForm() { return m_decoded; }

private:
    Pexl_RunLengthDecoded m_decoded;
};
