#pragma once

// What a header needs in order to say that it has a declaration. The declaration itself, in the
// source file, includes platform/reflect/class.h.

namespace Engine {

class Type;

template <class T>
class Class;

template <class E>
class Enum;

}  // namespace Engine
