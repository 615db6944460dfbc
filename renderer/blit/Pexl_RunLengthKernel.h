#pragma once

#include "blit/Pexl_RunLengthCursor.h"
#include "blit/Pexl_RunLengthImage.h"
#include "core/Pexl_Bitmap.h"
#include "vector/Pexl_SpanBlit.h"
#include "vector/Pexl_VectorPaths.h"

#include <cstdint>

// How the blits of run-length images weigh a colour-table entry with alpha A at global alpha g: 0 skips
// the pixel, kFull stores the entry, anything else blends it in as a coverage.
struct Pexl_RunLengthWeight {
    static constexpr uint32_t kFull = 256;

    // Plain blits at g = 255: A of 0 or 255 as it is, any other A at the full weight a blend allows.
    struct Opaque {
        static constexpr uint32_t Of(uint32_t tableAlpha, uint32_t)
        {
            return tableAlpha == 255 ? kFull : (tableAlpha == 0 ? 0 : 255);
        }
    };

    // Blits through an alpha plane at g = 255: the entry's own alpha.
    struct Direct {
        static constexpr uint32_t Of(uint32_t tableAlpha, uint32_t) { return tableAlpha == 255 ? kFull : tableAlpha; }
    };

    // Every blit below g = 255: A x g by the product rule.
    struct Faded {
        static constexpr uint32_t Of(uint32_t tableAlpha, uint32_t global)
        {
            const uint32_t product = tableAlpha * global;
            const uint32_t weight = (product + (product >> 8) + 1) >> 8;
            return weight == 255 ? kFull : weight;
        }
    };
};

// Draws the rectangle (sourceX, sourceY, width, height) of a run-length image into a destination, every
// source pixel a block of hf x vf destination pixels, the blocks cut at the destination's clip rectangle.
// Nothing is drawn when the rectangle does not lie inside the image, lies wholly outside the clip
// rectangle, or a factor is 0. TElement is the code unit (uint8_t or uint16_t), TWeight one of
// Pexl_RunLengthWeight's rules; TDest supplies, with a Cursor of the Pexl_WordCursor shape,
//   static Pixel FromPaletteEntry(uint32_t entry);                    what a full weight stores
//   static Pixel CoverageBlend(Pixel, Pixel value, uint32_t coverage);
// A table index beyond the colour table is drawn as transparent.
template <class TDest, class TElement, class TWeight>
class Pexl_RunLengthKernel {
public:
    using Cursor = Pexl_RunLengthCursor<TElement>;
    using DestCursor = typename TDest::Cursor;

    static void Run(const uint8_t* data, Pexl_Bitmap& dest, int32_t width, int32_t height, int32_t sourceX,
        int32_t sourceY, int32_t destX, int32_t destY, uint8_t alpha, uint16_t hf, uint16_t vf)
    {
        if (data == nullptr || dest.GetPixels() == nullptr || hf == 0 || vf == 0) {
            return;
        }
        const Pexl_RunLengthImage image(data);
        const Pexl_ClipRectangle& clip = dest.GetClipRectangle();
        Axis across{destX, width, sourceX, hf};
        Axis down{destY, height, sourceY, vf};
        if (!across.Inside(image.Width(), clip.x1, clip.x2) || !down.Inside(image.Height(), clip.y1, clip.y2)) {
            return;
        }
        across.Cut(clip.x1, clip.x2);
        down.Cut(clip.y1, clip.y2);
        if (across.end - across.start + 1 <= 0 || down.end - down.start + 1 <= 0) {
            return;
        }

        Painter painter{image, Cursor(image.Stream()), dest, alpha};
        const int64_t rowGap = static_cast<int64_t>(image.Width()) - across.count;
        painter.Skip(down.source * image.Width() + across.source);
        const auto row = [&painter, &across](int64_t y, int64_t bandHeight) {
            int64_t x = across.start;
            if (across.firstPart != 0) {
                painter.Paint(1, x, y, across.firstPart, bandHeight);
                x += across.firstPart;
            }
            const int64_t whole = across.count - across.partial;
            painter.Paint(whole, x, y, across.factor, bandHeight);
            if (across.lastPart != 0) {
                painter.Paint(1, x + whole * across.factor, y, across.lastPart, bandHeight);
            }
        };
        // The skip to the next row's start comes before each row but the first, so nothing past the
        // rectangle's last pixel is read: a block need not end with an end code.
        int64_t y = down.start;
        bool first = true;
        const auto band = [&](int64_t bandHeight) {
            if (!first) {
                painter.Skip(rowGap);
            }
            first = false;
            row(y, bandHeight);
            y += bandHeight;
        };
        if (down.firstPart != 0) {
            band(down.firstPart);
        }
        for (int64_t whole = 0; whole < down.count - down.partial; ++whole) {
            band(down.factor);
        }
        if (down.lastPart != 0) {
            band(down.lastPart);
        }
    }

    using Pixel = typename TDest::Pixel;

    // The whole image as the destination's values and the weights the rule gives them at global alpha
    // `alpha`, row after row, into width x height elements each (the caller's weights start at 0, which
    // pixels past an early end code keep). Reads no code past the one that holds the image's last pixel.
    // Gives the number of runs read.
    static uint64_t Decode(const uint8_t* data, uint8_t alpha, Pixel* values, uint16_t* weights)
    {
        const Pexl_RunLengthImage image(data);
        const uint32_t colors = image.ColorCount();
        Cursor cursor(image.Stream());
        uint64_t runs = 0;
        size_t at = 0;
        const auto repeat = [&](uint32_t index, uint32_t pixels) {
            const uint32_t entry = index < colors ? image.Color(index) : 0;
            const Pixel value = TDest::FromPaletteEntry(entry);
            const auto weight = static_cast<uint16_t>(TWeight::Of(entry >> 24, alpha));
            for (uint32_t i = 0; i < pixels; ++i) {
                values[at + i] = value;
                weights[at + i] = weight;
            }
            at += pixels;
            ++runs;
        };
        const auto literal = [&](const uint8_t* units, uint32_t pixels) {
            for (uint32_t i = 0; i < pixels; ++i) {
                const uint32_t index = Cursor::Unit(units, i);
                const uint32_t entry = index < colors ? image.Color(index) : 0;
                values[at + i] = TDest::FromPaletteEntry(entry);
                weights[at + i] = static_cast<uint16_t>(TWeight::Of(entry >> 24, alpha));
            }
            at += pixels;
            ++runs;
        };
        uint64_t rest = static_cast<uint64_t>(image.Width()) * image.Height();
        while (rest > 0 && cursor.State() != Cursor::kEnd) {
            const uint32_t chunk = rest > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(rest);
            cursor.TakeRuns(chunk, repeat, literal);
            rest -= chunk;
        }
        return runs;
    }

    // The rectangle (sourceX, sourceY, width, height) of an image that Decode gave as values and weights
    // (imageWidth x imageHeight of them), unscaled, cut at the destination's clip rectangle: the same
    // pixels as Run draws from the image's runs. Nothing is drawn where Run draws nothing.
    static void RunDecoded(const Pixel* values, const uint16_t* weights, uint32_t imageWidth,
        uint32_t imageHeight, Pexl_Bitmap& dest, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
        int32_t destX, int32_t destY)
    {
        if (values == nullptr || weights == nullptr || dest.GetPixels() == nullptr) {
            return;
        }
        const Pexl_ClipRectangle& clip = dest.GetClipRectangle();
        Axis across{destX, width, sourceX, 1};
        Axis down{destY, height, sourceY, 1};
        if (!across.Inside(imageWidth, clip.x1, clip.x2) || !down.Inside(imageHeight, clip.y1, clip.y2)) {
            return;
        }
        across.Cut(clip.x1, clip.x2);
        down.Cut(clip.y1, clip.y2);
        if (across.count <= 0 || down.count <= 0) {
            return;
        }
        const auto count = static_cast<uint32_t>(across.count);
        for (int64_t row = 0; row < down.count; ++row) {
            const size_t offset =
                static_cast<size_t>(down.source + row) * imageWidth + static_cast<size_t>(across.source);
            DestCursor pixel =
                DestCursor::At(dest, static_cast<int32_t>(across.start), static_cast<int32_t>(down.start + row));
            WeighRow(pixel, values + offset, weights + offset, count);
        }
    }

private:
    // count decoded pixels laid over the destination from `pixel` on: by the family's vector rows where it
    // has them, the rest one at a time.
    static void WeighRow(DestCursor pixel, const Pixel* values, const uint16_t* weights, uint32_t count)
    {
        uint32_t i = 0;
        if constexpr (Pexl_WeighSpans<TDest>::kWeigh) {
            if (Pexl_VectorPaths::Enabled()) {
                i = static_cast<uint32_t>(
                    Pexl_WeighSpans<TDest>::Weigh(pixel.Address(), values, weights, static_cast<int32_t>(count)));
                pixel = pixel.Right(static_cast<int32_t>(i));
            }
        }
        for (; i < count; ++i) {
            const uint32_t weight = weights[i];
            if (weight == Pexl_RunLengthWeight::kFull) {
                pixel.Store(values[i]);
            } else if (weight != 0) {
                pixel.Store(TDest::CoverageBlend(pixel.Load(), values[i], weight));
            }
            pixel.Next();
        }
    }

    // One axis of the walk: destination start and last position, source pixel count and start, the
    // replication factor, the visible parts of a cut first and last block and how many blocks are cut.
    // All in wide arithmetic, so no sum overflows.
    struct Axis {
        Axis(int64_t destStart, int64_t sourceCount, int64_t sourceStart, int64_t blockSize)
            : start(destStart)
            , count(sourceCount)
            , source(sourceStart)
            , factor(blockSize)
            , end(destStart + blockSize * sourceCount - 1)
        {
        }

        // The source span lies inside the image and the blocks reach the clip span.
        bool Inside(uint32_t imageSize, int64_t low, int64_t high) const
        {
            return source >= 0 && source + count <= imageSize && end >= low && start <= high;
        }

        void Cut(int64_t low, int64_t high)
        {
            if (start < low) {
                const int64_t k = (low - start) / factor;
                source += k;
                count -= k;
                const int64_t rest = (low - start) - k * factor;
                if (rest != 0) {
                    firstPart = factor - rest;
                    partial = 1;
                }
                start = low;
            }
            if (end > high) {
                const int64_t k = (end - high) / factor;
                if (start + firstPart > high) {
                    // The first block is also the last one seen: cut on both sides.
                    firstPart = high - start + 1;
                } else {
                    const int64_t rest = (end - high) - k * factor;
                    if (rest != 0) {
                        lastPart = factor - rest;
                        ++partial;
                    }
                }
                count -= k;
                end = high;
            }
        }

        int64_t start;
        int64_t count;
        int64_t source;
        int64_t factor;
        int64_t end;
        int64_t firstPart = 0;
        int64_t lastPart = 0;
        int64_t partial = 0;
    };

    // Walks the runs and paints their pixels as blocks.
    struct Painter {
        void Skip(int64_t pixels)
        {
            // The cursor counts in 32 bits; an image of more pixels is skipped in pieces.
            while (pixels > 0 && cursor.State() != Cursor::kEnd) {
                const uint32_t chunk = pixels > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(pixels);
                cursor.Skip(chunk);
                pixels -= chunk;
            }
        }

        // n source pixels from the cursor, the first block's top-left corner at (x, y).
        void Paint(int64_t n, int64_t x, int64_t y, int64_t blockWidth, int64_t blockHeight)
        {
            if (n <= 0) {
                return;
            }
            if (blockWidth == 1 && blockHeight == 1) {
                PaintRow(static_cast<uint32_t>(n), x, y);
                return;
            }
            const uint32_t colors = image.ColorCount();
            cursor.Take(static_cast<uint32_t>(n), [&](uint32_t index, uint32_t pixels) {
                const int32_t span = static_cast<int32_t>(pixels * blockWidth);
                const uint32_t entry = index < colors ? image.Color(index) : 0;
                const uint32_t weight = TWeight::Of(entry >> 24, global);
                if (weight != 0) {
                    DestCursor block = DestCursor::At(dest, static_cast<int32_t>(x), static_cast<int32_t>(y));
                    for (int64_t j = 0; j < blockHeight; ++j) {
                        if (weight == Pexl_RunLengthWeight::kFull) {
                            block.Fill(span, TDest::FromPaletteEntry(entry));
                        } else {
                            // The entry as the destination's own pixel, so 16-bit destinations blend
                            // its colour and not its truncated word.
                            const auto value = TDest::FromPaletteEntry(entry);
                            block.Apply(span, [value, weight](typename TDest::Pixel pixel) {
                                return TDest::CoverageBlend(pixel, value, weight);
                            });
                        }
                        block = block.Down(dest.GetStride());
                    }
                }
                x += span;
            });
        }

        // n source pixels unscaled from (x, y) on, a run at a time: one cursor walks the row, repeat runs
        // are filled or blended whole, transparent ones passed over, and the pixels of literal runs drawn
        // one after another without a new position each.
        void PaintRow(uint32_t n, int64_t x, int64_t y)
        {
            const uint32_t colors = image.ColorCount();
            DestCursor pixel = DestCursor::At(dest, static_cast<int32_t>(x), static_cast<int32_t>(y));
            const auto repeat = [&](uint32_t index, uint32_t pixels) {
                const uint32_t entry = index < colors ? image.Color(index) : 0;
                const uint32_t weight = TWeight::Of(entry >> 24, global);
                const auto count = static_cast<int32_t>(pixels);
                if (weight == Pexl_RunLengthWeight::kFull) {
                    pixel.Fill(count, TDest::FromPaletteEntry(entry));
                } else if (weight != 0) {
                    const auto value = TDest::FromPaletteEntry(entry);
                    pixel.Apply(count, [value, weight](typename TDest::Pixel destPixel) {
                        return TDest::CoverageBlend(destPixel, value, weight);
                    });
                }
                pixel = pixel.Right(count);
            };
            const auto literal = [&](const uint8_t* units, uint32_t pixels) {
                uint32_t i = 0;
                if constexpr (Pexl_WeighSpans<TDest>::kWeigh) {
                    if (Pexl_VectorPaths::Enabled()) {
                        i = WeighLiteral(pixel, units, pixels);
                    }
                }
                for (; i < pixels; ++i) {
                    const uint32_t index = Cursor::Unit(units, i);
                    const uint32_t entry = index < colors ? image.Color(index) : 0;
                    const uint32_t weight = TWeight::Of(entry >> 24, global);
                    if (weight == Pexl_RunLengthWeight::kFull) {
                        pixel.Store(TDest::FromPaletteEntry(entry));
                    } else if (weight != 0) {
                        pixel.Store(TDest::CoverageBlend(pixel.Load(), TDest::FromPaletteEntry(entry), weight));
                    }
                    pixel.Next();
                }
            };
            cursor.TakeRuns(n, repeat, literal);
        }

        // The leading pixels of a literal run by the family's vector rows, a block of values and weights
        // at a time; moves the cursor past them and returns how many they were.
        uint32_t WeighLiteral(DestCursor& pixel, const uint8_t* units, uint32_t pixels)
        {
            constexpr uint32_t kBlock = 64;
            const uint32_t colors = image.ColorCount();
            typename TDest::Pixel values[kBlock];
            uint16_t weights[kBlock];
            uint32_t done = 0;
            while (done < pixels) {
                const uint32_t block = pixels - done < kBlock ? pixels - done : kBlock;
                for (uint32_t k = 0; k < block; ++k) {
                    const uint32_t index = Cursor::Unit(units, done + k);
                    const uint32_t entry = index < colors ? image.Color(index) : 0;
                    values[k] = TDest::FromPaletteEntry(entry);
                    weights[k] = static_cast<uint16_t>(TWeight::Of(entry >> 24, global));
                }
                const auto drawn = static_cast<uint32_t>(
                    Pexl_WeighSpans<TDest>::Weigh(pixel.Address(), values, weights, static_cast<int32_t>(block)));
                pixel = pixel.Right(static_cast<int32_t>(drawn));
                done += drawn;
                if (drawn < block) {
                    break;
                }
            }
            return done;
        }

        const Pexl_RunLengthImage& image;
        Cursor cursor;
        Pexl_Bitmap& dest;
        uint32_t global;
    };
};
