/*
 * Tests Vector2D's constructors, its four arithmetic operations in every form, scaling by an int,
 * Zero and stream output. Most checks compare printed text through show, so two vectors match when
 * they print alike. Each arithmetic case starts from fresh operands, (6,-8) and (2,4), and checks
 * that the result is the left operand itself and that the right one is unchanged.
 */
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Vector2D.h"

namespace {

// Uses a fresh default stream, so the text depends only on the two components; it also labels the
// traces.
std::string show(const Vector2D& v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

TEST(Vector2D, Constructors) {
    const Vector2D zero;
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    const Vector2D v(1.5f, -2.0f);
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
}

// Every form of the four operations works component by component on its left operand and returns it.
TEST(Vector2D, ArithmeticChangesTheLeftOperandAndReturnsIt) {
    using Op = std::function<Vector2D&(Vector2D&, const Vector2D&)>;
    // One row per form: its label, a wrapper returning the reference the form gives, and the
    // expected x and y; for example Divide gives 6/2 = 3 and -8/4 = -2.
    const struct {
        const char* name;
        Op op;
        float x, y;
    } cases[] = {
        {"Add", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a.Add(b); }, 8, -4},
        {"+", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a + b; }, 8, -4},
        {"+=", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a += b; }, 8, -4},
        {"Subtract", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a.Subtract(b); }, 4, -12},
        {"-", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a - b; }, 4, -12},
        {"-=", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a -= b; }, 4, -12},
        {"Multiply", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a.Multiply(b); }, 12, -32},
        {"*", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a * b; }, 12, -32},
        {"*=", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a *= b; }, 12, -32},
        {"Divide", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a.Divide(b); }, 3, -2},
        {"/", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a / b; }, 3, -2},
        {"/=", [](Vector2D& a, const Vector2D& b) -> Vector2D& { return a /= b; }, 3, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("(6,-8) ") + c.name + " (2,4)");
        Vector2D a(6, -8);
        const Vector2D b(2, 4);
        Vector2D& result = c.op(a, b);
        // Equal addresses show that the form returned its left operand, not a copy.
        EXPECT_EQ(&result, &a);
        EXPECT_EQ(show(a), show(Vector2D(c.x, c.y)));
        EXPECT_EQ(show(b), "(2,4)");
    }
}

TEST(Vector2D, DivisionByZeroFollowsFloatRules) {
    Vector2D a(1, 0);
    // Under IEEE float rules 1/0 is +infinity and 0/0 is NaN; NaN never compares equal, hence
    // isnan.
    a.Divide(Vector2D(0, 0));
    EXPECT_TRUE(std::isinf(a.x) && a.x > 0);
    EXPECT_TRUE(std::isnan(a.y));
}

TEST(Vector2D, ScalingByAWholeNumberRoundsTheExactProductOnce) {
    const struct {
        Vector2D v;
        int i;
        float x, y;
    } cases[] = {
        {{1.5f, -2}, 3, 4.5f, -6},
        {{0.2f, 7}, 0, 0, 0},
        {{1, -1}, -6, -6, 6},
        // 3 x 16777217 = 50331651 rounds to 50331652; through a float factor it would be 50331648.
        {{3, 1}, 16777217, 50331652.0f, 16777216.0f},
    };
    for (const auto& c : cases) {
        // Works on a copy, because the int product changes its left operand in place.
        Vector2D v = c.v;
        SCOPED_TRACE(show(v) + " * " + std::to_string(c.i));
        Vector2D& result = v * c.i;
        EXPECT_EQ(&result, &v);
        EXPECT_EQ(v.x, c.x);
        EXPECT_EQ(v.y, c.y);
    }
}

TEST(Vector2D, ZeroResetsAndReturnsTheSameVector) {
    Vector2D v(-3.5f, 1e30f);
    Vector2D& result = v.Zero();
    EXPECT_EQ(&result, &v);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
}

TEST(Vector2D, StreamsAsAParenthesisedPairInTheStreamsFormat) {
    EXPECT_EQ(show(Vector2D(1.5f, -2)), "(1.5,-2)");
    std::ostringstream s;
    // Fixed notation and the precision apply to both components; the "!" right after ")" shows
    // that nothing trails the pair.
    s << std::fixed << std::setprecision(2) << Vector2D(1.5f, -2) << "!";
    EXPECT_EQ(s.str(), "(1.50,-2.00)!") << "no blank and no line end";
}
