/*
 * Draws small one-colour pictures with cairo and finds them by name. FindGlyph turns a name into a
 * drawing function through a table built on first use, and DrawGlyph runs that function in a
 * scaled space of 16 by 16 units, with y growing downwards as is cairo's default. The drawing
 * functions are built from a few helpers that take the context first and the colour second, with
 * lesser parts at half opacity. They all work on one cairo context, so a path, dash, cap or
 * transform left behind by one step acts on the next. DrawGlyph's save and restore bound those
 * changes to one picture.
 */
#include "Glyphs.h"

#include <cmath>
#include <map>

namespace stdres
{
namespace
{
// Default line width in units of the 16-unit space, so it grows with the picture: 1.5 pixels at
// size 16, 3 pixels at size 32.
constexpr double STROKE = 1.5;

// Colour for the secondary parts of a picture. DrawGlyph passes in a colour with alpha 1, so a
// soft part has half the opacity of a full one whatever the caller's alpha is.
Colour_t Soft(const Colour_t& c)
{
    return WithAlpha(c, 0.5);
}

void Box(cairo_t* p, const Colour_t& c, double x, double y, double w, double h)
{
    FillRect(p, x, y, w, h, c);
}

// Outline with a fixed corner radius of 1. Shapes that need rounder corners, such as the button,
// call StrokeRoundedRect directly.
void Frame(cairo_t* p, const Colour_t& c, double x, double y, double w, double h, double lw = STROKE)
{
    StrokeRoundedRect(p, x, y, w, h, 1.0, lw, c);
}

void Round(cairo_t* p, const Colour_t& c, double x, double y, double w, double h, double r = 1.5)
{
    FillRoundedRect(p, x, y, w, h, r, c);
}

void Stroke(cairo_t* p, const Colour_t& c, double x1, double y1, double x2, double y2, double lw = STROKE)
{
    // The cap is state of the context, so it goes back to butt after the line. If it stayed round,
    // the dashes of a later Dashed call, 1 unit wide, would grow by 0.5 at both ends and shrink
    // their gaps from 1.5 to 0.5.
    cairo_set_line_cap(p, CAIRO_LINE_CAP_ROUND);
    Line(p, x1, y1, x2, y2, lw, c);
    cairo_set_line_cap(p, CAIRO_LINE_CAP_BUTT);
}

void Dashed(cairo_t* p, const Colour_t& c, double x1, double y1, double x2, double y2)
{
    // 1.5 units on and 1.5 off, starting with a dash. A line of 15 units therefore shows five
    // dashes and ends in a gap.
    const double dashes[] = {1.5, 1.5};
    cairo_set_dash(p, dashes, 2, 0.0);
    Line(p, x1, y1, x2, y2, 1.0, c);
    // A count of zero turns dashing off again; otherwise the solid lines drawn next would come out
    // dashed.
    cairo_set_dash(p, nullptr, 0, 0.0);
}

void Triangle(cairo_t* p, const Colour_t& c, double x1, double y1, double x2, double y2, double x3, double y3)
{
    // The corners may be given in either direction, since the fill is the same. The fill also
    // clears the path, which leaves nothing for the next shape to join on to.
    cairo_move_to(p, x1, y1);
    cairo_line_to(p, x2, y2);
    cairo_line_to(p, x3, y3);
    cairo_close_path(p);
    SetColour(p, c);
    cairo_fill(p);
}

// A line with a filled head at its end.
void Arrow(cairo_t* p, const Colour_t& c, double x1, double y1, double x2, double y2, double head = 3.0)
{
    // The two points must differ, because the direction is divided by their distance. For (2.5,
    // 13.5) to (2.5, 1.5) with head 3 the length is 12 and the unit vector (0, -1). The head then
    // has its tip at (2.5, 1.5) and its base corners at (4.9, 4.5) and (0.1, 4.5).
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length;
    const double uy = dy / length;
    // The shaft stops 0.8 of a head length before the tip, a little inside the head. Its round cap
    // is thus hidden by the triangle, and no seam shows at the base.
    Stroke(p, c, x1, y1, x2 - ux * head * 0.8, y2 - uy * head * 0.8);
    Triangle(p, c, x2, y2, x2 - ux * head - uy * head * 0.8, y2 - uy * head + ux * head * 0.8,
             x2 - ux * head + uy * head * 0.8, y2 - uy * head - ux * head * 0.8);
}

void Ring(cairo_t* p, const Colour_t& c, double x, double y, double r, double lw = STROKE)
{
    StrokeCircle(p, x, y, r, lw, c);
}

void Dot(cairo_t* p, const Colour_t& c, double x, double y, double r)
{
    FillCircle(p, x, y, r, c);
}

// Angles are in degrees from the right-hand side, growing clockwise as y points down: 90 is the
// bottom, 180 the left and 270 the top. An end above 360 is fine, as in 135 to 405 for a sweep of
// 270.
void Arc(cairo_t* p, const Colour_t& c, double x, double y, double r, double from, double to, double lw = STROKE)
{
    // Starts a fresh subpath, as cairo_arc otherwise draws a straight line from the current point
    // to the start of the arc.
    cairo_new_sub_path(p);
    cairo_arc(p, x, y, r, from * M_PI / 180.0, to * M_PI / 180.0);
    SetColour(p, c);
    cairo_set_line_width(p, lw);
    cairo_stroke(p);
}

// --- view options --------------------------------------------------------------------

void Guidelines(cairo_t* p, const Colour_t& c)
{
    Dashed(p, c, 5.5, 0.5, 5.5, 15.5);
    Dashed(p, c, 0.5, 10.5, 15.5, 10.5);
    Frame(p, Soft(c), 7.5, 2.5, 7, 6);
}

void Grid(cairo_t* p, const Colour_t& c)
{
    // The dot centres run from 2.5 to 13.6 in both directions, in steps of 3.7.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Dot(p, c, 2.5 + 3.7 * i, 2.5 + 3.7 * j, 1.0);
}

void Magnet(cairo_t* p, const Colour_t& c)
{
    cairo_new_sub_path(p);
    // Going from pi down to 0 passes the bottom, which gives a U open at the top; cairo_arc with
    // the same angles would draw the upper half. With radius 5 and width 3 the ends cover x 1.5 to
    // 4.5 and 11.5 to 14.5, just the columns of the boxes set on them below.
    cairo_arc_negative(p, 8.0, 8.0, 5.0, M_PI, 0.0);
    SetColour(p, c);
    cairo_set_line_width(p, 3.0);
    cairo_stroke(p);
    Box(p, c, 1.5, 3.0, 3.0, 5.0);
    Box(p, c, 11.5, 3.0, 3.0, 5.0);
    Box(p, Soft(c), 1.5, 1.0, 3.0, 2.0);
    Box(p, Soft(c), 11.5, 1.0, 3.0, 2.0);
}

void SnapGuidelines(cairo_t* p, const Colour_t& c)
{
    Dashed(p, Soft(c), 0.5, 14.5, 15.5, 14.5);
    cairo_save(p);
    // Scaling by 0.75 about the origin would leave the magnet to the left; the shift of 2 puts its
    // middle back at 2 + 8 * 0.75 = 8. Its lowest point comes to 14.5 * 0.75 = 10.875, clear of
    // the dashed line at 14.5.
    cairo_translate(p, 2.0, 0.0);
    cairo_scale(p, 0.75, 0.75);
    Magnet(p, c);
    cairo_restore(p);
}

void Coordinates(cairo_t* p, const Colour_t& c)
{
    Arrow(p, c, 2.5, 13.5, 2.5, 1.5);
    Arrow(p, c, 2.5, 13.5, 14.5, 13.5);
    Dot(p, c, 9.5, 6.5, 1.6);
    Dashed(p, Soft(c), 2.5, 6.5, 9.5, 6.5);
    Dashed(p, Soft(c), 9.5, 6.5, 9.5, 13.5);
}

// --- alignment and order -------------------------------------------------------------

void AlignLeft(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.5, 1.0, 1.5, 14.0);
    Round(p, c, 4.0, 3.0, 10.0, 4.0);
    Round(p, Soft(c), 4.0, 9.0, 6.0, 4.0);
}

void AlignRight(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 13.0, 1.0, 1.5, 14.0);
    // Both bars must end at the same x, here 12, so a change of width needs the opposite change of
    // x: 2 + 10 and 6 + 6. AlignBottom keeps the same rule for y.
    Round(p, c, 2.0, 3.0, 10.0, 4.0);
    Round(p, Soft(c), 6.0, 9.0, 6.0, 4.0);
}

void AlignTop(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.0, 1.5, 14.0, 1.5);
    Round(p, c, 3.0, 4.0, 4.0, 10.0);
    Round(p, Soft(c), 9.0, 4.0, 4.0, 6.0);
}

void AlignBottom(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.0, 13.0, 14.0, 1.5);
    Round(p, c, 3.0, 2.0, 4.0, 10.0);
    Round(p, Soft(c), 9.0, 6.0, 4.0, 6.0);
}

// Centred on one vertical axis.
void CentreOnVerticalAxis(cairo_t* p, const Colour_t& c)
{
    // Each part has its middle at x = 8: 2 + 6, 4.5 + 3.5 and 7.25 + 0.75. The axis comes last so
    // that it lies over the soft bars.
    Round(p, Soft(c), 2.0, 3.0, 12.0, 4.0);
    Round(p, Soft(c), 4.5, 9.0, 7.0, 4.0);
    Box(p, c, 7.25, 0.5, 1.5, 15.0);
}

// Centred on one horizontal axis.
void CentreOnHorizontalAxis(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 3.0, 2.0, 4.0, 12.0);
    Round(p, Soft(c), 9.0, 4.5, 4.0, 7.0);
    Box(p, c, 0.5, 7.25, 15.0, 1.5);
}

void DistributeHorizontally(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 0.5, 1.0, 1.5, 14.0);
    Box(p, c, 14.0, 1.0, 1.5, 14.0);
    // The two bars mirror each other about x = 8, with gaps of 1.5, 2 and 1.5 between the four
    // parts. DistributeVertically uses the same numbers for y.
    Round(p, Soft(c), 3.5, 4.0, 3.5, 8.0);
    Round(p, Soft(c), 9.0, 4.0, 3.5, 8.0);
}

void DistributeVertically(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.0, 0.5, 14.0, 1.5);
    Box(p, c, 1.0, 14.0, 14.0, 1.5);
    Round(p, Soft(c), 4.0, 3.5, 8.0, 3.5);
    Round(p, Soft(c), 4.0, 9.0, 8.0, 3.5);
}

// Two overlapping objects: the one in front filled.
void Stack(cairo_t* p, const Colour_t& c, bool bFrontFilled)
{
    // The object at (6, 6) is in front in both cases, as it is drawn second. The flag picks which
    // of the two is solid: the front one for Foreground, the back one for Background, where the
    // front is a mere soft outline.
    if (bFrontFilled)
    {
        Frame(p, Soft(c), 1.0, 1.0, 9.0, 9.0);
        Round(p, c, 6.0, 6.0, 9.0, 9.0);
    }
    else
    {
        Round(p, c, 1.0, 1.0, 9.0, 9.0);
        Frame(p, Soft(c), 6.0, 6.0, 9.0, 9.0);
    }
}

void Raise(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 1.0, 6.0, 9.0, 9.0);
    Round(p, c, 4.0, 3.0, 8.0, 8.0);
    Arrow(p, c, 13.5, 9.0, 13.5, 1.0, 2.5);
}

void Lower(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 1.0, 1.0, 9.0, 9.0);
    Frame(p, c, 4.0, 5.0, 8.0, 8.0);
    Arrow(p, c, 13.5, 7.0, 13.5, 15.0, 2.5);
}

void Foreground(cairo_t* p, const Colour_t& c)
{
    Stack(p, c, true);
    Box(p, c, 1.0, 13.0, 3.0, 1.5);
}

void Background(cairo_t* p, const Colour_t& c)
{
    Stack(p, c, false);
    Box(p, c, 12.0, 1.5, 3.0, 1.5);
}

void Group(cairo_t* p, const Colour_t& c)
{
    // The sides are four separate lines, so the dash pattern starts afresh on each of them.
    Dashed(p, Soft(c), 1.0, 1.0, 15.0, 1.0);
    Dashed(p, Soft(c), 1.0, 15.0, 15.0, 15.0);
    Dashed(p, Soft(c), 1.0, 1.0, 1.0, 15.0);
    Dashed(p, Soft(c), 15.0, 1.0, 15.0, 15.0);
    Round(p, c, 3.5, 3.5, 5.0, 5.0);
    Dot(p, c, 10.5, 10.5, 2.7);
}

void Ungroup(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 1.0, 1.0, 6.0, 6.0);
    Dot(p, c, 12.0, 12.0, 3.2);
    Dashed(p, Soft(c), 1.0, 15.0, 6.0, 15.0);
    Dashed(p, Soft(c), 10.0, 1.0, 15.0, 1.0);
}

void UnifySize(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 1.0, 3.0, 6.0, 10.0);
    Frame(p, c, 9.0, 3.0, 6.0, 10.0);
    Box(p, Soft(c), 1.0, 0.5, 14.0, 1.0);
    Box(p, Soft(c), 1.0, 14.5, 14.0, 1.0);
}

void Arrange(cairo_t* p, const Colour_t& c)
{
    // Opacity rises from 0.5 through 0.75 to 1 from back to front, which keeps the overlapping
    // squares apart although they share one colour.
    Round(p, Soft(c), 1.0, 1.0, 8.0, 8.0);
    Round(p, WithAlpha(c, 0.75), 4.0, 4.0, 8.0, 8.0);
    Round(p, c, 7.0, 7.0, 8.0, 8.0);
}

// --- project and windows -------------------------------------------------------------

void Datapool(cairo_t* p, const Colour_t& c)
{
    // The unit circle under this transform becomes an ellipse with radii 6 and 2, the lid of the
    // cylinder.
    cairo_save(p);
    cairo_translate(p, 8.0, 3.5);
    cairo_scale(p, 6.0, 2.0);
    cairo_arc(p, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    // Restoring keeps the path, which cairo does not count as saved state, and drops only the
    // transform. For the arcs below this matters: stroked under the scale, the pen of 1.5 would be
    // 9 wide and 3 high.
    cairo_restore(p);
    SetColour(p, c);
    cairo_fill(p);
    for (double y : {7.5, 11.5})
    {
        cairo_save(p);
        cairo_translate(p, 8.0, y);
        cairo_scale(p, 6.0, 2.0);
        // Half a turn from 0 to pi gives the lower half of the ellipse, the visible front edge of
        // a layer.
        cairo_arc(p, 0.0, 0.0, 1.0, 0.0, M_PI);
        cairo_restore(p);
        cairo_set_line_width(p, STROKE);
        SetColour(p, c);
        cairo_stroke(p);
    }
    // The sides stand at 8 - 6 and 8 + 6, the ends of the ellipses, and run between the centres of
    // the lid and the lowest arc. They must move with those radii.
    Stroke(p, c, 2.0, 3.5, 2.0, 11.5);
    Stroke(p, c, 14.0, 3.5, 14.0, 11.5);
}

void Tree(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 1.0, 1.0, 5.0, 4.0, 1.0);
    Round(p, c, 8.0, 6.0, 7.0, 3.5, 1.0);
    Round(p, c, 8.0, 11.5, 7.0, 3.5, 1.0);
    Stroke(p, Soft(c), 3.5, 5.0, 3.5, 13.25, 1.2);
    // The branches meet the middle of the child boxes: 6 + 1.75 = 7.75 and 11.5 + 1.75 = 13.25.
    // The trunk above ends at the lower one.
    Stroke(p, Soft(c), 3.5, 7.75, 8.0, 7.75, 1.2);
    Stroke(p, Soft(c), 3.5, 13.25, 8.0, 13.25, 1.2);
}

void Import(cairo_t* p, const Colour_t& c)
{
    Stroke(p, c, 1.5, 10.0, 1.5, 14.5);
    Stroke(p, c, 1.5, 14.5, 14.5, 14.5);
    Stroke(p, c, 14.5, 10.0, 14.5, 14.5);
    Arrow(p, c, 8.0, 1.0, 8.0, 12.0, 4.0);
}

void Export(cairo_t* p, const Colour_t& c)
{
    Stroke(p, c, 1.5, 10.0, 1.5, 14.5);
    Stroke(p, c, 1.5, 14.5, 14.5, 14.5);
    Stroke(p, c, 14.5, 10.0, 14.5, 14.5);
    // The tray is the same as in Import; only the swapped end points turn the arrow upwards.
    Arrow(p, c, 8.0, 12.0, 8.0, 1.0, 4.0);
}

void Workspace(cairo_t* p, const Colour_t& c)
{
    Box(p, Soft(c), 0.5, 0.5, 15.0, 2.5);
    Box(p, Soft(c), 0.5, 0.5, 2.5, 15.0);
    Frame(p, c, 5.0, 5.0, 10.0, 10.0);
    Round(p, c, 7.0, 7.0, 4.0, 3.0, 0.5);
}

void Dialogs(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 1.0, 1.0, 10.0, 9.0);
    Round(p, c, 5.0, 5.0, 10.0, 10.0);
}

void AutoArrange(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 1.0, 1.0, 6.0, 14.0);
    Round(p, Soft(c), 9.0, 1.0, 6.0, 6.0);
    Round(p, Soft(c), 9.0, 9.0, 6.0, 6.0);
}

void Attributes(cairo_t* p, const Colour_t& c)
{
    for (int i = 0; i < 4; ++i)
    {
        // The rows start at 1.5, 5.25, 9 and 12.75, so the last one ends at 15.25, inside the 16
        // units.
        const double y = 1.5 + i * 3.75;
        Round(p, Soft(c), 1.0, y, 5.0, 2.5, 0.8);
        Round(p, c, 7.0, y, 8.0, 2.5, 0.8);
    }
}

void Controls(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 1.0, 1.0, 6.0, 6.0);
    Dot(p, c, 12.0, 4.0, 3.0);
    Triangle(p, c, 4.0, 9.0, 7.5, 15.0, 0.5, 15.0);
    Frame(p, Soft(c), 9.0, 9.0, 6.0, 6.0);
}

void Animation(cairo_t* p, const Colour_t& c)
{
    Box(p, Soft(c), 0.5, 3.0, 15.0, 1.0);
    Box(p, Soft(c), 0.5, 8.0, 15.0, 1.0);
    Box(p, Soft(c), 0.5, 13.0, 15.0, 1.0);
    // The triangles are centred on the first track, at y = 3.5, and the rounded block below on the
    // third, at y = 13.5. The second track stays empty.
    for (const double x : {3.0, 9.0})
        Triangle(p, c, x, 1.0, x + 2.5, 3.5, x, 6.0);
    Round(p, c, 5.0, 11.0, 6.0, 5.0, 1.0);
    Box(p, c, 12.5, 0.5, 1.0, 15.0);
}

// --- animation window ----------------------------------------------------------------

void Link(cairo_t* p, const Colour_t& c)
{
    cairo_save(p);
    // The origin moves to the centre first so that the turn of 45 degrees is about the middle of
    // the picture. The links then lie along the diagonal from lower left to upper right, and
    // overlap from -1 to 1 on that axis.
    cairo_translate(p, 8.0, 8.0);
    cairo_rotate(p, -M_PI / 4.0);
    StrokeRoundedRect(p, -7.0, -2.5, 8.0, 5.0, 2.5, STROKE, c);
    StrokeRoundedRect(p, -1.0, -2.5, 8.0, 5.0, 2.5, STROKE, c);
    cairo_restore(p);
}

void Unlink(cairo_t* p, const Colour_t& c)
{
    cairo_save(p);
    cairo_translate(p, 8.0, 8.0);
    cairo_rotate(p, -M_PI / 4.0);
    // Here the links end at -1 and begin at 1, which leaves a gap of 2 units instead of the
    // overlap in Link.
    StrokeRoundedRect(p, -8.0, -2.5, 7.0, 5.0, 2.5, STROKE, c);
    StrokeRoundedRect(p, 1.0, -2.5, 7.0, 5.0, 2.5, STROKE, c);
    cairo_restore(p);
    // Drawn after the restore, so in plain coordinates: the two marks lie on the other diagonal,
    // on either side of the gap.
    Stroke(p, Soft(c), 3.0, 3.0, 5.0, 5.0);
    Stroke(p, Soft(c), 11.0, 11.0, 13.0, 13.0);
}

void ApplyStart(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.5, 1.0, 2.0, 14.0);
    Arrow(p, c, 14.5, 8.0, 5.0, 8.0, 4.0);
}

void ApplyTarget(cairo_t* p, const Colour_t& c)
{
    // Mirror image of ApplyStart about x = 8: the arrow tip at 5 becomes 11, and the bar at 1.5 to
    // 3.5 becomes 12.5 to 14.5. A change to one needs the same change to the other.
    Box(p, c, 12.5, 1.0, 2.0, 14.0);
    Arrow(p, c, 1.5, 8.0, 11.0, 8.0, 4.0);
}

void GrabArea(cairo_t* p, const Colour_t& c)
{
    for (const double x : {5.0, 8.0, 11.0})
        Box(p, c, x - 0.5, 3.0, 1.0, 10.0);
}

void StartArea(cairo_t* p, const Colour_t& c)
{
    Triangle(p, c, 3.0, 2.0, 13.0, 8.0, 3.0, 14.0);
}

void Cursor(cairo_t* p, const Colour_t& c)
{
    Triangle(p, c, 3.0, 1.0, 13.0, 1.0, 8.0, 6.0);
    Box(p, c, 7.25, 5.0, 1.5, 11.0);
}

void LeftCursor(cairo_t* p, const Colour_t& c)
{
    // The upright edge of the flag and the left edge of the bar share x = 7. RightCursor mirrors
    // this, with both right edges at x = 9.
    Triangle(p, c, 7.0, 1.0, 13.0, 1.0, 7.0, 7.0);
    Box(p, c, 7.0, 1.0, 1.5, 15.0);
}

void RightCursor(cairo_t* p, const Colour_t& c)
{
    Triangle(p, c, 3.0, 1.0, 9.0, 1.0, 9.0, 7.0);
    Box(p, c, 7.5, 1.0, 1.5, 15.0);
}

void DragCursor(cairo_t* p, const Colour_t& c)
{
    Arrow(p, c, 8.0, 8.0, 1.0, 8.0, 3.0);
    Arrow(p, c, 8.0, 8.0, 15.0, 8.0, 3.0);
    Box(p, Soft(c), 7.25, 1.0, 1.5, 14.0);
}

// --- controls window -----------------------------------------------------------------

void ImageGlyph(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 1.0, 2.0, 14.0, 12.0);
    Triangle(p, c, 3.0, 12.0, 7.0, 6.0, 10.0, 12.0);
    Triangle(p, Soft(c), 8.0, 12.0, 10.5, 8.5, 13.0, 12.0);
    Dot(p, c, 11.0, 5.5, 1.3);
}

void AnimatedImage(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 3.0, 1.0, 12.0, 10.0);
    Frame(p, c, 1.0, 4.0, 12.0, 11.0);
    Triangle(p, c, 5.0, 6.5, 10.0, 9.5, 5.0, 12.5);
}

void BlendButton(cairo_t* p, const Colour_t& c)
{
    // Both shapes are soft on purpose of the overlap: half opacity over half opacity gives 0.75,
    // so the common area stands out. With full colours they would merge into one blob.
    Round(p, Soft(c), 1.0, 2.0, 10.0, 8.0, 2.0);
    Round(p, Soft(c), 5.0, 6.0, 10.0, 8.0, 2.0);
}

void ButtonGlyph(cairo_t* p, const Colour_t& c)
{
    StrokeRoundedRect(p, 0.5, 3.5, 15.0, 9.0, 2.5, STROKE, c);
    Box(p, c, 4.0, 7.25, 8.0, 1.5);
}

void Carousel(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 0.5, 5.0, 4.0, 6.0, 1.0);
    Round(p, Soft(c), 11.5, 5.0, 4.0, 6.0, 1.0);
    Round(p, c, 4.0, 3.0, 8.0, 10.0, 1.0);
}

void CentreFocus(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 0.5, 15.0, 15.0);
    Round(p, c, 5.0, 5.0, 6.0, 6.0);
    Box(p, Soft(c), 1.5, 7.5, 2.5, 1.0);
    Box(p, Soft(c), 12.0, 7.5, 2.5, 1.0);
}

void Chart(cairo_t* p, const Colour_t& c)
{
    // Each bar ends at y = 15, where the base line begins, so the top and the height must change
    // together: 9 + 6, 4 + 11 and 7 + 8.
    Box(p, c, 2.0, 9.0, 2.5, 6.0);
    Box(p, c, 6.5, 4.0, 2.5, 11.0);
    Box(p, c, 11.0, 7.0, 2.5, 8.0);
    Box(p, Soft(c), 0.5, 15.0, 15.0, 1.0);
}

void CircularSlider(cairo_t* p, const Colour_t& c)
{
    Arc(p, Soft(c), 8.0, 8.0, 6.0, 0.0, 360.0, 2.0);
    Arc(p, c, 8.0, 8.0, 6.0, 135.0, 300.0, 2.0);
    // The handle sits on the end of the filled arc, at 300 degrees: x = 8 + 6 * 0.5 = 11 and y = 8
    // - 6 * 0.866 = 2.8. The arc's end and both angles here must stay equal.
    Dot(p, c, 8.0 + 6.0 * std::cos(300.0 * M_PI / 180.0), 8.0 + 6.0 * std::sin(300.0 * M_PI / 180.0), 2.2);
}

void Clock(cairo_t* p, const Colour_t& c)
{
    Ring(p, c, 8.0, 8.0, 6.75);
    Stroke(p, c, 8.0, 8.0, 8.0, 3.5);
    Stroke(p, c, 8.0, 8.0, 11.0, 9.5);
}

void ComboBox(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 4.0, 15.0, 8.0);
    Box(p, Soft(c), 2.5, 7.25, 6.0, 1.5);
    Triangle(p, c, 10.0, 7.0, 14.0, 7.0, 12.0, 9.5);
}

void Composite(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 0.5, 15.0, 15.0);
    Round(p, Soft(c), 3.0, 3.0, 5.0, 4.0, 0.5);
    Round(p, Soft(c), 3.0, 9.0, 10.0, 4.0, 0.5);
    Round(p, Soft(c), 10.0, 3.0, 3.0, 4.0, 0.5);
}

void Fragment(cairo_t* p, const Colour_t& c)
{
    Dashed(p, c, 1.0, 1.0, 15.0, 1.0);
    Dashed(p, c, 1.0, 15.0, 15.0, 15.0);
    Dashed(p, c, 1.0, 1.0, 1.0, 15.0);
    Dashed(p, c, 15.0, 1.0, 15.0, 15.0);
    Round(p, Soft(c), 4.0, 4.0, 8.0, 8.0);
}

void Gauge(cairo_t* p, const Colour_t& c)
{
    Arc(p, c, 8.0, 10.0, 6.5, 180.0, 360.0, 2.0);
    // The needle is about 6.4 long, so its tip reaches the dial, whose radius is 6.5.
    Stroke(p, c, 8.0, 10.0, 12.0, 5.0);
    Dot(p, c, 8.0, 10.0, 1.8);
    Box(p, Soft(c), 1.0, 13.0, 14.0, 1.0);
}

void Geometry(cairo_t* p, const Colour_t& c)
{
    Triangle(p, c, 5.0, 1.0, 10.0, 9.0, 0.0, 9.0);
    Ring(p, Soft(c), 11.0, 11.0, 4.0);
}

void GraphGlyph(cairo_t* p, const Colour_t& c)
{
    Box(p, Soft(c), 1.0, 1.0, 1.0, 14.0);
    Box(p, Soft(c), 1.0, 14.0, 14.0, 1.0);
    // One open path, not three lines, so that the bends get proper joins. The round join set for
    // it is not put back here; it lasts until DrawGlyph restores the context.
    cairo_move_to(p, 3.0, 12.0);
    cairo_line_to(p, 6.0, 7.0);
    cairo_line_to(p, 9.0, 9.5);
    cairo_line_to(p, 14.0, 3.0);
    SetColour(p, c);
    cairo_set_line_width(p, STROKE);
    cairo_set_line_join(p, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(p);
}

void GroupContainer(cairo_t* p, const Colour_t& c)
{
    // The top edge is left open between x = 3 and x = 10 to make room for the title bar drawn
    // last, from 4 to 9.
    Stroke(p, c, 1.0, 3.5, 3.0, 3.5, 1.2);
    Stroke(p, c, 10.0, 3.5, 15.0, 3.5, 1.2);
    Stroke(p, c, 1.0, 3.5, 1.0, 15.0, 1.2);
    Stroke(p, c, 15.0, 3.5, 15.0, 15.0, 1.2);
    Stroke(p, c, 1.0, 15.0, 15.0, 15.0, 1.2);
    Box(p, Soft(c), 4.0, 2.75, 5.0, 1.5);
}

void HorizontalScrollBar(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 5.0, 15.0, 6.0);
    Round(p, c, 4.0, 6.5, 6.0, 3.0, 1.5);
}

void VerticalScrollBar(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 5.0, 0.5, 6.0, 15.0);
    Round(p, c, 6.5, 4.0, 3.0, 6.0, 1.5);
}

void HorizontalSlider(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 0.5, 7.0, 15.0, 2.0, 1.0);
    // The filled part ends at 0.5 + 8 = 8.5, which is also the centre of the handle.
    Round(p, c, 0.5, 7.0, 8.0, 2.0, 1.0);
    Dot(p, c, 8.5, 8.0, 3.0);
}

void VerticalSlider(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 7.0, 0.5, 2.0, 15.0, 1.0);
    // The value grows upwards: the filled part runs from the handle at 7.5 down to the end of the
    // track at 15.5.
    Round(p, c, 7.0, 7.5, 2.0, 8.0, 1.0);
    Dot(p, c, 8.0, 7.5, 3.0);
}

void RangeSlider(cairo_t* p, const Colour_t& c)
{
    Round(p, Soft(c), 0.5, 7.0, 15.0, 2.0, 1.0);
    Round(p, c, 4.0, 7.0, 8.0, 2.0, 1.0);
    Dot(p, c, 4.0, 8.0, 2.7);
    Dot(p, c, 12.0, 8.0, 2.7);
}

void IconButton(cairo_t* p, const Colour_t& c)
{
    StrokeRoundedRect(p, 0.5, 2.5, 15.0, 11.0, 2.5, STROKE, c);
    Dot(p, c, 5.0, 8.0, 2.0);
    Box(p, Soft(c), 8.0, 7.25, 5.0, 1.5);
}

void ImageStack(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 4.0, 0.5, 11.0, 9.0);
    Frame(p, Soft(c), 2.5, 2.5, 11.0, 9.0);
    Round(p, c, 1.0, 5.0, 11.0, 10.0);
}

void InputField(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 3.5, 15.0, 9.0);
    Box(p, c, 3.0, 5.5, 1.2, 5.0);
    Box(p, Soft(c), 5.5, 7.25, 7.0, 1.5);
}

void Knob(cairo_t* p, const Colour_t& c)
{
    Dot(p, Soft(c), 8.0, 8.0, 7.0);
    Ring(p, c, 8.0, 8.0, 5.0);
    Stroke(p, c, 8.0, 8.0, 5.0, 4.0, 2.0);
}

void LayerContainer(cairo_t* p, const Colour_t& c)
{
    cairo_move_to(p, 8.0, 1.0);
    cairo_line_to(p, 15.0, 5.0);
    cairo_line_to(p, 8.0, 9.0);
    cairo_line_to(p, 1.0, 5.0);
    cairo_close_path(p);
    SetColour(p, c);
    cairo_fill(p);
    cairo_move_to(p, 2.0, 8.5);
    cairo_line_to(p, 8.0, 12.0);
    cairo_line_to(p, 14.0, 8.5);
    // A second move_to starts a separate line in the same path, so one stroke draws both V shapes
    // without joining them.
    cairo_move_to(p, 2.0, 11.5);
    cairo_line_to(p, 8.0, 15.0);
    cairo_line_to(p, 14.0, 11.5);
    SetColour(p, Soft(c));
    cairo_set_line_width(p, STROKE);
    cairo_stroke(p);
}

void ListBox(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 0.5, 15.0, 15.0);
    Box(p, c, 3.0, 3.5, 10.0, 2.0);
    Box(p, Soft(c), 3.0, 7.0, 10.0, 2.0);
    Box(p, Soft(c), 3.0, 10.5, 10.0, 2.0);
}

void ListItem(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 0.5, 5.0, 15.0, 6.0, 1.0);
}

void PageContainer(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 2.0, 1.0, 12.0, 10.0);
    Dot(p, c, 5.0, 14.0, 1.3);
    Dot(p, Soft(c), 8.0, 14.0, 1.3);
    Dot(p, Soft(c), 11.0, 14.0, 1.3);
}

void Plot(cairo_t* p, const Colour_t& c)
{
    Box(p, Soft(c), 1.0, 1.0, 1.0, 14.0);
    Box(p, Soft(c), 1.0, 14.0, 14.0, 1.0);
    // The first point names std::pair so that the element type of the list can be deduced; bare
    // braces alone would not compile.
    for (const auto& [x, y] : {std::pair{4.0, 10.0}, {6.5, 6.0}, {9.0, 9.0}, {11.5, 4.0}, {13.5, 7.0}})
        Dot(p, c, x, y, 1.3);
}

void PrimitiveButton(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.0, 4.0, 14.0, 8.0);
}

void Progress(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 5.0, 15.0, 6.0);
    Box(p, c, 2.0, 6.5, 8.0, 3.0);
}

void RadialProgress(cairo_t* p, const Colour_t& c)
{
    Arc(p, Soft(c), 8.0, 8.0, 6.0, 0.0, 360.0, 2.5);
    // Starts at the top, at -90 degrees, and covers 240 of 360 degrees, two thirds of the ring.
    Arc(p, c, 8.0, 8.0, 6.0, -90.0, 150.0, 2.5);
}

void RadialSlider(cairo_t* p, const Colour_t& c)
{
    Arc(p, Soft(c), 8.0, 9.0, 6.0, 135.0, 405.0, 2.0);
    // Fills half of the track: 135 of its 270 degrees, with the opening at the bottom. It ends at
    // 270 degrees, the top, so the handle below is at y = 9 - 6 = 3.
    Arc(p, c, 8.0, 9.0, 6.0, 135.0, 270.0, 2.0);
    Dot(p, c, 8.0, 3.0, 2.2);
}

void RadioGroup(cairo_t* p, const Colour_t& c)
{
    Ring(p, c, 4.5, 4.5, 3.25);
    Dot(p, c, 4.5, 4.5, 1.5);
    Ring(p, Soft(c), 4.5, 11.5, 3.25);
    Box(p, Soft(c), 9.0, 3.75, 6.0, 1.5);
    Box(p, Soft(c), 9.0, 10.75, 6.0, 1.5);
}

void Reposition(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 4.0, 4.0, 8.0, 8.0);
    Arrow(p, c, 8.0, 8.0, 8.0, 0.5, 2.5);
    Arrow(p, c, 8.0, 8.0, 8.0, 15.5, 2.5);
    Arrow(p, c, 8.0, 8.0, 0.5, 8.0, 2.5);
    Arrow(p, c, 8.0, 8.0, 15.5, 8.0, 2.5);
}

void ScrollingText(cairo_t* p, const Colour_t& c)
{
    // Comparing doubles for equality is exact here, as y is a copy of the same literal. Only the
    // first line gets the full colour.
    for (const double y : {2.0, 6.0, 10.0})
        Box(p, y == 2.0 ? c : Soft(c), 1.0, y, 10.0, 1.5);
    Triangle(p, c, 13.5, 1.0, 15.5, 4.0, 11.5, 4.0);
    Triangle(p, c, 13.5, 15.0, 15.5, 12.0, 11.5, 12.0);
    Box(p, Soft(c), 1.0, 14.0, 7.0, 1.5);
}

void ScrollView(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 0.5, 15.0, 15.0);
    Box(p, Soft(c), 11.0, 2.0, 3.0, 12.0);
    Box(p, c, 11.0, 3.0, 3.0, 5.0);
}

void TouchScrollView(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 0.5, 15.0, 15.0);
    Dot(p, c, 8.0, 9.0, 2.5);
    Arrow(p, c, 8.0, 6.0, 8.0, 1.5, 2.5);
    Arrow(p, c, 8.0, 12.0, 8.0, 15.0, 2.5);
}

void SegmentBar(cairo_t* p, const Colour_t& c)
{
    // Segments start every 3.1 units and are 2.4 wide, which leaves gaps of 0.7; the last one ends
    // at 15.3. The first three are lit.
    for (int i = 0; i < 5; ++i)
        Round(p, i < 3 ? c : Soft(c), 0.5 + i * 3.1, 5.0, 2.4, 6.0, 0.6);
}

void Shape(cairo_t* p, const Colour_t& c)
{
    cairo_move_to(p, 8.0, 0.5);
    // Walks round a five-pointed star in steps of 36 degrees, clockwise from the top. The top
    // point is the move_to above, so the loop starts at 1, and closing the path joins step 9 to
    // it.
    for (int i = 1; i < 10; ++i)
    {
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        // Odd steps are the inner corners, even ones the points. Step 1 lies at -54 degrees with
        // radius 3.2, at about (9.88, 5.71).
        const double radius = i % 2 == 1 ? 3.2 : 7.5;
        cairo_line_to(p, 8.0 + radius * std::cos(angle), 8.3 + radius * std::sin(angle));
    }
    cairo_close_path(p);
    SetColour(p, c);
    cairo_fill(p);
}

void SplitContainer(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 0.5, 15.0, 15.0);
    Box(p, c, 7.25, 1.0, 1.5, 14.0);
    Round(p, Soft(c), 2.5, 2.5, 3.0, 11.0, 0.5);
    Round(p, Soft(c), 10.5, 2.5, 3.0, 11.0, 0.5);
}

void TabContainer(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 0.5, 1.0, 5.0, 4.0, 1.0);
    Round(p, Soft(c), 6.0, 1.0, 5.0, 4.0, 1.0);
    Frame(p, c, 0.5, 4.5, 15.0, 11.0);
}

void TabItem(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 2.0, 4.0, 12.0, 8.0, 2.0);
    // Covers the lower two units of the rounded shape, as much as its corner radius, so that the
    // tab has square corners where it meets the line below.
    Box(p, c, 2.0, 10.0, 12.0, 2.0);
    Box(p, Soft(c), 0.5, 12.0, 15.0, 1.2);
}

void TextField(cairo_t* p, const Colour_t& c)
{
    Box(p, c, 1.0, 1.5, 14.0, 2.0);
    Box(p, c, 7.0, 1.5, 2.0, 13.0);
    Box(p, Soft(c), 4.5, 13.0, 7.0, 1.5);
}

void Wheel(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 1.0, 0.5, 14.0, 15.0);
    Box(p, Soft(c), 3.0, 2.5, 10.0, 1.5);
    Box(p, c, 2.0, 6.5, 12.0, 3.0);
    Box(p, Soft(c), 3.0, 12.0, 10.0, 1.5);
}

void WheelContainer(cairo_t* p, const Colour_t& c)
{
    Frame(p, Soft(c), 0.5, 0.5, 15.0, 15.0);
    for (const double x : {2.0, 8.5})
    {
        Box(p, Soft(c), x, 3.0, 5.5, 1.5);
        Box(p, c, x, 7.0, 5.5, 2.5);
        Box(p, Soft(c), x, 12.0, 5.5, 1.5);
    }
}

void CustomExtension(cairo_t* p, const Colour_t& c)
{
    Round(p, c, 1.0, 5.0, 10.0, 10.0);
    Dot(p, c, 6.0, 4.0, 2.5);
    Dot(p, c, 12.0, 10.0, 2.5);
}

void Keyboard(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 3.0, 15.0, 10.0);
    for (int i = 0; i < 4; ++i)
    {
        Box(p, c, 2.5 + i * 3.0, 5.0, 2.0, 2.0);
    }
    Box(p, c, 4.0, 9.0, 8.0, 2.0);
}

void Calendar(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 0.5, 2.0, 15.0, 13.5);
    Box(p, c, 0.5, 2.0, 15.0, 3.5);
    // One day of the eight is marked in full colour: row 1, column 2, at (8.5, 11).
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            Box(p, row == 1 && col == 2 ? c : Soft(c), 2.5 + col * 3.0, 7.5 + row * 3.5, 2.0, 2.0);
}

void Checkbox(cairo_t* p, const Colour_t& c)
{
    Frame(p, c, 1.0, 1.0, 14.0, 14.0);
    cairo_move_to(p, 4.0, 8.0);
    cairo_line_to(p, 7.0, 11.0);
    cairo_line_to(p, 12.0, 5.0);
    SetColour(p, c);
    cairo_set_line_width(p, 2.0);
    cairo_stroke(p);
}

void RadioButton(cairo_t* p, const Colour_t& c)
{
    Ring(p, c, 8.0, 8.0, 6.5);
    Dot(p, c, 8.0, 8.0, 3.0);
}

// Connects the names to the drawing functions. A new picture needs an entry here to be found; the
// order of entries has no effect, as std::map sorts them. Stack is not listed because it takes an
// extra flag and just serves Foreground and Background.
const std::map<std::string, GlyphDraw_t>& Glyphs()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid between calls. Names must be unique, since a repeated key would silently keep
    // just one of its entries.
    static const std::map<std::string, GlyphDraw_t> glyphs = {
        {"guidelines", Guidelines},
        {"grid", Grid},
        {"magnet", Magnet},
        {"snap_guidelines", SnapGuidelines},
        {"coordinates", Coordinates},
        {"align_left", AlignLeft},
        {"align_right", AlignRight},
        {"align_top", AlignTop},
        {"align_bottom", AlignBottom},
        {"centre_vertical_axis", CentreOnVerticalAxis},
        {"centre_horizontal_axis", CentreOnHorizontalAxis},
        {"distribute_horizontally", DistributeHorizontally},
        {"distribute_vertically", DistributeVertically},
        {"raise", Raise},
        {"lower", Lower},
        {"foreground", Foreground},
        {"background", Background},
        {"group", Group},
        {"ungroup", Ungroup},
        {"unify_size", UnifySize},
        {"arrange", Arrange},
        {"datapool", Datapool},
        {"tree", Tree},
        {"import", Import},
        {"export", Export},
        {"workspace", Workspace},
        {"dialogs", Dialogs},
        {"auto_arrange", AutoArrange},
        {"attributes", Attributes},
        {"controls", Controls},
        {"animation", Animation},
        {"link", Link},
        {"unlink", Unlink},
        {"apply_start", ApplyStart},
        {"apply_target", ApplyTarget},
        {"grab_area", GrabArea},
        {"start_area", StartArea},
        {"cursor", Cursor},
        {"left_cursor", LeftCursor},
        {"right_cursor", RightCursor},
        {"drag_cursor", DragCursor},
        {"image", ImageGlyph},
        {"animated_image", AnimatedImage},
        {"blend_button", BlendButton},
        {"button", ButtonGlyph},
        {"carousel", Carousel},
        {"centre_focus", CentreFocus},
        {"chart", Chart},
        {"circular_slider", CircularSlider},
        {"clock", Clock},
        {"combobox", ComboBox},
        {"composite", Composite},
        {"fragment", Fragment},
        {"gauge", Gauge},
        {"geometry", Geometry},
        {"graph", GraphGlyph},
        {"group_container", GroupContainer},
        {"horizontal_scrollbar", HorizontalScrollBar},
        {"vertical_scrollbar", VerticalScrollBar},
        {"horizontal_slider", HorizontalSlider},
        {"vertical_slider", VerticalSlider},
        {"range_slider", RangeSlider},
        {"icon_button", IconButton},
        {"imagestack", ImageStack},
        {"input_field", InputField},
        {"knob", Knob},
        {"layer_container", LayerContainer},
        {"listbox", ListBox},
        {"listitem", ListItem},
        {"page_container", PageContainer},
        {"plot", Plot},
        {"primitive_button", PrimitiveButton},
        {"progressbar", Progress},
        {"radial_progressbar", RadialProgress},
        {"radial_slider", RadialSlider},
        {"radio_button_group", RadioGroup},
        {"reposition", Reposition},
        {"scrolling_textfield", ScrollingText},
        {"scrollview", ScrollView},
        {"touch_scrollview", TouchScrollView},
        {"segmentbar", SegmentBar},
        {"shape", Shape},
        {"split_container", SplitContainer},
        {"tab_container", TabContainer},
        {"tab_item", TabItem},
        {"textfield", TextField},
        {"wheel", Wheel},
        {"wheel_container", WheelContainer},
        {"custom_extension", CustomExtension},
        {"keyboard", Keyboard},
        {"calendar", Calendar},
        {"checkbox", Checkbox},
        {"radio_button", RadioButton},
    };
    return glyphs;
}
} // namespace

// The name must match an entry exactly, including case. An unknown or empty name gives null, which
// the caller has to test for, because DrawGlyph calls the function without a check.
GlyphDraw_t FindGlyph(const std::string& name)
{
    const auto found = Glyphs().find(name);
    return found != Glyphs().end() ? found->second : nullptr;
}

// Draws a picture with its top left corner at (dX, dY) and a side of dSize, both in the caller's
// units. The size must not be zero, as cairo puts a context into an error state on a scale of
// zero.
void DrawGlyph(cairo_t* pCr, GlyphDraw_t draw, double dX, double dY, double dSize, const Colour_t& colour)
{
    cairo_save(pCr);
    // Moving before scaling keeps dX and dY in the caller's units. With dSize 24 the scale is 1.5,
    // so the unit (8, 8) lands at (dX + 12, dY + 12).
    cairo_translate(pCr, dX, dY);
    cairo_scale(pCr, dSize / 16.0, dSize / 16.0);
    // Lighter parts are drawn over darker ones of the same colour; drawn
    // as a group they keep their own opacity.
    cairo_push_group(pCr);
    // The picture is drawn as if opaque, so that the caller's alpha acts once, on the finished
    // group. With alpha 0.4, full parts end at 0.4 and soft ones at 0.2. Drawn straight on to the
    // target, two overlapping full parts would reach 0.64 instead.
    draw(pCr, Colour_t{colour.r, colour.g, colour.b, 1.0});
    cairo_pop_group_to_source(pCr);
    cairo_paint_with_alpha(pCr, colour.a);
    // Pairs with the save at the start and gives the caller back its transform and source.
    cairo_restore(pCr);
}

} // namespace stdres
