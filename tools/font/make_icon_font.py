#!/usr/bin/python3
"""Writes MojitallyIcons.ttf: a one-glyph icon font whose U+E8FB is a check mark.

The window draws the glyph with its font size equal to the height of a square box and aligns
the text's top with the box's top, so ascent + descent equal the em and the tick sits inside
the em square with a small margin.
"""
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

EM = 2048
ASCENT = 1638
DESCENT = EM - ASCENT
CHECK_MARK = 0xE8FB

# The tick's centre line in em units, y upwards: from the left end down to the bottom vertex,
# then up to the top-right end. The finished outline is centred in the em square.
TICK = [(250, 790), (770, 250), (1800, 1420)]
STROKE = 190
FIXED_TIME = timestampFromString("Thu Jan  1 00:00:00 2026")


def _offset_line(p, q, distance):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * distance, dx / length * distance
    return (p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny)


def _intersect(a, b):
    (x1, y1), (x2, y2) = a
    (x3, y3), (x4, y4) = b
    d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def tick_outline():
    """The outline of the stroked tick, with square ends and a mitred bottom corner."""
    a, b, c = TICK
    half = STROKE / 2
    left1, left2 = _offset_line(a, b, half), _offset_line(b, c, half)
    right1, right2 = _offset_line(a, b, -half), _offset_line(b, c, -half)
    inner = _intersect(left1, left2)
    outer = _intersect(right1, right2)
    # Clockwise, as TrueType wants filled contours.
    points = [left1[0], inner, left2[1], right2[1], outer, right1[0]]
    xs, ys = [x for x, _ in points], [y for _, y in points]
    shift_x = EM / 2 - (min(xs) + max(xs)) / 2
    shift_y = ASCENT - EM / 2 - (min(ys) + max(ys)) / 2
    return [(round(x + shift_x), round(y + shift_y)) for x, y in points]


def draw_polygon(points):
    pen = TTGlyphPen(None)
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()
    return pen.glyph()


def empty_glyph():
    return TTGlyphPen(None).glyph()


def build(path):
    fb = FontBuilder(EM, isTTF=True)
    names = [".notdef", "space", "checkmark"]
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x20: "space", CHECK_MARK: "checkmark"})
    notdef = draw_polygon([(200, 0), (200, 1400), (1000, 1400), (1000, 0)])
    glyphs = {".notdef": notdef, "space": empty_glyph(), "checkmark": draw_polygon(tick_outline())}
    fb.setupGlyf(glyphs)
    # Rasterisers place an outline by its left side bearing, so it must match the outline.
    glyf = fb.font["glyf"]
    fb.setupHorizontalMetrics({name: (EM, getattr(glyf[name], "xMin", 0)) for name in names})
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable({
        "familyName": "Mojitally Icons",
        "styleName": "Regular",
        "uniqueFontIdentifier": "Mojitally Icons Regular 1.0",
        "fullName": "Mojitally Icons",
        "psName": "MojitallyIcons-Regular",
        "version": "Version 1.000",
    })
    fb.setupOS2(
        sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT,
        fsSelection=0x40 | 0x80,  # regular, and use the typographic metrics
        achVendID="MJTL", usWeightClass=400, version=4,
    )
    fb.setupPost()
    fb.setupHead(unitsPerEm=EM, created=FIXED_TIME, modified=FIXED_TIME)
    # A fixed time stamp keeps the output the same from one run to the next.
    fb.font.recalcTimestamp = False
    fb.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon_font.py OUTPUT.ttf")
    build(sys.argv[1])
