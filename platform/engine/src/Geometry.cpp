/*
 * Does the arithmetic of rectangles and affine transforms, and converts points, sizes and
 * rectangles to and from text. A transform maps x to a*x + c*y + tx and y to b*x + d*y + ty. The
 * parsers move a Reader through the text from left to right and write their result only when the
 * whole text matches.
 */
#include "engine/AffineTransform.h"
#include "engine/GeometryText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

// An empty rectangle is not skipped: its origin still stretches the result. {0,0,2,2} and
// {5,5,1,1} give {0,0,6,6}.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

// The shift happens in the transform's own coordinates, before its existing mapping: after a scale
// of 2, translated(3, 0) moves the result by 6.
AffineTransform AffineTransform::translated(float x, float y) const {
    return make(a, b, c, d, tx + a * x + c * y, ty + b * x + d * y);
}

AffineTransform AffineTransform::scaled(float sx, float sy) const {
    return make(a * sx, b * sx, c * sy, d * sy, tx, ty);
}

AffineTransform AffineTransform::rotated(float radians) const {
    float s = std::sin(radians), co = std::cos(radians);
    return make(a * co + c * s, b * co + d * s, c * co - a * s, d * co - b * s, tx, ty);
}

// The result applies this transform first and o second, so the order of the operands matters.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    return make(a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx,
                tx * o.b + ty * o.d + o.ty);
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse and comes back unchanged, not as the
    // identity.
    if (det == 0) return *this;
    float k = 1 / det;
    return make(k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty));
}

// Rotation can make any corner the outermost one, so all four are mapped. The result is the
// upright box around them: a unit square turned by 45 degrees gives a box about 1.414 wide.
Rect AffineTransform::apply(const Rect& r) const {
    Point p[4] = {apply(Point{r.getMinX(), r.getMinY()}), apply(Point{r.getMaxX(), r.getMinY()}),
                  apply(Point{r.getMinX(), r.getMaxY()}), apply(Point{r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

namespace {

// A tiny cursor over the text; every reader skips white space first.
struct Reader {
    const std::string& s;
    std::size_t i = 0;
    void skip() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    bool expect(char ch) {
        skip();
        if (i < s.size() && s[i] == ch) {
            ++i;
            return true;
        }
        return false;
    }
    bool number(float& out) {
        skip();
        if (i >= s.size()) return false;
        const char* start = s.c_str() + i;
        char* end = nullptr;
        double v = std::strtod(start, &end);
        // Text without a number, as well as infinity and NaN, is refused without moving the
        // cursor.
        if (end == start || !std::isfinite(v)) return false;
        i += static_cast<std::size_t>(end - start);
        out = static_cast<float>(v);
        return true;
    }
    // A failure midway may already have set x, so the callers read into locals first.
    bool pair(float& x, float& y) { return expect('{') && number(x) && expect(',') && number(y) && expect('}'); }
    bool atEnd() {
        skip();
        return i == s.size();
    }
};

} // namespace

bool parsePoint(const std::string& text, Point& out) {
    Reader r{text};
    float x, y;
    // The end check refuses trailing text: "{1,2} " passes and "{1,2}x" does not.
    if (!r.pair(x, y) || !r.atEnd()) return false;
    out = {x, y};
    return true;
}

bool parseSize(const std::string& text, Size& out) {
    Point p;
    if (!parsePoint(text, p)) return false;
    out = {p.x, p.y};
    return true;
}

bool parseRect(const std::string& text, Rect& out) {
    Reader r{text};
    float x, y, w, h;
    if (!(r.expect('{') && r.pair(x, y) && r.expect(',') && r.pair(w, h) && r.expect('}') && r.atEnd())) return false;
    out = {x, y, w, h};
    return true;
}

// Text that does not parse gives a default-constructed value, with no sign of the failure. Callers
// that must tell the difference use parsePoint.
Point pointFromString(const std::string& text) {
    Point p;
    parsePoint(text, p);
    return p;
}

Size sizeFromString(const std::string& text) {
    Size s;
    parseSize(text, s);
    return s;
}

Rect rectFromString(const std::string& text) {
    Rect r;
    parseRect(text, r);
    return r;
}

namespace {
std::string num(float v) {
    std::ostringstream o;
    // The stream's default precision is six significant digits, so 1234567 is written as
    // 1.23457e+06. The parsers accept that form, but the lost digits do not come back.
    o << v;
    return o.str();
}
} // namespace

std::string toString(const Point& p) { return "{" + num(p.x) + "," + num(p.y) + "}"; }
std::string toString(const Size& s) { return "{" + num(s.width) + "," + num(s.height) + "}"; }
std::string toString(const Rect& r) { return "{" + toString(r.origin) + "," + toString(r.size) + "}"; }

} // namespace engine
