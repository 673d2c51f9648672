// Small choice helpers: a when the flag is set, else b.
#pragma once

#include <string>

inline float SelectFloat(bool flag, float a, float b) {
    return flag ? a : b;
}
inline int SelectInt(bool flag, int a, int b) {
    return flag ? a : b;
}
template <class T>
T* SelectObject(bool flag, T* a, T* b) {
    return flag ? a : b;
}
// A copy: a reference could outlive temporaries passed in.
inline std::string SelectString(bool flag, const std::string& a, const std::string& b) {
    return flag ? a : b;
}
