/*
 * Keeps one growing array per kind of working data and hands out pointers into it, so drawing
 * calls reuse memory. Prepare gives some arrays a first size, the getters enlarge them on demand,
 * and Free releases them all together.
 */
#include "geometry/Pexl_Scratch.h"

#include "geometry/Pexl_Point.h"
#include "geometry/Pexl_PolygonEdges.h"
#include "geometry/Pexl_PolygonScan.h"
#include "geometry/Pexl_ScratchArray.h"

namespace {

// The array templates need complete element types, which the class header only declares; hence the
// geometry includes above.
Pexl_ScratchArray<Pexl_AAEdge> g_edges;
Pexl_ScratchArray<Pexl_AAEdge*> g_rowBuckets;
Pexl_ScratchArray<Pexl_ScanEdge> g_scanEdges;
Pexl_ScratchArray<Pexl_ChainStart> g_chainStarts;
Pexl_ScratchArray<Pexl_ActiveChain> g_activeChains;
Pexl_ScratchArray<float> g_polygonCopy;
Pexl_ScratchArray<Pexl_Point2> g_clip1;
Pexl_ScratchArray<Pexl_Point2> g_clip2;
Pexl_ScratchArray<Pexl_Point3> g_transform;
Pexl_ScratchArray<Pexl_Point3> g_projection;
Pexl_ScratchArray<uint8_t> g_sampleRows;

} // namespace

// The polygon copy, transform, projection and sample row arrays get no first size here and are
// made on their first request.
void Pexl_Scratch::Prepare()
{
    g_edges.Get(kFirstEdges);
    g_rowBuckets.Get(kFirstRowBuckets);
    g_scanEdges.Get(kFirstEdges);
    g_chainStarts.Get(kFirstEdges);
    g_activeChains.Get(kFirstEdges);
    g_clip1.Get(kFirstClipPoints);
    g_clip2.Get(kFirstClipPoints);
}

// A new array must be added here too, and pointers handed out earlier must not be used afterwards.
void Pexl_Scratch::Free()
{
    g_edges.Free();
    g_rowBuckets.Free();
    g_scanEdges.Free();
    g_chainStarts.Free();
    g_activeChains.Free();
    g_polygonCopy.Free();
    g_clip1.Free();
    g_clip2.Free();
    g_transform.Free();
    g_projection.Free();
    g_sampleRows.Free();
}

// Row lists point into this array, so request the full count before building edges.
Pexl_AAEdge* Pexl_Scratch::Edges(size_t count)
{
    return g_edges.Get(count);
}

Pexl_AAEdge** Pexl_Scratch::RowBuckets(size_t count)
{
    // Edge building needs maxRow + 2 heads, so the first 256 serve a maxRow up to 254.
    return g_rowBuckets.Get(count);
}

Pexl_ScanEdge* Pexl_Scratch::ScanEdges(size_t count)
{
    return g_scanEdges.Get(count);
}

Pexl_ChainStart* Pexl_Scratch::ChainStarts(size_t count)
{
    return g_chainStarts.Get(count);
}

Pexl_ActiveChain* Pexl_Scratch::ActiveChains(size_t count)
{
    // Two chains per local top: the first 16 entries serve eight tops.
    return g_activeChains.Get(count);
}

float* Pexl_Scratch::PolygonCopy(size_t count)
{
    // Counts floats, not points: five (x, y) points need 10.
    return g_polygonCopy.Get(count);
}

Pexl_Point2* Pexl_Scratch::ClipBuffer1(size_t count)
{
    return g_clip1.Get(count);
}

Pexl_Point2* Pexl_Scratch::ClipBuffer2(size_t count)
{
    // A separate array, so growing one clip buffer leaves the other's pointer valid.
    return g_clip2.Get(count);
}

Pexl_Point3* Pexl_Scratch::Transform(size_t count)
{
    return g_transform.Get(count);
}

Pexl_Point3* Pexl_Scratch::Projection(size_t count)
{
    return g_projection.Get(count);
}

size_t Pexl_Scratch::EdgeCapacity()
{
    return g_edges.Capacity();
}

size_t Pexl_Scratch::RowBucketCapacity()
{
    return g_rowBuckets.Capacity();
}

size_t Pexl_Scratch::ClipBufferCapacity()
{
    return g_clip1.Capacity();
}

uint8_t* Pexl_Scratch::SampleRows(size_t bytes)
{
    return g_sampleRows.Get(bytes);
}
