// A vector in space of three numbers of type T, with the few operations the geometry kernel, the
// camera and the trackball share. Every operation computes in T, in the order written here.
#pragma once

#include <cmath>

template <class T>
struct Vector3 {
    T x, y, z;
};

template <class T>
Vector3<T> operator+(const Vector3<T>& a, const Vector3<T>& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

template <class T>
Vector3<T> operator-(const Vector3<T>& a, const Vector3<T>& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

template <class T>
Vector3<T> operator*(const Vector3<T>& v, T s) {
    return {v.x * s, v.y * s, v.z * s};
}

template <class T>
T Dot(const Vector3<T>& a, const Vector3<T>& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class T>
Vector3<T> Cross(const Vector3<T>& a, const Vector3<T>& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class T>
T Length(const Vector3<T>& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
