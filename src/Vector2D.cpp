/*
 * Implements Vector2D's arithmetic, which works in place: each named method changes the left
 * vector component by component and returns it. Every operator forwards to one of these methods,
 * including the binary +, -, * and /, so `a + b` also changes `a`. Only the stream output leaves
 * its operand unchanged.
 */
#include "Vector2D.h"

Vector2D::Vector2D() : x(0.0f), y(0.0f) {}

Vector2D::Vector2D(float x, float y) : x(x), y(y) {}

Vector2D& Vector2D::Add(const Vector2D& vec) {
    x += vec.x;
    y += vec.y;
    return *this;
}

Vector2D& Vector2D::Subtract(const Vector2D& vec) {
    x -= vec.x;
    y -= vec.y;
    return *this;
}

Vector2D& Vector2D::Multiply(const Vector2D& vec) {
    x *= vec.x;
    y *= vec.y;
    return *this;
}

// Neither component of `vec` is checked for zero before dividing.
Vector2D& Vector2D::Divide(const Vector2D& vec) {
    x /= vec.x;
    y /= vec.y;
    return *this;
}

// The left operand is a non-const reference and is returned changed, so a temporary or a const
// vector cannot stand on the left of these operators.
Vector2D& operator+(Vector2D& v1, const Vector2D& v2) { return v1.Add(v2); }
Vector2D& operator-(Vector2D& v1, const Vector2D& v2) { return v1.Subtract(v2); }
Vector2D& operator*(Vector2D& v1, const Vector2D& v2) { return v1.Multiply(v2); }
Vector2D& operator/(Vector2D& v1, const Vector2D& v2) { return v1.Divide(v2); }

Vector2D& Vector2D::operator+=(const Vector2D& vec) { return Add(vec); }
Vector2D& Vector2D::operator-=(const Vector2D& vec) { return Subtract(vec); }
Vector2D& Vector2D::operator*=(const Vector2D& vec) { return Multiply(vec); }
Vector2D& Vector2D::operator/=(const Vector2D& vec) { return Divide(vec); }

// Example: (1.5, -2) * 3 turns the left vector itself into (4.5, -6) and returns it.
Vector2D& Vector2D::operator*(const int& i) {
    // Each product is formed exactly in double, then stored as float.
    x = static_cast<float>(static_cast<double>(x) * i);
    y = static_cast<float>(static_cast<double>(y) * i);
    return *this;
}

Vector2D& Vector2D::Zero() {
    x = 0.0f;
    y = 0.0f;
    return *this;
}

// Written with default stream formatting and no space: (1.5, -2) prints as "(1.5,-2)".
std::ostream& operator<<(std::ostream& stream, const Vector2D& vec) {
    stream << "(" << vec.x << "," << vec.y << ")";
    return stream;
}
