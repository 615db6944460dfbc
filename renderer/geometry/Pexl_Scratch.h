#pragma once

#include <cstddef>
#include <cstdint>

struct Pexl_AAEdge;
struct Pexl_ScanEdge;
struct Pexl_ChainStart;
struct Pexl_ActiveChain;
struct Pexl_Point2;
struct Pexl_Point3;

// The process-wide working arrays of the clippers, the polygon edge builder and the primitive rasteriser.
// Each grows only (Pexl_ScratchArray): the pointer a call returns holds at least the requested count and
// stays valid until the next request of the same array. The library object gives the first capacities
// when it is created and frees every array with its last release; drawing runs on one thread, so the
// arrays are not locked.
class Pexl_Scratch {
public:
    static constexpr size_t kFirstEdges = 16;
    static constexpr size_t kFirstRowBuckets = 256;
    static constexpr size_t kFirstClipPoints = 16;

    // The first capacities, made when the library object is created.
    static void Prepare();
    static void Free();

    // Edge records of the antialiased polygon fillers.
    static Pexl_AAEdge* Edges(size_t count);
    // One list head per row for the edge records; newly made arrays are all null, and the fillers leave
    // them so after each polygon.
    static Pexl_AAEdge** RowBuckets(size_t count);
    // The edges, chain starts and active chains of the plain and textured polygon fillers.
    static Pexl_ScanEdge* ScanEdges(size_t count);
    static Pexl_ChainStart* ChainStarts(size_t count);
    static Pexl_ActiveChain* ActiveChains(size_t count);
    // A copy of a caller's polygon that a filler changes (the one-unit widening), as floats.
    static float* PolygonCopy(size_t count);
    // The two buffers the polygon clipper alternates between.
    static Pexl_Point2* ClipBuffer1(size_t count);
    static Pexl_Point2* ClipBuffer2(size_t count);
    // The transformed vertices and the projected points of the primitive rasteriser.
    static Pexl_Point3* Transform(size_t count);
    static Pexl_Point3* Projection(size_t count);
    // The source rows mixed across, with the columns and weights they are sampled by, of the vector
    // kernels of the scaled blits: raw bytes the kernel lays out.
    static uint8_t* SampleRows(size_t bytes);

    static size_t EdgeCapacity();
    static size_t RowBucketCapacity();
    static size_t ClipBufferCapacity();
};
