#pragma once

/// Tells types apart at run time. Unlike `typeid` it works for a type that is only declared.
using TypeKey = const void*;

template <class T>
inline char type_anchor = 0;

template <class T>
constexpr TypeKey type_key = &type_anchor<T>;
